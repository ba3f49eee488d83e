// The three work arrays failing to allocate, one after the other. The global allocator of this
// test program is replaced by one that can refuse a block of a given size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "common/state/state.h"
#include "common/state/voie.h"
#include "portrait/census.h"
#include "tests/support/fixtures.h"
#include "tests/support/run.h"

namespace {
std::size_t g_taille_refusee = 0;
int g_a_laisser = 0;  // blocks of that size still granted before the refusal
}  // namespace

// These are the allocator itself: free() is the right release for what they hand out.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t taille) {
  if (g_taille_refusee != 0 && taille == g_taille_refusee) {
    if (g_a_laisser-- == 0) {
      g_taille_refusee = 0;
      throw std::bad_alloc();
    }
  }
  if (void* bloc = std::malloc(taille == 0 ? 1 : taille)) return bloc;
  throw std::bad_alloc();
}
// The display's libraries ask for these too, and release them with the delete below.
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept {
  return std::malloc(taille == 0 ? 1 : taille);
}
void* operator new[](std::size_t taille, const std::nothrow_t&) noexcept {
  return std::malloc(taille == 0 ? 1 : taille);
}
void operator delete(void* bloc) noexcept {
  std::free(bloc);
}
void operator delete(void* bloc, std::size_t) noexcept {
  std::free(bloc);
}
// Every other form goes to the same blocks, so that no library of the process (a GL driver
// under the window's tests) frees with one allocator what it took from another.
void* operator new[](std::size_t taille) {
  return operator new(taille);
}
void* operator new(std::size_t taille, std::align_val_t alignement) {
  const auto a = static_cast<std::size_t>(alignement);
  if (void* bloc = std::aligned_alloc(a, (taille + a - 1) / a * a + (taille == 0 ? a : 0)))
    return bloc;
  throw std::bad_alloc();
}
void* operator new[](std::size_t taille, std::align_val_t alignement) {
  return operator new(taille, alignement);
}
void* operator new(std::size_t taille, std::align_val_t alignement,
                   const std::nothrow_t&) noexcept {
  const auto a = static_cast<std::size_t>(alignement);
  return std::aligned_alloc(a, (taille + a - 1) / a * a + (taille == 0 ? a : 0));
}
void* operator new[](std::size_t taille, std::align_val_t alignement,
                     const std::nothrow_t& n) noexcept {
  return operator new(taille, alignement, n);
}
void operator delete[](void* bloc) noexcept {
  std::free(bloc);
}
void operator delete[](void* bloc, std::size_t) noexcept {
  std::free(bloc);
}
void operator delete(void* bloc, const std::nothrow_t&) noexcept {
  std::free(bloc);
}
void operator delete[](void* bloc, const std::nothrow_t&) noexcept {
  std::free(bloc);
}
void operator delete(void* bloc, std::align_val_t) noexcept {
  std::free(bloc);
}
void operator delete[](void* bloc, std::align_val_t) noexcept {
  std::free(bloc);
}
void operator delete(void* bloc, std::size_t, std::align_val_t) noexcept {
  std::free(bloc);
}
void operator delete[](void* bloc, std::size_t, std::align_val_t) noexcept {
  std::free(bloc);
}
void operator delete(void* bloc, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(bloc);
}
void operator delete[](void* bloc, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(bloc);
}

namespace {

// The bytes of a work array of TAILLE_TABLEAUX entries.
template <class Tableau>
constexpr std::size_t Octets() {
  return static_cast<std::size_t>(TAILLE_TABLEAUX) * sizeof(typename Tableau::value_type);
}

TEST(Allocation, ChaqueTableauRefuse) {
  const struct {
    std::size_t octets;
    int a_laisser;
    const char* nom;
  } table[] = {
      {Octets<decltype(Recensement::Nb_PeriodeEntiere)>(), 0, "Nb_PeriodeEntiere"},
      // Allocated second: a block of the first one's size comes before it when they match.
      {Octets<decltype(Recensement::Nb_Periode)>(),
       Octets<decltype(Recensement::Nb_Periode)>() ==
               Octets<decltype(Recensement::Nb_PeriodeEntiere)>()
           ? 1
           : 0,
       "Nb_Periode"},
      {Octets<decltype(Recensement::Deja)>(), 0, "gl_Deja"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.nom);
    const std::string dir = make_temp_dir();
    testing::internal::CaptureStderr();
    g_taille_refusee = c.octets;
    g_a_laisser = c.a_laisser;
    const RunResult run = run_program(dir, {"--keys", "Enter Enter Enter Esc"});
    g_taille_refusee = 0;
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_EQ(run.status, 1);
    const std::string message = std::string("Erreur d'allocation mémoire pour ") + c.nom + "\n";
    // On the console over the graphics screen (◙ is the line feed), and on standard error.
    EXPECT_EQ(log_lines(run, "console "),
              std::vector<std::string>{"console Erreur d'allocation mémoire pour " +
                                       std::string(c.nom) + "◙"});
    EXPECT_EQ(erreurs, message);
    // Nothing else happens: no page, no file.
    EXPECT_TRUE(log_lines(run, "text ").empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
  }
}

TEST(Allocation, PlusDeMemoireEnCoursDeRouteEstDit) {
  // The fast census of 1013 takes blocks of 1013 32-bit entries: the first one is refused.
  const std::string dir = make_temp_dir();
  write_file(dir + "/INIT.TXT", InitTxt({1013, 170}));
  write_file(dir + "/g.qor", Galerie());
  testing::internal::CaptureStderr();
  g_taille_refusee = 1013 * sizeof(int32_t);
  g_a_laisser = 0;
  RunResult run;
  const Voie avant = VoieChoisie();
  ChoisitVoie(Voie::Rapide);
  EXPECT_NO_THROW(run = run_program(dir, {"--keys", "Right Esc", "g.qor"}));
  ChoisitVoie(avant);
  const bool refuse = g_taille_refusee == 0;
  g_taille_refusee = 0;
  const std::string erreurs = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(refuse) << "no block of that size was asked for";
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(erreurs, "portrait: out of memory\n");
  EXPECT_EQ(read_file(dir + "/INIT.TXT"), InitTxt({1013, 170}));
  std::filesystem::remove_all(dir);
}

}  // namespace

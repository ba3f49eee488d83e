// What the fuzz targets share: the bytes as a read-only stream, as the readers take their
// files, and the check that stops the run on a broken promise.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// A broken promise is a crash to the fuzzer, in every build.
inline void Verifie(bool condition) {
  if (!condition) std::abort();
}

class Flux {
 public:
  Flux(const uint8_t* data, std::size_t size) : octets_(data, data + size) {
    octets_.push_back(0);  // fmemopen needs a buffer even for no bytes
    fichier_ = fmemopen(octets_.data(), size, "rb");
  }
  ~Flux() {
    if (fichier_ != nullptr) std::fclose(fichier_);
  }
  Flux(const Flux&) = delete;
  Flux& operator=(const Flux&) = delete;
  std::FILE* fichier() const { return fichier_; }

 private:
  std::vector<uint8_t> octets_;
  std::FILE* fichier_ = nullptr;
};

inline Flux FluxDe(const std::string& texte) {
  return Flux(reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
}

#include "common/screen/screen.h"
#include "common/screen/textes.h"
#include "numtheory/primes.h"
#include "pages/pages.h"
#include "platform/screen/graphics.h"
#include "platform/screen/screen_text.h"

namespace {

// The places of the help page's lines, in drawing order; the texts are the language's
// table's, line for line. A title is centred; one line writes NOMBRE_MAX into its text.
enum class Genre { Titre, Ligne, NombreMax };
struct PlaceAide {
  int x, y, couleur;
  Genre genre;
};
constexpr int T = COULEUR_TOUCHE, E = COULEUR_TEXTE, C = COULEUR_TITRE;
constexpr PlaceAide kPlaces[Textes::kLignesAide] = {
    {0, 1, C, Genre::Titre},        {1, 15, T, Genre::Ligne},      {33, 15, E, Genre::Ligne},
    {1, 29, T, Genre::Ligne},       {33, 29, E, Genre::Ligne},     {1, 43, T, Genre::Ligne},
    {121, 43, E, Genre::Ligne},     {1, 57, T, Genre::Ligne},      {121, 57, E, Genre::Ligne},
    {1, 71, T, Genre::Ligne},       {105, 71, E, Genre::Ligne},    {1, 85, T, Genre::Ligne},
    {33, 85, E, Genre::Ligne},      {1, 99, C, Genre::Ligne},      {1, 113, T, Genre::Ligne},
    {49, 113, E, Genre::Ligne},     {1, 127, E, Genre::Ligne},     {1, 141, T, Genre::Ligne},
    {65, 141, E, Genre::Ligne},     {0, 169, C, Genre::Titre},     {1, 183, T, Genre::Ligne},
    {57, 183, E, Genre::Ligne},     {1, 197, T, Genre::Ligne},     {57, 197, E, Genre::Ligne},
    {1, 211, T, Genre::Ligne},      {57, 211, E, Genre::Ligne},    {1, 225, E, Genre::Ligne},
    {1, 239, E, Genre::Ligne},      {1, 253, T, Genre::Ligne},     {57, 253, E, Genre::Ligne},
    {0, 281, C, Genre::Titre},      {1, 295, E, Genre::Ligne},     {137, 295, T, Genre::Ligne},
    {169, 295, E, Genre::Ligne},    {1, 309, E, Genre::NombreMax}, {1, 323, E, Genre::Ligne},
    {1, 337, E, Genre::Ligne},      {0, 365, C, Genre::Titre},     {1, 379, T, Genre::Ligne},
    {73, 379, E, Genre::Ligne},     {161, 379, T, Genre::Ligne},   {225, 379, E, Genre::Ligne},
    {1, 393, T, Genre::Ligne},      {161, 393, E, Genre::Ligne},   {1, 421, T, Genre::Ligne},
    {57, 421, E, Genre::Ligne},     {1, 435, T, Genre::Ligne},     {49, 435, E, Genre::Ligne},
    {1, Y_INVITE, E, Genre::Ligne},
};

}  // namespace

void PageAide() {
  TitrePage(Txt().titre_aide);
  platform::clearviewport();
  platform::set_screen_kind(platform::ScreenKind::AnyKey);
  for (int i = 0; i < Textes::kLignesAide; ++i) {
    const PlaceAide& place = kPlaces[i];
    const char* texte = Txt().aide[i];
    platform::setcolor(place.couleur);
    if (place.genre == Genre::Titre)
      TexteCentre(place.y, "%s", texte);
    else if (place.genre == Genre::NombreMax)
      Texte(place.x, place.y, texte, static_cast<long>(NOMBRE_MAX));
    else
      Texte(place.x, place.y, "%s", texte);
  }
  AttendTouche();
}

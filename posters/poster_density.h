// Posters coloured by density: the count of crossings at each pixel put on a scale of many
// colours, by the counts' own distribution, over a black background.
#pragma once
#include <cstdint>
#include <vector>

// The count of a single white point, which no chord raises.
constexpr uint32_t COMPTE_BLANC = 0xFFFFFFFFu;

// The palette: 0 black, 1 to NIVEAUX_DENSITE the scale from the fewest crossings to the
// most, then yellow and white for the texts and the single white points.
constexpr int NIVEAUX_DENSITE = 253;
constexpr uint8_t DENSITE_JAUNE = 254;
constexpr uint8_t DENSITE_BLANC = 255;
void CouleursDensite(uint32_t rgb[256]);

// The colour index of each count of one canvas: each level holds about as many of its lit
// pixels as the next (the share of the lit pixels below a count, and half of those at it,
// gives its level), 0 stays black and COMPTE_BLANC white.
class EchelleDensite {
 public:
  // The counts of a whole canvas (its padding, 0, counts for nothing).
  explicit EchelleDensite(const std::vector<uint32_t>& comptes);
  uint8_t operator()(uint32_t compte) const {
    return compte == COMPTE_BLANC ? DENSITE_BLANC : niveaux_[compte];
  }
  // A row of `largeur` counts as colour indices.
  void Ligne(const uint32_t* comptes, int32_t largeur, uint8_t* indices) const;

 private:
  std::vector<uint8_t> niveaux_;
};

// The moves of the pair that the main key loop and the plan's key loop share.
#pragma once
#include <cstdint>

// What a key did to the pair, for the loop that read it.
enum class Deplacement : uint8_t {
  Aucun,   // not a move: the loop handles the key itself
  Base,    // a move of the base alone
  Nombre,  // a move that may change the number (the plan draws its picture again)
};

// The moves both key loops share: the arrows and their Ctrl and Alt forms, + and -, PgUp and
// PgDn. Changes the pair as the key says.
Deplacement Deplace(int16_t touche, int32_t& n, int32_t& b);

// x mod n as truncating division gives it (the sign is x's). Sums of a base and a number are
// formed in 64 bits so that no step can overflow; the result always fits, |x mod n| < n.
int32_t Reste(int64_t x, int32_t n);

// The base stride of Ctrl+Right and Ctrl+Left: the largest prime not above n / 30, or 1
// while n / 30 < 2.
int32_t PasBase(int32_t n);

// Right (sens 1) and Left (sens -1): one step of the base round the residues of n.
void BaseVoisine(int32_t n, int32_t& b, int32_t sens);
// Ctrl+Right (sens 1) and Ctrl+Left (sens -1): the same by the base stride.
void BaseRapide(int32_t n, int32_t& b, int32_t sens);

// + and -: one step of the base; when it comes to 0 the number follows, with a beep, as far
// as the single steps allow. Returns whether the number changed.
bool BasePlusUn(int32_t& n, int32_t& b);
bool BaseMoinsUn(int32_t& n, int32_t& b);

// PgUp, Ctrl+Up (sens 1), PgDn, Ctrl+Down (sens -1): `fois` prime steps, then the
// single-period base whose inverse is not below it, from the base's neighbour against the
// direction and searched that way.
void SautPremiers(int32_t& n, int32_t& b, int fois, int32_t sens);

// Alt+Right (sens 1) and Alt+Left (sens -1): the number becomes the nearest prime that way
// (itself when prime), as the base search needs a prime, then the base moves to the next
// single-period base that way. Returns whether the number changed.
bool PremierEtBasePerUniq(int32_t& n, int32_t& b, int32_t sens);

// Raises n to the next number of the form 16k + 8 (itself when it is one), no higher than the
// walk's own limit: from MONTEE_16K8_MAX on, n stays.
constexpr int32_t MONTEE_16K8_MAX = 5516;
void Monte16k8(int32_t& n);

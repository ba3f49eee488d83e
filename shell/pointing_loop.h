// Pointing at a residue of the portrait on screen: its period highlighted, its digits in a
// strip; the screen and palette put back when it ends, never drawn again.
#pragma once
#include <cstdint>

#include "platform/input/pointer.h"

// Can the portrait of the current pair be pointed at (its base is not a multiple of n)?
bool PointageOffert();

// Tab and Shift+Tab in the main loop: points at the first or the last period and keeps
// pointing until a key ends it. Returns the key that ended it, to be acted on, or 0 (Esc, the
// mouse left the points, or the page asked for a pair).
int16_t PointeParTouche(int16_t touche);
// Points at residue r of the portrait on show (after "/" or --point), as Tab does. Returns as
// above; 0 at once when r is no residue on a period's circle.
int16_t PointeResidu(int32_t r);
// A pointer event in the main loop: points at the residue under it, if any. Returns as above.
int16_t PointeParPointeur(const platform::PointerEvent& evenement);

// The legend page over the screen on show, which it puts back afterwards.
void LegendeSurEcran();

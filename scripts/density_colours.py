#!/usr/bin/env python3
"""Prints the density colours of the posters as a C++ table: 253 levels along a path of the
OKLab space whose lightness rises evenly (so the levels read in grey and for every kind of
colour vision) while the hue turns from violet through red and orange to yellow."""
import math

LEVELS = 253


def oklab_to_srgb(L, a, b):
    l_ = L + 0.3963377774 * a + 0.2158037573 * b
    m_ = L - 0.1055613458 * a - 0.0638541728 * b
    s_ = L - 0.0894841775 * a - 1.2914855480 * b
    l, m, s = l_ ** 3, m_ ** 3, s_ ** 3
    r = 4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s
    g = -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s
    bl = -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s
    return r, g, bl


def gamma(c):
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def colour(t):
    L = 0.27 + 0.70 * t
    h = math.radians(290 + 165 * t)
    chroma = 0.10 + 0.09 * math.sin(math.pi * t)
    # Less chroma, never another lightness, where the colour would leave the screen's gamut.
    while True:
        rgb = oklab_to_srgb(L, chroma * math.cos(h), chroma * math.sin(h))
        if all(-1e-9 <= c <= 1 + 1e-9 for c in rgb) or chroma <= 0:
            break
        chroma -= 0.002
    return tuple(min(255, max(0, round(255 * gamma(min(1.0, max(0.0, c)))))) for c in rgb)


values = [colour(i / (LEVELS - 1)) for i in range(LEVELS)]
print("// Made by scripts/density_colours.py.")
print("const uint32_t kCouleursDensite[%d] = {" % LEVELS)
for i in range(0, LEVELS, 8):
    print("    " + " ".join("0x%02X%02X%02X," % v for v in values[i:i + 8]))
print("};")

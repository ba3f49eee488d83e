// Every heavy screen is benchmarked both ways, under names ending in "/litteral" and
// "/rapide"; the run ends with how many times faster the fast path is.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

// Registers `nom`/litteral and `nom`/rapide. Each iteration runs `avant` out of the timing,
// then `dessine`, which draws the screen once. Returns true, for static registration.
bool DeuxVoies(const std::string& nom, const std::function<void()>& avant,
               const std::function<void()>& dessine);
// The same, timed by the clock on the wall (work spread over threads), each way set up by
// `voie` (true for the literal one) instead of the choice of the literal routines alone.
bool DeuxVoiesTempsReel(const std::string& nom, const std::function<void(bool litterale)>& dessine);

// A fresh headless screen with no log, with the key script.
void EcranMuet(const char* touches = "");

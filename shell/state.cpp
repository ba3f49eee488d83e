/*
 * Gives the global `etat` its definition, which must exist exactly once.
 */
#include "shell/state.h"

Etat etat;

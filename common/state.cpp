/*
 * Gives the extern declaration of the program's state its single definition.
 */
#include "common/state.h"

Etat etat;

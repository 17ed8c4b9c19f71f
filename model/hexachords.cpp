/*
 * Defines the Hexachords constructor, with an empty body, on ForteSet.
 */
#include "model/hexachords.h"

Hexachords::Hexachords() {}

#include "model/trichords.h"

Trichords::Trichords() {}

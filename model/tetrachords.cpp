#include "model/tetrachords.h"

Tetrachords::Tetrachords() {}

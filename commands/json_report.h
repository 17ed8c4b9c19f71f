#pragma once

#include <nlohmann/json.hpp>

#include "commands/outcome.h"

// The JSON objects keep their keys in the order they are written, so that the output reads in
// the documented order (docs/json.md).
using JsonObject = nlohmann::ordered_json;

// The report of a JSON form: the object on one line, ending in a line feed, so that batch mode
// gives one object per line.
Outcome jsonReport(const JsonObject& object);

// A measure rounded to the 4 decimals the text reports print.
double roundedToFourDecimals(double value);

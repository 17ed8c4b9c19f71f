#include "commands/json_report.h"

#include <cmath>

Outcome jsonReport(const JsonObject& object) {
    // Reports only carry checked entries and the model's own names, but a byte that is not
    // UTF-8 must still never end the program: it is replaced instead.
    std::string line = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';
    return Outcome::report(std::move(line));
}

double roundedToFourDecimals(double value) {
    return std::round(value * 10000) / 10000;
}

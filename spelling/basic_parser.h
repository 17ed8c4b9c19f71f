#pragma once

#include <map>
#include <string>

#include "spelling/poly_type.h"

// Reads a sectioned key/value file completely on construction and answers lookups by section
// and key. It gives the keys no meaning; the spelling command decides which must be present.
class BasicParser {
public:
    // Throws std::runtime_error "invalid stream specified\n\n" when the file cannot be read.
    explicit BasicParser(const std::string& fileName);

    // Throws std::runtime_error naming section and key when there is no such value.
    const PolyType& val(const std::string& section, const std::string& key) const;

private:
    std::map<std::string, PolyType> m_values;
};

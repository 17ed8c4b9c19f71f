// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using Keys = std::vector<std::string>;

// The keys of a JSON object in the order they were written: the documented order is part of
// every JSON form, so a test compares the whole list.
inline Keys keysOf(const nlohmann::ordered_json& object) {
    Keys keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/sets/set_class_entries.h"

#include <algorithm>

// Without a slash the groups are split as the other group-list prompts split them. With one, each
// piece between slashes is trimmed and kept even when empty: "C E G / Db F Ab" gives "C E G" and
// "Db F Ab", while "/047" gives an empty first group, which compareCommand refuses.
std::vector<std::string> comparedGroups(const std::string& entry) {
    if (entry.find('/') == std::string::npos)
        return splitGroups(entry);
    std::vector<std::string> groups;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = entry.find('/', start);
        groups.push_back(trimEntry(entry.substr(start, slash - start)));
        if (slash == std::string::npos)
            return groups;
        start = slash + 1;
    }
}

// Only digits are taken. "007" is stripped to "7" and gives 7; "000" strips to nothing and gives
// 0; "13" and "123" give 0.
unsigned int listedCardinality(const std::string& entry) {
    const std::string text = trimEntry(entry);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    // Leading zeros are read as a person means them; more than two digits left is too many.
    const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    if (digits.empty() || digits.size() > 2)
        return 0;
    const unsigned int n = static_cast<unsigned int>(std::stoul(digits));
    return n <= 12 ? n : 0;
}

// Each pitch class is multiplied by 5 in entry order: 1 becomes 5 and 2 becomes 10.
PcSequence m5InOrder(const PitchSet& set) {
    return PcSequence::of(set).mapped([](unsigned int pc) { return pc * 5; });
}

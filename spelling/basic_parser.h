// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "spelling/poly_type.h"

// Reads a sectioned key/value file completely on construction and answers lookups by section
// and key. It gives the keys no meaning; the spelling command decides which must be present.
//
// A groups file may be large, and most of its lines are short: the parser keeps the file's
// text once and, for every key, only where its section, key and value lie in that text, sorted
// by section + "/" + key. That holds the file in about twice its size, where a map of strings
// would need ten times as much.
// A groups file larger than this is refused unread: the parser holds the file twice, and a
// device that never ends (/dev/zero) must not take the memory of the whole program.
constexpr std::size_t kMaxGroupsFileBytes = 64u * 1024u * 1024u;

class BasicParser {
public:
    // Throws std::runtime_error "invalid stream specified\n\n" when the file cannot be read,
    // and "FILE: the file is larger than 64 MB, ..." past kMaxGroupsFileBytes.
    explicit BasicParser(const std::string& fileName);

    // Throws std::runtime_error naming section and key when there is no such value.
    PolyType val(const std::string& section, const std::string& key) const;
    // The value, or nothing when there is no such value.
    std::optional<PolyType> find(const std::string& section, const std::string& key) const;

private:
    // A piece of m_text.
    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    // One key: the value of the last line that defined it.
    struct Entry {
        Span section;
        Span key;
        Span value;
    };

    void parse();
    void keepLastDefinitions();
    // Compares section + "/" + key of an entry with `wanted` (already joined), like strcmp.
    int compare(const Entry& entry, const std::string& wanted) const;
    int compare(const Entry& first, const Entry& second) const;

    std::string m_text;
    std::vector<Entry> m_values;
};

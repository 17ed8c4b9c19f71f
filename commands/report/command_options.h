// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The options a command takes on the command line, declared in its row: the one parser reads
// them, and the help, the completion and the manual page are written or checked from them.

// What follows an option's name.
enum class OptionKind {
    Flag,       // nothing
    Cut,        // a choice among the rows of the command's name (their `choice`)
    Word,       // one of `words`
    Number,     // a whole number from `low` to `high`
    ReadFile,   // the name of a file the command reads
    WriteFile,  // the name of a file the command writes, ending in one of `words` (any case)
};

struct CommandOption {
    const char* name;  // "--svg"
    OptionKind kind;
    const char* value = "";  // the value as the help writes it: "FILE", "PIXELS"; empty for a flag
    const char* help = "";   // one line, lower case, no full stop
    // Word: the values, separated by spaces; WriteFile: the extensions, ".svg .png".
    const char* words = "";
    int low = 0;
    int high = 0;
    // Options of which one must be given too, separated by spaces: "--midi --wav".
    const char* needs = "";
};

using CommandOptions = std::span<const CommandOption>;

// The options given on one command line, checked against the row's declarations, in the order
// given. A Flag's value is empty.
class GivenOptions {
public:
    void add(std::string name, std::string value) {
        m_values.emplace_back(std::move(name), std::move(value));
    }
    bool has(std::string_view name) const { return find(name) != nullptr; }
    const std::string* find(std::string_view name) const {
        for (const auto& [given, value] : m_values) {
            if (given == name)
                return &value;
        }
        return nullptr;
    }
    std::string text(std::string_view name, std::string fallback = {}) const {
        const std::string* value = find(name);
        return value ? *value : fallback;
    }
    // A Number option's value; it was checked when it was read.
    std::optional<int> number(std::string_view name) const {
        const std::string* value = find(name);
        if (!value)
            return std::nullopt;
        return std::stoi(*value);
    }
    bool empty() const { return m_values.empty(); }
    const std::vector<std::pair<std::string, std::string>>& all() const { return m_values; }

private:
    std::vector<std::pair<std::string, std::string>> m_values;
};

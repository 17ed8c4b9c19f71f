// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Splits a line of groups on a set of delimiter characters. Runs of delimiters count as one,
// trailing delimiters add nothing, a leading delimiter gives an empty first token and an
// empty text gives exactly one empty token: the group-list prompts rely on these counts.
// With `limit`, splitting stops after that many tokens of the text: a prompt that wants a few
// groups need not hold every piece of a huge entry to find it has too many.
template <typename CharT>
class Tokenizer {
public:
    using String = std::basic_string<CharT>;

    void split(String text, const String& delimiters,
               std::size_t limit = static_cast<std::size_t>(-1)) {
        typename String::size_type pos = 0;
        for (std::size_t count = 0; count < limit; ++count) {
            typename String::size_type end = text.find_first_of(delimiters, pos);
            if (end == String::npos)
                end = text.size();
            tokens.push_back(text.substr(pos, end - pos));
            pos = text.find_first_not_of(delimiters, end);
            if (pos == String::npos)
                return;
        }
    }

    std::vector<String> tokens;
};

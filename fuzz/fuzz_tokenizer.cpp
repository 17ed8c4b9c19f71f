// SPDX-License-Identifier: GPL-3.0-or-later
// Splits arbitrary text on an arbitrary delimiter set and compares the tokens with a plain
// character-by-character reading of the same rules.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/report/tokenizer.h"
#include "fuzz_check.h"

namespace {

std::vector<std::string> referenceSplit(const std::string& text, const std::string& delimiters) {
    auto isDelimiter = [&](char c) { return delimiters.find(c) != std::string::npos; };
    std::vector<std::string> tokens(1);
    bool inRun = false;
    for (char c : text) {
        if (isDelimiter(c)) {
            inRun = true;
            continue;
        }
        if (inRun)
            tokens.emplace_back();
        inRun = false;
        tokens.back() += c;
    }
    return tokens;
}

}  // namespace

// Layout: one byte giving the delimiter count (0 to 3), the delimiters, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::size_t count = data[0] % 4;
    if (size < 1 + count)
        return 0;
    const std::string delimiters(reinterpret_cast<const char*>(data + 1), count);
    const std::string text(reinterpret_cast<const char*>(data + 1 + count), size - 1 - count);

    Tokenizer<char> tokenizer;
    tokenizer.split(text, delimiters);
    fuzzCheck(tokenizer.tokens == referenceSplit(text, delimiters), "tokens", text);

    // A second split appends; it never replaces what is there.
    tokenizer.split(text, delimiters);
    const std::vector<std::string> once = referenceSplit(text, delimiters);
    fuzzCheck(tokenizer.tokens.size() == 2 * once.size(), "a second split appends", text);
    return 0;
}

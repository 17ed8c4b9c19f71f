// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/report/display_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFffd = "\xef\xbf\xbd";

}  // namespace

TEST(DisplayText, KeepsUtf8AndMarksWhatIsNot) {
    const struct {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"opening chords", "opening chords"},
        // Valid characters of every length, the highest code point included.
        {"caf\xc3\xa9 \xe2\x99\xaf \xf0\x9d\x84\x9e \xf4\x8f\xbf\xbf",
         "caf\xc3\xa9 \xe2\x99\xaf \xf0\x9d\x84\x9e \xf4\x8f\xbf\xbf"},
        // Latin-1: one replacement per byte, the text around it whole.
        {"caf\xe9", "caf" + kFffd},
        {"2\xe9"
         "9",
         "2" + kFffd + "9"},
        {"\xe9\xe8", kFffd + kFffd},
        // A zero byte is shown, not an end.
        {std::string("2\0"
                     "9",
                     3),
         "2\\09"},
        {std::string("\0", 1), "\\0"},
        // A character cut short, a lone continuation byte, overlong forms, surrogates and code
        // points beyond U+10FFFF are not UTF-8.
        {"\xe2\x99", kFffd + kFffd},
        {"\xe2\x99x", kFffd + kFffd + "x"},
        {"\x80", kFffd},
        {"\xc0\xaf", kFffd + kFffd},
        {"\xe0\x80\xaf", kFffd + kFffd + kFffd},
        {"\xed\xa0\x80", kFffd + kFffd + kFffd},
        {"\xf4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
        {"\xff", kFffd},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayText(c.bytes), c.shown) << c.bytes;
}

// Whatever the bytes, the shown form is UTF-8 without a zero byte, and text that is already such
// is shown unchanged.
TEST(DisplayText, EveryTwoByteTextBecomesCleanUtf8) {
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            const std::string bytes = {static_cast<char>(first), static_cast<char>(second)};
            const std::string shown = displayText(bytes);
            EXPECT_EQ(shown.find('\0'), std::string::npos);
            EXPECT_EQ(displayText(shown), shown) << first << " " << second;
        }
    }
}

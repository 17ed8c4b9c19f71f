// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/basic_parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "tests/support/example_groups.h"
#include "tests/support/expect_throw_msg.h"
#include "tests/support/temp_folder.h"

namespace {

// Parses `content` from a real file, as the spelling command does.
class ParsedText {
public:
    // The content goes through a real file, the same route as the spelling command. m_folder is
    // declared before m_parser, so it is built first and destroyed last, and the file stays in
    // place for as long as the parser lives.
    explicit ParsedText(const std::string& content) {
        writeFile(m_folder.file("groups.txt"), content);
        m_parser = std::make_unique<BasicParser>(m_folder.file("groups.txt"));
    }
    // This gives const access only, so the tests can call val but cannot change the parsed data.
    const BasicParser& operator*() const { return *m_parser; }

private:
    TempFolder m_folder;
    std::unique_ptr<BasicParser> m_parser;
};

}  // namespace

// The cases pin down the line rules. Leading and trailing blanks and a CR are dropped. A section
// name is trimmed, and anything after its first ']' is ignored. Lines before any header fall under
// section "". A '#' or ';' line, or a line with no '=', takes the whole trimmed line as both key
// and value. The value starts after the first '=', so "a = b" stays whole. A repeated key or a
// reopened section keeps the last value, for example [A] k = 3.
TEST(BasicParser, ClassifiesLinesByTheirFirstColumn) {
    const struct {
        const char* content;
        const char* section;
        const char* key;
        const char* want;
    } cases[] = {
        {"[Global]\nGroups = 2\n", "Global", "Groups", "2"},
        {"   # note\n", "", "# note", "# note"},
        {"  ; note\n", "", "; note", "; note"},
        {"[ Group1 ]\nT0 = c\n", "Group1", "T0", "c"},
        {"[]\nk = v\n", "", "k", "v"},
        {"[Group1\nk = v\n", "Group1", "k", "v"},
        {"[Group1] ignored ] text\nk = v\n", "Group1", "k", "v"},
        {"[A]\nComment = a = b\n", "A", "Comment", "a = b"},
        {"[A]\nkey=\n", "A", "key", ""},
        {"[Global]\n=5\n", "Global", "", "5"},
        {"[A]\nT0 = c\nT0 = d\n", "A", "T0", "d"},
        {"[A]\r\nT0 = c\r\n", "A", "T0", "c"},
        {"[A]\n\r\n", "A", "", ""},
        {"k = v\n[A]\n", "", "k", "v"},
        {"[A]\n no equals here \n", "A", "no equals here", "no equals here"},
        {"[A]\n\tk\t=\tv w\t\n", "A", "k", "v w"},
        {"[A]\nk = v", "A", "k", "v"},
        {"[A]\nk = 1\n[B]\nk = 2\n[A]\nk = 3\n", "A", "k", "3"},
        {"[A]\n#k = 1\n;k = 2\nk = 3\n", "A", "k", "3"},
    };
    for (const auto& c : cases) {
        ParsedText parsed(c.content);
        EXPECT_EQ((*parsed).val(c.section, c.key).text, c.want) << c.content;
    }
}

// Converting the value to double reads "2" as the number of groups. Group2 of the example has no
// Comment key, so that lookup throws.
TEST(BasicParser, ReadsTheExampleGroupsFile) {
    ParsedText parsed(kExampleGroups);
    const BasicParser& parser = *parsed;
    EXPECT_EQ(static_cast<double>(parser.val("Global", "Groups")), 2);
    EXPECT_EQ(parser.val("Group1", "Set1").text, "269");
    EXPECT_EQ(parser.val("Group1", "Comment").text, "opening chords");
    EXPECT_EQ(parser.val("Group2", "T0").text, "f#");
    EXPECT_THROW_MSG(parser.val("Group2", "Comment"), std::runtime_error,
                     "\"Group2\" or \"Comment\" not found\n\n");
}

// The empty file, the file with only comments, "[global]" against "Global", and "K" against "k"
// all count as missing. Matching is exact and case-sensitive, and the message quotes both names
// and ends in two newlines.
TEST(BasicParser, MissingValuesNameSectionAndKey) {
    const struct {
        const char* content;
        const char* section;
        const char* key;
    } cases[] = {
        {"", "Global", "Groups"},
        {"# only\n; comments\n", "Global", "Groups"},
        {"[global]\nGroups = 2\n", "Global", "Groups"},
        {"[Global]\nGroups = 2\n", "Group1", "Groups"},
        {"[A]\nk = v\n", "A", "K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        ParsedText parsed(c.content);
        EXPECT_THROW_MSG((*parsed).val(c.section, c.key), std::runtime_error,
                         std::string("\"") + c.section + "\" or \"" + c.key + "\" not found\n\n");
    }
}

// The constructor opens the file itself, so a path that does not exist throws before val can ever
// be called.
TEST(BasicParser, AFileThatCannotBeOpenedFailsInTheConstructor) {
    TempFolder folder;
    EXPECT_THROW_MSG(BasicParser parser(folder.file("absent.txt")), std::runtime_error,
                     "invalid stream specified\n\n");
}

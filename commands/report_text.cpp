/*
 * Shared helpers for the report builders. The padding helpers append to a string the caller owns
 * and never cut a text longer than its field. Alongside them sit the common separator and the two
 * ways a prompt entry is read: trimmed whole, or split into groups.
 */
#include "commands/report_text.h"

#include "commands/tokenizer.h"

const char kReportSeparator[] =
    "\n------------------------------------------------------------\n\n";

void appendRight(std::string& out, const std::string& text, std::size_t width) {
    if (text.size() < width)
        out.append(width - text.size(), ' ');
    out += text;
}

void appendLeft(std::string& out, const std::string& text, std::size_t width) {
    out += text;
    if (text.size() < width)
        out.append(width - text.size(), ' ');
}

void appendSetLabel(std::string& out, std::size_t position) {
    // "Set" plus the position, e.g. "Set12" of 5 characters, gets 6 spaces in front so the label
    // fills 11 columns.
    appendRight(out, "Set" + std::to_string(position), 11);
    out += " = ";
}

void appendCounts(std::string& out, const std::vector<unsigned int>& counts) {
    for (unsigned int count : counts)
        out += std::to_string(count);
}

std::string trimEntry(const std::string& entry) {
    static const char kSpace[] = " \t\n\r\v\f";
    std::string::size_type first = entry.find_first_not_of(kSpace);
    // An empty or all-white-space entry gives an empty string.
    if (first == std::string::npos)
        return std::string();
    std::string::size_type last = entry.find_last_not_of(kSpace);
    // Example: "  ab \n" has first 2 and last 3, so the length is 2 and the result is "ab".
    return entry.substr(first, last - first + 1);
}

std::vector<std::string> splitGroups(const std::string& entry) {
    Tokenizer<char> tokenizer;
    tokenizer.split(entry, " ");
    return std::move(tokenizer.tokens);
}

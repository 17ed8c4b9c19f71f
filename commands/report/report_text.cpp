// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/report/report_text.h"

#include "commands/report/tokenizer.h"
#include "commands/report/trim.h"

const char kReportSeparator[] =
    "\n------------------------------------------------------------\n\n";

void appendRight(std::string& out, const std::string& text, std::size_t width) {
    // A text at or over the width gets no padding and is written whole.
    if (text.size() < width)
        out.append(width - text.size(), ' ');
    out += text;
}

void appendLeft(std::string& out, const std::string& text, std::size_t width) {
    out += text;
    if (text.size() < width)
        out.append(width - text.size(), ' ');
}

std::size_t appendSetLabel(std::string& out, std::size_t position) {
    const std::string label = "Set" + std::to_string(position);
    appendRight(out, label, 11);
    // For position 7, "Set7" is padded with seven spaces to fill 11 columns, and `start` points at
    // its "S", past the padding.
    const std::size_t start = out.size() - label.size();
    out += " = ";
    return start;
}

void appendCounts(std::string& out, const std::vector<unsigned int>& counts) {
    // The counts are joined with no separator: 2, 1, 0, 3, 1, 4 give "210314".
    for (unsigned int count : counts)
        out += std::to_string(count);
}

std::string trimEntry(const std::string& entry) {
    // The blanks removed are space, tab, line feed, carriage return, vertical tab and form feed.
    return trim(entry, " \t\n\r\v\f");
}

std::vector<std::string> splitGroups(const std::string& entry, std::size_t limit) {
    Tokenizer<char> tokenizer;
    // Only a space delimits, so a tab stays inside a token.
    tokenizer.split(entry, " ", limit);
    return std::move(tokenizer.tokens);
}

Outcome refusalOf(const CommandInfo& info) {
    return Outcome::refusal(info.refusal.caption, info.refusal.message);
}

std::vector<PitchSet> buildGroups(const std::vector<std::string>& tokens) {
    std::vector<PitchSet> groups;
    groups.reserve(tokens.size());
    // A token that is not valid pitch-class text makes the PitchSet constructor throw, so the
    // caller's error scope discards the groups built so far.
    for (const std::string& token : tokens)
        groups.emplace_back(token);
    return groups;
}

void appendGroupsHeader(MarkedText& out, const char* start, const std::vector<PitchSet>& groups) {
    out += start;
    for (const PitchSet& group : groups) {
        // The space after each group stays outside its marked span.
        out.appendMarked(group.print(), PcSequence::of(group));
        out += ' ';
    }
    // This goes through the string form, so its line feeds are counted by the next scan rather
    // than at once.
    out += "]...\n\n";
}

Outcome reportWithCount(MarkedText& out, std::size_t count, const char* what) {
    // The char form counts this line feed at once when the text is already scanned to its end.
    out += '\n';
    out += std::to_string(count);
    out += what;
    out += kReportSeparator;
    // The text and marks are moved out, so `out` must not be read for them afterwards.
    return std::move(out).report();
}

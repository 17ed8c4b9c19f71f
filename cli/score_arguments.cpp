// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/score_arguments.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "drawing/set_class_chart.h"

namespace {

std::string lowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool annotatedName(const std::string& path) {
    const std::string extension = lowerExtension(path);
    return extension == ".musicxml" || extension == ".xml" || extension == ".mxl";
}

std::string labelWords() {
    const auto& words = sonorityLabelWords();
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            list += i + 1 == words.size() ? " or " : ", ";
        list += words[i].word;
    }
    return list;
}

}  // namespace

bool ScoreFileOptions::fail(std::string problem) {
    if (m_problem.empty())
        m_problem = std::move(problem);
    return true;
}

bool ScoreFileOptions::read(const std::vector<std::string>& args, std::size_t& i) {
    const std::string& arg = args[i];
    const std::string::size_type equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name != "--annotate" && name != "--label" && name != "--chart")
        return false;
    std::string value;
    if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
        value = args[++i];
    } else {
        return fail("'" + name + "' needs " +
                    (name == "--label" ? "one of " + labelWords() : std::string("a FILE")));
    }

    if (name == "--label") {
        if (m_labelGiven)
            return fail("'--label' given twice");
        m_labelGiven = true;
        for (const SonorityLabelWord& word : sonorityLabelWords()) {
            if (value == word.word) {
                m_request.label = word.label;
                return true;
            }
        }
        return fail("unknown label '" + value + "': use --label " + labelWords());
    }

    std::string& path = name == "--annotate" ? m_request.annotatedPath : m_request.chartPath;
    if (!path.empty())
        return fail("'" + name + "' given twice");
    // "-" would be standard output, and a word of options is more likely a slip than a name.
    if (value.empty() || value[0] == '-')
        return fail("'" + name + "' needs the name of a file to write, not '" + value + "'");
    if (name == "--annotate" && !annotatedName(value))
        return fail(
            "'--annotate' writes MusicXML: name a file ending in .musicxml, .xml or "
            ".mxl, not '" +
            value + "'");
    if (name == "--chart" && chartFileKind(value) == ChartFileKind::Unknown)
        return fail("'--chart' draws SVG or PNG: name a file ending in .svg or .png, not '" +
                    value + "'");
    path = value;
    return true;
}

void ScoreFileOptions::finish() {
    if (m_labelGiven && m_request.annotatedPath.empty())
        fail("'--label' chooses what '--annotate' writes; give '--annotate FILE' too");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/score_arguments.h"

#include "cli/option_values.h"
#include "drawing/set_class_chart.h"

namespace {

// Joins the words as a spoken list. Three words a, b, c give "a, b or c": i=1 is not last and adds
// ", ", while i=2 is last and adds " or ". One word stands alone.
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

// A bad file name is reported before a wrong kind. Options other than --annotate and --chart get
// only the file-name check.
std::string outputFileProblem(const std::string& option, const std::string& value) {
    const std::string name = fileNameProblem(option, value);
    if (!name.empty())
        return name;
    if (option == "--annotate" && !annotatedFormOf(value))
        return "'--annotate' writes MusicXML: name a file ending in .musicxml, .xml or .mxl, not "
               "'" +
               value + "'";
    if (option == "--chart" && chartFileKind(value) == ChartFileKind::Unknown)
        return "'--chart' draws SVG or PNG: name a file ending in .svg or .png, not '" + value +
               "'";
    return {};
}

// Keeps only the first problem, so later misuses don't hide it. It returns true so that read still
// counts the argument as one of its own.
bool ScoreFileOptions::fail(std::string problem) {
    if (m_problem.empty())
        m_problem = std::move(problem);
    return true;
}

// The name is the text before any '='. "--chart=a.svg" takes its value in place, while "--chart
// a.svg" takes the next argument and moves i past it. A value missing at the end of the arguments
// is a problem.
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

    // Any --label value after the first one is refused, even an identical one. m_labelGiven is set
    // before the word is checked, so a misspelled first --label still counts as given.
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

    // Binds to the field the option fills. A non-empty field means the option came before.
    std::string& path = name == "--annotate" ? m_request.annotatedPath : m_request.chartPath;
    if (!path.empty())
        return fail("'" + name + "' given twice");
    const std::string problem = outputFileProblem(name, value);
    if (!problem.empty())
        return fail(problem);
    path = value;
    return true;
}

// Must run after the last read. A --label given without --annotate is refused here, since only
// then is it known that no --annotate follows.
void ScoreFileOptions::finish() {
    if (m_labelGiven && m_request.annotatedPath.empty())
        fail("'--label' chooses what '--annotate' writes; give '--annotate FILE' too");
}

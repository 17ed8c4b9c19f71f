// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "drawing/score_files.h"

// What is wrong with `value` as the file that `option` (--annotate or --chart) writes: not a
// file name, or not one of the kinds the option writes; empty when nothing is.
std::string outputFileProblem(const std::string& option, const std::string& value);

// The options of `score` that ask for files besides the report: --annotate FILE, --label WORD
// and --chart FILE, each as "--name value" or "--name=value".
class ScoreFileOptions {
public:
    // Reads the option at args[i] (and its value, moving i past it) when it is one of them;
    // false for any other argument. A misused option sets problem().
    bool read(const std::vector<std::string>& args, std::size_t& i);
    // After the last argument: what the options left wrong, such as --label without
    // --annotate.
    void finish();

    const std::string& problem() const { return m_problem; }
    const ScoreFilesRequest& request() const { return m_request; }
    bool any() const { return !m_request.annotatedPath.empty() || !m_request.chartPath.empty(); }

private:
    bool fail(std::string problem);

    ScoreFilesRequest m_request;
    bool m_labelGiven = false;
    std::string m_problem;
};

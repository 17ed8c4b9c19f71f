// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the whole spelling command on an arbitrary groups file. The file names its own outputs,
// so the target appends a last [Global] block that points both at fixed places inside the
// scratch folder (the last definition of a key wins); the first input byte picks those places,
// some of which cannot be written. Nothing outside the scratch folder, /dev/null and /dev/full
// is ever named.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "commands/report/report_text.h"
#include "dispatch/run_command.h"
#include "fuzz_check.h"
#include "spelling/basic_parser.h"
#include "tests/support/temp_folder.h"

namespace {

const char kEarlierReport[] = "earlier report\n";
const char kEarlierScore[] = "earlier score\n";

// Where an output may be sent; the first two are the ordinary case and come up most often.
const char* const kPlaces[] = {
    "out.txt", "out.ly",  "out.txt",    "out.ly",     "missing/out", "folder",
    "folder/", "file/in", "groups.txt", "/dev/full",  "/dev/null",   "",
    "out.txt", "out.ly",  "missing/",   "folder/x/y",
};

std::string placePath(const std::string& folder, const char* place) {
    const std::string name = place;
    if (name.empty() || name[0] == '/')
        return name;
    return folder + "/" + name;
}

// The folder as every run finds it: earlier outputs, a subfolder and a plain file. Only what a
// run may have changed is written again, which keeps the runs fast.
void resetFolder(const std::string& folder, bool outputsChanged) {
    static bool made = false;
    if (!made) {
        std::filesystem::create_directories(folder + "/folder");
        writeFile(folder + "/file", "a plain file\n");
        made = outputsChanged = true;
    }
    if (outputsChanged) {
        writeFile(folder + "/out.txt", kEarlierReport);
        writeFile(folder + "/out.ly", kEarlierScore);
    }
}

std::set<std::string> entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    static const std::string folder = processTempFolder().file("spell");
    static bool outputsChanged = true;
    resetFolder(folder, outputsChanged);

    const std::string reportPath = placePath(folder, kPlaces[data[0] & 0x0f]);
    const std::string scorePath = placePath(folder, kPlaces[data[0] >> 4]);
    const std::string groupsPath = folder + "/groups.txt";
    const std::string groups = std::string(reinterpret_cast<const char*>(data + 1), size - 1) +
                               "\n[Global]\nOutputFile = " + reportPath +
                               "\nLilyPondFile = " + scorePath + "\n";
    writeFile(groupsPath, groups);
    {
        // Guards the rest of the disk: the command must see exactly the places chosen here.
        const BasicParser parser(groupsPath);
        fuzzCheck(static_cast<std::string>(parser.val("Global", "OutputFile")) == reportPath &&
                      static_cast<std::string>(parser.val("Global", "LilyPondFile")) == scorePath,
                  "the output paths stay inside the scratch folder");
    }

    const Outcome outcome = runCommand(CommandId::Spell, groupsPath);
    outputsChanged = outcome.isReport();

    static const std::set<std::string> kEntries = {"file", "folder", "groups.txt", "out.ly",
                                                   "out.txt"};
    fuzzCheck(entries(folder) == kEntries, "no file appears or disappears", groups);
    fuzzCheck(readFile(groupsPath) == groups, "the groups file is never written");
    fuzzCheck(outcome.caption.empty() && !outcome.isRefusal(), "spelling never refuses");
    const bool ordinary = reportPath == folder + "/out.txt" && scorePath == folder + "/out.ly";
    if (outcome.isError()) {
        fuzzCheck(!outcome.text.empty(), "an error is a non-empty line");
        fuzzCheck(readFile(folder + "/out.txt") == kEarlierReport &&
                      readFile(folder + "/out.ly") == kEarlierScore,
                  "a failed run keeps the earlier outputs", outcome.text);
        return 0;
    }
    fuzzCheck(outcome.isReport(), "an outcome is a report, a refusal or an error");
    fuzzCheck(startsWith(outcome.text, "groups.txt spelling...\n\n"), "the report's first line",
              outcome.text);
    fuzzCheck(endsWith(outcome.text, std::string("\n") + kReportSeparator),
              "the report ends with the separator", outcome.text);
    if (ordinary) {
        fuzzCheck(readFile(reportPath) == outcome.text, "the report file holds the report");
        const std::string score = readFile(scorePath);
        fuzzCheck(startsWith(score, "\\header {\n") && endsWith(score, "\t\\layout {}\n}\n"),
                  "the score is complete", score);
    }
    return 0;
}

// The set-class commands on the command line, in text and in JSON (--format=json), run as a
// user would run them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commands/reports.h"
#include "dispatch/run_command.h"
#include "tests/support/run_process.h"

namespace {

using Json = nlohmann::ordered_json;

ProcessResult cli(const std::vector<std::string>& args, const std::string& input = "") {
    return runProcess(TONFELD_CLI, args, input);
}

std::vector<Json> jsonLines(const std::string& out) {
    std::vector<Json> objects;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        objects.push_back(Json::parse(line));
    return objects;
}

TEST(CliSetClass, TextReportsAreTheLibrarys) {
    const struct {
        std::vector<std::string> args;
        CommandId command;
        const char* entry;
    } cases[] = {
        {{"profile", "01378"}, CommandId::SetClassProfile, "01378"},
        {{"compare", "0146", "0137"}, CommandId::CompareSets, "0146 0137"},
        {{"list", "set-classes", "5"}, CommandId::ListOfSetClasses, "5"},
        {{"--format=text", "profile", "047"}, CommandId::SetClassProfile, "047"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const ProcessResult result = cli(c.args);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out, runCommand(c.command, c.entry).text);
        EXPECT_EQ(result.err, "");
    }
}

TEST(CliSetClass, JsonGivesOneObjectWithTheDocumentedKeys) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> keys;
    } cases[] = {
        {{"--format=json", "profile", "047"},
         {"entry", "pcs", "cardinality", "normal_order", "forte_name", "tn_type", "description",
          "prime_form", "prime_form_rahn", "interval_vector", "z_partner", "complement", "m5",
          "symmetry", "subsets"}},
        {{"--format=json", "compare", "0146", "0137"},
         {"a", "b", "literal_subset", "literal_superset", "abstract_subset", "abstract_superset",
          "complement_related", "z_related", "k", "kh", "r0", "r1", "r2", "rp", "asim", "icvsim"}},
        {{"--format=json", "list", "set-classes", "6"}, {"cardinality", "set_classes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const ProcessResult result = cli(c.args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const std::vector<Json> objects = jsonLines(result.out);
        ASSERT_EQ(objects.size(), 1u) << result.out;
        std::vector<std::string> keys;
        for (const auto& item : objects[0].items())
            keys.push_back(item.key());
        EXPECT_EQ(keys, c.keys);
    }
    const Json profile = jsonLines(cli({"--format=json", "profile", "047"}).out).at(0);
    EXPECT_EQ(profile["tn_type"], "3-11B");
    EXPECT_EQ(profile["description"], "Major Chord");
    const Json list = jsonLines(cli({"--format=json", "list", "set-classes", "6"}).out).at(0);
    EXPECT_EQ(list["set_classes"].size(), 50u);
}

TEST(CliSetClass, JsonBatchWritesOneLinePerReportAndKeepsTheStatuses) {
    const ProcessResult mixed =
        cli({"--format=json", "profile", "-"}, "047\n0x\n\n0123456789ab\n01378");
    EXPECT_EQ(mixed.status, 2);
    const std::vector<Json> objects = jsonLines(mixed.out);
    ASSERT_EQ(objects.size(), 3u) << mixed.out;
    EXPECT_EQ(objects[0]["entry"], "047");
    EXPECT_EQ(objects[1]["forte_name"], "12-1");
    EXPECT_EQ(objects[2]["prime_form_rahn"], Json::parse("[0, 1, 5, 6, 8]"));
    EXPECT_EQ(mixed.err,
              "PitchClass::PitchClass - invalid pitch class specified 'x'\n\n"
              "Set class profile\nEnter at least one pitch class\n");

    const ProcessResult pairs = cli({"--format=json", "compare", "-"}, "012 048\n047 0y\n");
    EXPECT_EQ(pairs.status, 1);
    EXPECT_EQ(jsonLines(pairs.out).size(), 1u);
}

TEST(CliSetClass, RefusalsAndErrorsKeepTheirStatusAndTextsInJson) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* err;
    } cases[] = {
        {{"profile", " "}, 2, "Set class profile\nEnter at least one pitch class\n"},
        {{"compare", "047"},
         2,
         "Compare two sets\nEnter 2 groups of pitch classes separated by a space\n"},
        {{"list", "set-classes", "13"},
         2,
         "List of set classes\nEnter a number of pitch classes from 1 to 12\n"},
        {{"compare", "047", "0z"},
         1,
         "PitchClass::PitchClass - invalid pitch class specified 'z'\n\n"},
    };
    for (const auto& c : cases) {
        for (bool json : {false, true}) {
            std::vector<std::string> args = c.args;
            if (json)
                args.insert(args.begin(), "--format=json");
            SCOPED_TRACE(args[0] + " " + args[1]);
            const ProcessResult result = cli(args);
            EXPECT_EQ(result.status, c.status);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, c.err);
        }
    }
}

TEST(CliSetClass, FormatOptionMisuseIsAUsageError) {
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"--format=json", "spell", "groups.txt"}, "tonfeld-cli: 'spell' has no JSON form"},
        {{"--format=xml", "profile", "047"}, "tonfeld-cli: unknown format option '--format=xml'"},
        {{"--format", "json", "profile", "047"}, "tonfeld-cli: unknown format option '--format'"},
        {{"--format=json"}, "tonfeld-cli: no command given\n"},
        {{"profile"}, "tonfeld-cli: 'profile' needs an ENTRY\n"},
        {{"list", "set-classes"}, "tonfeld-cli: 'list' needs an ENTRY\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const ProcessResult result = cli(c.args);
        EXPECT_EQ(result.status, 64);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind(c.problem, 0), 0u) << result.err;
        EXPECT_NE(result.err.find("usage: tonfeld-cli"), std::string::npos);
    }
    EXPECT_NE(cli({"--help"}).out.find("--format=json"), std::string::npos);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON forms of the set-class commands: the documented keys in their order, the values of
// worked examples, and the same refusals and errors as the text reports.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "dispatch/run_command.h"
#include "json_test_util.h"
#include "tests/support/subsets.h"

namespace {

// Besides the top-level order, the three nested objects are checked for their own key order.
TEST(JsonSetClass, ProfileHasTheDocumentedKeysInOrder) {
    const Json p = jsonOf(CommandId::SetClassProfile, "047");
    EXPECT_EQ(keysOf(p),
              (Keys{"entry", "pcs", "cardinality", "normal_order", "forte_name", "tn_type",
                    "description", "prime_form", "prime_form_rahn", "interval_vector", "z_partner",
                    "complement", "m5", "symmetry", "subsets"}));
    EXPECT_EQ(keysOf(p["complement"]), (Keys{"pcs", "forte_name"}));
    EXPECT_EQ(keysOf(p["m5"]), (Keys{"pcs", "forte_name"}));
    EXPECT_EQ(keysOf(p["symmetry"]), (Keys{"transpositions", "inversions"}));
}

// Worked values for 01378. The complement is the other seven classes {2, 4, 5, 6, 9, 10, 11}. m5
// multiplies each class by 5 mod 12: 3 gives 15 mod 12 = 3, 7 gives 35 mod 12 = 11, 8 gives 40 mod
// 12 = 4. The subset counts per size total C(5,2) = 10, C(5,3) = 10 and C(5,4) = 5.
TEST(JsonSetClass, ProfilesOfWorkedExamples) {
    EXPECT_EQ(jsonOf(CommandId::SetClassProfile, " 01378 "), Json::parse(R"({
        "entry": "01378", "pcs": [0, 1, 3, 7, 8], "cardinality": 5,
        "normal_order": [0, 1, 3, 7, 8], "forte_name": "5-20", "tn_type": "5-20A",
        "description": null, "prime_form": [0, 1, 3, 7, 8], "prime_form_rahn": [0, 1, 5, 6, 8],
        "interval_vector": [2, 1, 1, 2, 3, 1], "z_partner": null,
        "complement": {"pcs": [2, 4, 5, 6, 9, 10, 11], "forte_name": "7-20"},
        "m5": {"pcs": [0, 5, 3, 11, 4], "forte_name": "5-6"},
        "symmetry": {"transpositions": 1, "inversions": 0},
        "subsets": {"2": {"2-1": 2, "2-2": 1, "2-3": 1, "2-4": 2, "2-5": 3, "2-6": 1},
                    "3": {"3-2": 1, "3-4": 3, "3-5": 2, "3-8": 1, "3-9": 1, "3-11": 2},
                    "4": {"4-8": 1, "4-14": 1, "4-16": 1, "4-20": 1, "4-Z29": 1}}})"));

    // "pcs" and "m5" keep the order typed, while "normal_order" is reordered. For m5: 6·5 = 30 mod
    // 12 = 6, 4·5 = 20 mod 12 = 8, 1·5 = 5, 0 stays 0, giving [6, 8, 5, 0].
    const Json z = jsonOf(CommandId::SetClassProfile, "6410");
    EXPECT_EQ(z["pcs"], Json::parse("[6, 4, 1, 0]"));
    EXPECT_EQ(z["normal_order"], Json::parse("[0, 1, 4, 6]"));
    EXPECT_EQ(z["tn_type"], "4-Z15A");
    EXPECT_EQ(z["z_partner"], "4-Z29");
    EXPECT_EQ(z["description"], "All-interval Tetrachord.1");
    EXPECT_EQ(z["m5"]["pcs"], Json::parse("[6, 8, 5, 0]"));

    // The full aggregate has no complement, so that field is null. Its subsets cover sizes 2
    // through 11. 6-35 appears twice, once for each whole-tone collection.
    const Json all = jsonOf(CommandId::SetClassProfile, "0123456789ab");
    EXPECT_EQ(all["complement"], nullptr);
    EXPECT_EQ(all["tn_type"], "12-1");
    EXPECT_EQ(all["interval_vector"], Json::parse("[12, 12, 12, 12, 12, 6]"));
    EXPECT_EQ(keysOf(all["subsets"]), (Keys{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(all["subsets"]["6"]["6-35"], 2);
    // With one or two classes there is no size from 2 up to n − 1, so "subsets" is an empty
    // object, not null.
    for (const char* small : {"0", "05"})
        EXPECT_EQ(jsonOf(CommandId::SetClassProfile, small)["subsets"], Json::object()) << small;
}

// 0146 and 0137 are the Z pair 4-Z15 and 4-Z29. Both have the interval vector [1, 1, 1, 1, 1, 1],
// so asim is 0.0. K and Kh are null for two sets of the same size 4.
TEST(JsonSetClass, CompareHasTheDocumentedKeysAndNulls) {
    const Json z = jsonOf(CommandId::CompareSets, "0146 0137");
    EXPECT_EQ(keysOf(z), (Keys{"a", "b", "literal_subset", "literal_superset", "abstract_subset",
                               "abstract_superset", "complement_related", "z_related", "k", "kh",
                               "r0", "r1", "r2", "rp", "asim", "icvsim"}));
    EXPECT_EQ(z["a"], Json::parse(R"({"pcs": [0, 1, 4, 6], "forte_name": "4-Z15"})"));
    EXPECT_EQ(z["z_related"], true);
    EXPECT_EQ(z["k"], nullptr);
    EXPECT_EQ(z["kh"], nullptr);
    EXPECT_EQ(z["r0"], false);
    EXPECT_EQ(z["rp"], true);
    EXPECT_EQ(z["asim"], 0.0);

    // Sizes 3 and 7: K and Kh defined, the R relations not; the measures to 4 decimals.
    const Json k = jsonOf(CommandId::CompareSets, "740 024579b");
    // "pcs" keeps the entry's order, 7 4 0. All three of those classes lie in 024579b, hence
    // literal_subset.
    EXPECT_EQ(k["a"]["pcs"], Json::parse("[7, 4, 0]"));
    EXPECT_EQ(k["literal_subset"], true);
    EXPECT_EQ(k["k"], true);
    EXPECT_EQ(k["kh"], true);
    for (const char* key : {"r0", "r1", "r2", "rp"})
        EXPECT_EQ(k[key], nullptr) << key;
    // The measures are compared exactly as doubles. This holds because the JSON writes them
    // already rounded, so the parsed number equals the literal.
    EXPECT_EQ(k["asim"], 0.75);
    EXPECT_EQ(k["icvsim"], 1.5275);

    const Json r1 = jsonOf(CommandId::CompareSets, "047 014");
    EXPECT_EQ(r1["r1"], true);
    EXPECT_EQ(r1["asim"], 0.3333);
    EXPECT_EQ(r1["icvsim"], 0.5774);
    // Two single classes have no asim, so it is null.
    EXPECT_EQ(jsonOf(CommandId::CompareSets, "0 5")["asim"], nullptr);
}

// There are 29 tetrachord classes. Numbers start at 1, so index 14 is class 15, and 4-1 at index 0
// has no Z partner.
TEST(JsonSetClass, ListHasOneRowPerClass) {
    const Json list = jsonOf(CommandId::ListOfSetClasses, "4");
    EXPECT_EQ(keysOf(list), (Keys{"cardinality", "set_classes"}));
    EXPECT_EQ(list["cardinality"], 4);
    ASSERT_EQ(list["set_classes"].size(), 29u);
    EXPECT_EQ(list["set_classes"][14], Json::parse(R"({"number": 15, "forte_name": "4-Z15",
        "prime_form": [0, 1, 4, 6], "interval_vector": [1, 1, 1, 1, 1, 1],
        "z_partner": "4-Z29", "description": "All-interval Tetrachord.1"})"));
    EXPECT_EQ(list["set_classes"][0]["z_partner"], nullptr);
}

// Each case is turned away in text form; the ASSERT checks that the case list itself holds. The
// JSON run must give the same kind, caption and text, so the JSON form adds no wrapping to
// refusals or errors.
TEST(JsonSetClass, RefusalsAndErrorsAreThoseOfTheTextForm) {
    const struct {
        CommandId id;
        const char* entry;
    } cases[] = {
        {CommandId::SetClassProfile, ""},       {CommandId::SetClassProfile, "04x"},
        {CommandId::CompareSets, "047"},        {CommandId::CompareSets, " 047 037"},
        {CommandId::CompareSets, "047 0-7"},    {CommandId::ListOfSetClasses, "13"},
        {CommandId::ListOfSetClasses, "three"},
    };
    for (const auto& c : cases) {
        const Outcome json = runCommandAsJson(c.id, c.entry);
        const Outcome text = runCommand(c.id, c.entry);
        ASSERT_FALSE(text.isReport()) << c.entry;
        EXPECT_EQ(json.kind, text.kind) << c.entry;
        EXPECT_EQ(json.caption, text.caption) << c.entry;
        EXPECT_EQ(json.text, text.text) << c.entry;
    }
}

// The JSON and the text report of every set name the same class and Tn-type.
TEST(JsonSetClass, AgreesWithTheTextReportOnEverySet) {
    // This valueOf is the two-argument helper taking report text and a label, not the lambda
    // above. The cardinality check relies on subsetText writing one character per class.
    for (unsigned int mask = 1; mask < kAllSubsets; ++mask) {
        const std::string entry = subsetText(mask);
        const Json p = jsonOf(CommandId::SetClassProfile, entry);
        const std::string text = reportOf(runCommand(CommandId::SetClassProfile, entry));
        ASSERT_EQ(p["forte_name"], valueOf(text, "Forte name         : ")) << entry;
        ASSERT_EQ(p["tn_type"], valueOf(text, "Tn-type            : ")) << entry;
        ASSERT_EQ(p["cardinality"], entry.size());
    }
}

}  // namespace

#pragma once

#include <string>

#include "commands/report/busy_start.h"
#include "commands/report/outcome.h"

// The report builders of the row commands. Like the other builders, each takes the entry
// exactly as typed into its prompt and returns the whole report or the refusal. Each report
// states the conventions it is written in right below its header.

// The twelve-tone matrix with its labels, then the 48 forms.
Outcome twelveToneMatrixReport(const std::string& entry, const BusyStart& busy = {});
// Every label of the row, and of its M5 and M7 multiples, under which the second row is a form
// of the first.
Outcome rowFormsReport(const std::string& entry, const BusyStart& busy = {});
// Hexachordal, tetrachordal and trichordal combinatoriality of the row.
Outcome rowCombinatorialityReport(const std::string& entry, const BusyStart& busy = {});
// The set classes of the row's discrete and imbricated segments, and its intervals.
Outcome rowSegmentsReport(const std::string& entry, const BusyStart& busy = {});

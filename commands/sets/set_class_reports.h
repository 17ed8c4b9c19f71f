#pragma once

#include <string>

#include "commands/report/busy_start.h"
#include "commands/report/outcome.h"

// The report builders of the set-class commands. Like the other builders, each takes the entry
// exactly as typed into its prompt and returns the whole report, the refusal or the Messages
// line.

// Every set-class fact of one set, one labelled line each.
Outcome setClassProfile(const std::string& entry, const BusyStart& busy = {});
// The relations of two sets, literal and abstract.
Outcome compareSets(const std::string& entry, const BusyStart& busy = {});
// Every set class of the entered number of pitch classes.
Outcome listOfSetClasses(const std::string& entry, const BusyStart& busy = {});

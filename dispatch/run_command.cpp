#include "dispatch/run_command.h"

#include <stdexcept>

#include "commands/json_commands.h"
#include "commands/reports.h"
#include "commands/rows/row_reports.h"
#include "commands/scores/score_reports.h"
#include "commands/sets/set_class_reports.h"
#include "spelling/spell_command.h"
#include "spelling/spell_json.h"

Outcome runCommand(CommandId id, const std::string& entry, const BusyStart& busy) {
    switch (id) {
        case CommandId::EnterSet:
            return enterSet(entry, busy);
        case CommandId::ListOfTrichords:
            return listOfTrichords(busy);
        case CommandId::ListOfTetrachords:
            return listOfTetrachords(busy);
        case CommandId::ListOfHexachords:
            return listOfHexachords(busy);
        case CommandId::ZRelatedTrichords:
            return zRelatedTrichords(entry, busy);
        case CommandId::ZRelatedTetrachords:
            return zRelatedTetrachords(entry, busy);
        case CommandId::ZRelatedHexachords:
            return zRelatedHexachords(entry, busy);
        case CommandId::CommonTones:
            return commonTones(entry, busy);
        case CommandId::GeneratedHexachords:
            return generatedHexachords(entry, busy);
        case CommandId::TrichordalGenerators:
            return trichordalGenerators(entry, busy);
        case CommandId::TrichordalMosaic:
            return trichordalMosaic(entry, busy);
        case CommandId::TetrachordalMosaic:
            return tetrachordalMosaic(entry, busy);
        case CommandId::HexachordalMosaic:
            return hexachordalMosaic(entry, busy);
        case CommandId::TriangRelat:
            return triangRelat(entry, busy);
        case CommandId::GroupPermutations:
            return groupPermutations(entry, busy);
        case CommandId::Spell:
            return runSpelling(entry, busy);
        case CommandId::SetClassProfile:
            return setClassProfile(entry, busy);
        case CommandId::CompareSets:
            return compareSets(entry, busy);
        case CommandId::ListOfSetClasses:
            return listOfSetClasses(entry, busy);
        case CommandId::TwelveToneMatrix:
            return twelveToneMatrixReport(entry, busy);
        case CommandId::RowForms:
            return rowFormsReport(entry, busy);
        case CommandId::RowCombinatoriality:
            return rowCombinatorialityReport(entry, busy);
        case CommandId::RowSegments:
            return rowSegmentsReport(entry, busy);
        case CommandId::ScoreByOnsets:
            return analyseScoreByOnsets(entry, busy);
        case CommandId::ScoreByMeasures:
            return analyseScoreByMeasures(entry, busy);
    }
    throw std::invalid_argument("runCommand: no command has this identifier");
}

// The spelling command writes its JSON form through the spelling library, beside the analysis
// commands' table.
Outcome runCommandAsJson(CommandId id, const std::string& entry) {
    if (id == CommandId::Spell)
        return runSpellingJson(entry);
    return runCommandJson(id, entry);
}

bool answersInJson(CommandId id) {
    return id == CommandId::Spell || hasJsonForm(id);
}

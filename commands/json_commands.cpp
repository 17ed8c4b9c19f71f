/*
 * Maps each command id to its JSON builder through a fixed table, and runs a command's JSON form
 * by looking its builder up first. The lookup is a scan of the table from its first row, so a
 * command absent from it has no JSON form: hasJsonForm answers false and runCommandJson throws
 * instead of calling a null builder.
 */
#include "commands/json_commands.h"

#include <stdexcept>

#include "commands/json_reports.h"
#include "commands/rows/json_rows.h"
#include "commands/scores/json_score.h"
#include "commands/sets/json_set_class.h"

namespace {

struct JsonCommand {
    CommandId id;
    JsonBuilder build;
};

// jsonBuilderOf returns the first row whose id matches, so a later row with the same id is never
// reached.
const JsonCommand kJsonCommands[] = {
    {CommandId::SetClassProfile, setClassProfileJson},
    {CommandId::CompareSets, compareSetsJson},
    {CommandId::ListOfSetClasses, listOfSetClassesJson},
    {CommandId::TwelveToneMatrix, twelveToneMatrixJson},
    {CommandId::RowForms, rowFormsJson},
    {CommandId::RowCombinatoriality, rowCombinatorialityJson},
    {CommandId::RowSegments, rowSegmentsJson},
    {CommandId::ScoreByOnsets, analyseScoreByOnsetsJson},
    {CommandId::ScoreByMeasures, analyseScoreByMeasuresJson},
    {CommandId::EnterSet, enterSetJson},
    {CommandId::ListOfTrichords, listOfTrichordsJson},
    {CommandId::ListOfTetrachords, listOfTetrachordsJson},
    {CommandId::ListOfHexachords, listOfHexachordsJson},
    {CommandId::ZRelatedTrichords, zRelatedTrichordsJson},
    {CommandId::ZRelatedTetrachords, zRelatedTetrachordsJson},
    {CommandId::ZRelatedHexachords, zRelatedHexachordsJson},
    {CommandId::CommonTones, commonTonesJson},
    {CommandId::GeneratedHexachords, generatedHexachordsJson},
    {CommandId::TrichordalGenerators, trichordalGeneratorsJson},
    {CommandId::TrichordalMosaic, trichordalMosaicJson},
    {CommandId::TetrachordalMosaic, tetrachordalMosaicJson},
    {CommandId::HexachordalMosaic, hexachordalMosaicJson},
    {CommandId::TriangRelat, triangRelatJson},
    {CommandId::GroupPermutations, groupPermutationsJson},
};

}  // namespace

JsonBuilder jsonBuilderOf(CommandId id) {
    for (const JsonCommand& command : kJsonCommands) {
        if (command.id == id)
            return command.build;
    }
    // Null for any id that has no row in the table above.
    return nullptr;
}

Outcome runCommandJson(CommandId id, const std::string& entry, const BusyStart& busy) {
    const JsonBuilder build = jsonBuilderOf(id);
    // Checked before the call, so a command without a JSON form raises std::invalid_argument
    // instead of calling through a null pointer.
    if (!build)
        throw std::invalid_argument("runCommandJson: the command has no JSON form");
    return build(entry, busy);
}

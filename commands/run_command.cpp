/*
 * Maps a command id to its report builder, passing the typed entry to the builders that read one;
 * the three listings ignore it. Every builder here runs with its default BusyStart. The spelling
 * command has no builder in this switch and is rejected with an exception.
 */
#include <stdexcept>

#include "commands/reports.h"

Outcome runCommand(CommandId id, const std::string& entry) {
    switch (id) {
        case CommandId::EnterSet:
            return enterSet(entry);
        case CommandId::ListOfTrichords:
            return listOfTrichords();
        case CommandId::ListOfTetrachords:
            return listOfTetrachords();
        case CommandId::ListOfHexachords:
            return listOfHexachords();
        case CommandId::ZRelatedTrichords:
            return zRelatedTrichords(entry);
        case CommandId::ZRelatedTetrachords:
            return zRelatedTetrachords(entry);
        case CommandId::ZRelatedHexachords:
            return zRelatedHexachords(entry);
        case CommandId::CommonTones:
            return commonTones(entry);
        case CommandId::GeneratedHexachords:
            return generatedHexachords(entry);
        case CommandId::TrichordalGenerators:
            return trichordalGenerators(entry);
        case CommandId::TrichordalMosaic:
            return trichordalMosaic(entry);
        case CommandId::TetrachordalMosaic:
            return tetrachordalMosaic(entry);
        case CommandId::HexachordalMosaic:
            return hexachordalMosaic(entry);
        case CommandId::TriangRelat:
            return triangRelat(entry);
        case CommandId::GroupPermutations:
            return groupPermutations(entry);
        // Spell breaks out of the switch to the throw, so callers must send it to runSpelling
        // instead.
        case CommandId::Spell:
            break;
    }
    // The throw is also reached by any id value that matches none of the cases.
    throw std::invalid_argument("runCommand: the spelling command runs through runSpelling");
}

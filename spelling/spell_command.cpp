#include "spelling/spell_command.h"

Outcome runSpelling(const std::string&) {
    return Outcome::error("not built yet\n\n");
}

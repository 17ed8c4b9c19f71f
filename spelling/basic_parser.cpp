#include "spelling/basic_parser.h"

#include <fstream>
#include <stdexcept>

#include "commands/trim.h"

namespace {

const char kBlanks[] = " \t\r\n";

}  // namespace

BasicParser::BasicParser(const std::string& fileName) {
    std::ifstream in(fileName);
    if (!in.is_open())
        throw std::runtime_error("invalid stream specified\n\n");

    std::string section;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line[0] == '[') {
            // Without a closing bracket the rest of the line names the section.
            std::string::size_type close = line.find(']');
            section =
                trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1),
                     kBlanks);
            continue;
        }
        std::string key;
        std::string value;
        std::string::size_type equals = line.find('=');
        if (equals == std::string::npos) {
            key = value = trim(line, kBlanks);
        } else {
            key = trim(line.substr(0, equals), kBlanks);
            value = trim(line.substr(equals + 1), kBlanks);
        }
        m_values.insert_or_assign(section + "/" + key, PolyType(value));
    }
    // A folder opens like a file but cannot be read; neither can a file whose reading fails
    // part way. Its lines are not the file's content.
    if (in.bad())
        throw std::runtime_error("invalid stream specified\n\n");
}

const PolyType& BasicParser::val(const std::string& section, const std::string& key) const {
    auto found = m_values.find(section + "/" + key);
    if (found == m_values.end())
        throw std::runtime_error("\"" + section + "\" or \"" + key + "\" not found\n\n");
    return found->second;
}

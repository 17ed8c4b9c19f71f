// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/files_together.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include "files/pending_output.h"

namespace {

[[noreturn]] void cannotWrite(const std::string& path, const std::string& reason) {
    throw std::runtime_error("cannot write " + path + ": " + reason);
}

}  // namespace

void writeFilesTogether(const std::vector<FileToWrite>& files, const FilesTogetherTexts& texts,
                        const std::string& inputPath) {
    // Turns a step's false result into the exception, whose reason comes from the errno the output
    // recorded first.
    auto check = [&texts](const FileToWrite& file, const PendingOutput& output, bool done) {
        if (done)
            return;
        // No errno: the output is the input itself.
        cannotWrite(file.path, output.error() == 0 ? texts.input : std::strerror(output.error()));
    };
    // Owning pointers keep each output at one address for the pending list, and a throw destroys
    // them, closing their descriptors and removing their hidden temporary files.
    std::vector<std::unique_ptr<PendingOutput>> outputs;
    for (const FileToWrite& file : files) {
        outputs.push_back(std::make_unique<PendingOutput>());
        check(file, *outputs.back(), outputs.back()->open(file.path, inputPath));
    }
    // Otherwise the later file would silently take the earlier one's place.
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Each pair is tried once, and the later path is named: if files 0 and 2 match, the error
        // names files[2].path.
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            if (outputs[i]->sameFileAs(*outputs[j]))
                cannotWrite(files[j].path, texts.sameFile);
        }
    }
    std::vector<PendingOutput*> pending;
    for (std::size_t i = 0; i < files.size(); ++i) {
        check(files[i], *outputs[i], outputs[i]->append(files[i].bytes));
        pending.push_back(outputs[i].get());
    }
    // The failed output is matched back to its file only to name that file's path; check with
    // false always throws.
    if (const PendingOutput* failed = finishTogether(pending)) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (outputs[i].get() == failed)
                check(files[i], *failed, false);
        }
    }
}

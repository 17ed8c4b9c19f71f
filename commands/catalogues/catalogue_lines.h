// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/catalogues/catalogues.h"
#include "commands/report/busy_start.h"
#include "commands/report/command_row.h"
#include "commands/report/error_scope.h"
#include "commands/report/report_text.h"

// The catalogue rows the listings and the Z-related searches show, worked out once for the text
// report and the JSON form.

struct CatalogueLine {
    // Zero-based: the reports number the row one higher.
    std::size_t position;
    const PitchSet* row;
    std::vector<unsigned int> intervalVector;
};

// The catalogue a listing or a Z-related search reads.
CatalogueKind catalogueOf(const CommandInfo& info);

// Every row of the catalogue, in order.
std::vector<CatalogueLine> catalogueLines(CatalogueKind kind);
// The rows whose interval vector is `vector`, in order.
std::vector<CatalogueLine> catalogueLinesWithVector(CatalogueKind kind,
                                                    const std::vector<unsigned int>& vector);

// Counts characters, not bytes, as the prompt's text does: a byte that continues a UTF-8
// sequence adds none.
std::size_t characterCount(const std::string& text);

// The road of a listing: no entry. `body(lines)` writes the outcome.
template <typename Body>
Outcome listingCommand(const CommandInfo& info, const BusyStart& busy, Body&& body) {
    return withinErrorScope([&] {
        announceBusy(busy, info.prompt.busy);
        return body(catalogueLines(catalogueOf(info)));
    });
}

// The road of a Z-related search: the trimmed entry must have the command's number of pitch
// classes in characters (else refused), and its set as many pitch classes (else the command's
// error). `body(text, set, lines)` gets the trimmed entry, its set and the rows found.
template <typename Body>
Outcome zRelatedCommand(const CommandInfo& info, const std::string& entry, const BusyStart& busy,
                        Body&& body) {
    const CatalogueKind kind = catalogueOf(info);
    const std::string text = trimEntry(entry);
    if (characterCount(text) != info.entry.setSize)
        return refusalOf(info);

    return withinErrorScope([&] {
        const PitchSet set(text);
        if (set.cardinality() != info.entry.setSize)
            throw std::runtime_error(info.report.error);
        announceBusy(busy, info.prompt.busy);
        std::vector<unsigned int> wanted;
        set.iv(wanted);
        return body(text, set, catalogueLinesWithVector(kind, wanted));
    });
}

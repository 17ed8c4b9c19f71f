// SPDX-License-Identifier: GPL-3.0-or-later
// A score file written back with a label at every onset: the first byte picks plain or
// compressed output, the rest is the file (MusicXML, an archive or MIDI, as its contents say).
// The annotated score must read back to the same notes and measures and hold the labels at
// their times (tests/support/annotation_round_trip.h).
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "tests/support/annotation_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const AnnotatedForm form =
        data[0] % 2 == 0 ? AnnotatedForm::MusicXml : AnnotatedForm::CompressedMusicXml;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string fault = annotationRoundTripFault(bytes, "fuzz.musicxml", form);
    fuzzCheck(fault.empty(), "the annotated score differs from the score", fault);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "score/time_signature_measures.h"

#include <cstdint>
#include <string>

#include "score/score_problem.h"

std::vector<ScoreMeasure> measuresByTimeSignature(const std::vector<TimeSignature>& signatures,
                                                  const Rational& end) {
    std::vector<ScoreMeasure> measures;
    Rational length(4);
    Rational start;
    std::size_t next = 0;
    while (start < end) {
        while (next < signatures.size() && signatures[next].at <= start)
            length = signatures[next++].length;
        // One signature holds until the next or the end; its measures are counted before they
        // are made, so a file of endless tiny measures is refused at once.
        const bool changes = next < signatures.size() && signatures[next].at < end;
        const Rational stretch = (changes ? signatures[next].at : end) - start;
        const Rational count = stretch / length;
        const std::int64_t whole =
            count.numerator() / count.denominator() + (count.denominator() == 1 ? 0 : 1);
        if (whole > static_cast<std::int64_t>(kMaxScoreMeasures - measures.size()))
            tooManyMeasures();
        for (std::int64_t i = 0; i < whole; ++i) {
            Rational stop = start + length;
            // A signature in the middle of a measure cuts it short.
            if (changes && signatures[next].at < stop)
                stop = signatures[next].at;
            measures.push_back({std::to_string(measures.size() + 1), start, stop});
            start = stop;
        }
    }
    return measures;
}

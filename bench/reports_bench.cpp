// SPDX-License-Identifier: GPL-3.0-or-later
// One benchmark per analysis command, each on its prompt's default entry: the time from the
// entry to the finished report, as the GUI waits for it under the busy indicator.
#include <benchmark/benchmark.h>

#include "dispatch/run_command.h"

namespace {

void BM_Report(benchmark::State& state, CommandId id) {
    const std::string entry = commandInfo(id).prompt.defaultValue;
    // The first run builds the shared catalogues; the figures are for the runs after it.
    benchmark::DoNotOptimize(runCommand(id, entry));
    for (auto _ : state) {
        Outcome outcome = runCommand(id, entry);
        benchmark::DoNotOptimize(outcome.text.data());
    }
}

BENCHMARK_CAPTURE(BM_Report, EnterSet, CommandId::EnterSet);
BENCHMARK_CAPTURE(BM_Report, ListOfTrichords, CommandId::ListOfTrichords);
BENCHMARK_CAPTURE(BM_Report, ListOfTetrachords, CommandId::ListOfTetrachords);
BENCHMARK_CAPTURE(BM_Report, ListOfHexachords, CommandId::ListOfHexachords);
BENCHMARK_CAPTURE(BM_Report, ZRelatedTrichords, CommandId::ZRelatedTrichords);
BENCHMARK_CAPTURE(BM_Report, ZRelatedTetrachords, CommandId::ZRelatedTetrachords);
BENCHMARK_CAPTURE(BM_Report, ZRelatedHexachords, CommandId::ZRelatedHexachords);
BENCHMARK_CAPTURE(BM_Report, CommonTones, CommandId::CommonTones);
BENCHMARK_CAPTURE(BM_Report, GeneratedHexachords, CommandId::GeneratedHexachords);
BENCHMARK_CAPTURE(BM_Report, TrichordalGenerators, CommandId::TrichordalGenerators);
BENCHMARK_CAPTURE(BM_Report, TrichordalMosaic, CommandId::TrichordalMosaic);
BENCHMARK_CAPTURE(BM_Report, TetrachordalMosaic, CommandId::TetrachordalMosaic);
BENCHMARK_CAPTURE(BM_Report, HexachordalMosaic, CommandId::HexachordalMosaic);
BENCHMARK_CAPTURE(BM_Report, TriangularRelationship, CommandId::TriangularRelationship);
BENCHMARK_CAPTURE(BM_Report, GroupPermutations, CommandId::GroupPermutations);

}  // namespace

/*
 * Times the keyboard path without a face: single presses and releases through the decoder, then a
 * typed program that the run timer's action steps until bPrgRun drops. Both benchmarks work on the
 * global Calculator state, so each begins with freshCalculator, and whatever one iteration leaves
 * there carries into the next.
 */
#include <benchmark/benchmark.h>

#include "bench_state.h"

#include <array>
#include <string>

#include "../tests/core/key_helper.h"
#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/program_run.h"
#include "engine/settings_vars.h"

namespace {

void freshCalculator()
{
    Global_Variables::installNullInterfaces();
    resetCalculator();
}

}  // namespace

// One key press and release, averaged over a typical mix of entry and operation keys.
static void BM_KeyPressAndRelease(benchmark::State& state)
{
    freshCalculator();
    const std::array<int, 8> sequence = {KeyHelper::keyIndex("1"),     KeyHelper::keyIndex("2"),
                                         KeyHelper::keyIndex("ENTER"), KeyHelper::keyIndex("3"),
                                         KeyHelper::keyIndex("+"),     KeyHelper::keyIndex("x<>y"),
                                         KeyHelper::keyIndex("STO"),   KeyHelper::keyIndex("4")};
    // Each iteration sends one key and wraps after the eighth (7 + 1 gives 0), so the reported
    // time is a mean over the mix.
    std::size_t next = 0;
    for (auto _ : state) {
        Decoder::kbdDown(sequence[next]);
        Decoder::kbdUp(sequence[next]);
        next = (next + 1) % sequence.size();
    }
    benchmark::DoNotOptimize(Calculator::Stk);
}
BENCHMARK(BM_KeyPressAndRelease)->Repetitions(5)->ReportAggregatesOnly(true);

// A 100-step program typed through the keys, then run by the run timer to its end.
static void BM_ProgramRun100Steps(benchmark::State& state)
{
    freshCalculator();
    // The first f P/R opens program mode and the last closes it; 50 pairs of 1 and + between them
    // make the 100 steps.
    std::string program = "f P/R";
    for (int pair = 0; pair < 50; ++pair)
        program += " 1 +";
    keys(program + " f P/R");
    for (auto _ : state) {
        Calculator::Stk[1] = 0;
        keys("R/S");
        while (Calculator::bPrgRun)
            ProgramRun::RSTimer_Action();
        ProgramRun::RSTimer_Action();
    }
    // X starts each run at 0 and gains 1 per pair, so a full run leaves exactly 50; only the last
    // run is checked.
    if (Calculator::Stk[1] != 50)
        state.SkipWithError("the program did not run to its end");
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ProgramRun100Steps);

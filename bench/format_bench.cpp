/*
 * Times number formatting two ways: Display called directly under each of four fixMode settings,
 * and DisplayX working from the stack's X register. Both cycle through the same eight values, so a
 * reported time is an average over them.
 */
#include <benchmark/benchmark.h>

#include "bench_state.h"

#include <array>

#include "engine/calculator.h"
#include "engine/display_line.h"
#include "engine/global_methods.h"
#include "engine/settings_vars.h"

namespace {

// Everyday values of every kind: integers, fractions, large, small and negative.
constexpr std::array kValues = {1234.5, 2.0 / 3.0, -0.00012345, 123456789.123,
                                1e-7,   42.0,      -98765.4321, 9.995};

void displayIn(benchmark::State& state, const char* mode)
{
    resetCalculator();
    // Set after the reset, since restoring the default settings could overwrite the mode.
    Settings_Vars::fixMode = mode;
    std::size_t i = 0;
    for (auto _ : state) {
        // The index grows without limit and the remainder wraps it: call nine has i = 8 and takes
        // kValues[0] again.
        benchmark::DoNotOptimize(Global_Methods::Display(kValues[i++ % kValues.size()]));
    }
}

void BM_DisplayFIX(benchmark::State& state) { displayIn(state, "FIX"); }
void BM_DisplaySCI(benchmark::State& state) { displayIn(state, "SCI"); }
void BM_DisplayENG(benchmark::State& state) { displayIn(state, "ENG"); }
void BM_DisplayALL(benchmark::State& state) { displayIn(state, "ALL"); }

void BM_DisplayX(benchmark::State& state)
{
    // No mode is chosen here, so DisplayX is timed under the default settings.
    resetCalculator();
    std::size_t i = 0;
    for (auto _ : state) {
        Calculator::Stk[1] = kValues[i++ % kValues.size()];
        Calculator::DisplayX();
        benchmark::DoNotOptimize(Calculator::dspLine);
    }
}

}  // namespace

BENCHMARK(BM_DisplayFIX);
BENCHMARK(BM_DisplaySCI);
BENCHMARK(BM_DisplayENG);
BENCHMARK(BM_DisplayALL);
BENCHMARK(BM_DisplayX);

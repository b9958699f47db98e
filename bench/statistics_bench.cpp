/*
 * Times batches of 10,000 Key49 calls, putting each pair straight into the stack instead of
 * decoding key presses, and reports the throughput per pair.
 */
#include <benchmark/benchmark.h>

#include "bench_state.h"

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "operations/statistics_keys.h"

// Σ+ over 10,000 data pairs, each keyed as y ENTER x Σ+ would leave it.
static void BM_SigmaPlusTenThousandPoints(benchmark::State& state)
{
    constexpr int kPoints = 10000;
    resetCalculator();
    for (auto _ : state) {
        // Each batch starts its sums afresh, at the price of one InitMemory in the measured time.
        Calculator::InitMemory();
        for (int i = 0; i < kPoints; ++i) {
            Calculator::Stk[1] = i * 0.5;
            Calculator::Stk[2] = 3.0 * i + 1.0;
            Calculator::LastFn = "36";
            Calculator::Key49();
        }
        benchmark::DoNotOptimize(Calculator::StoReg[6]);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_SigmaPlusTenThousandPoints)->Unit(benchmark::kMillisecond);

// Opening the settings window: building its controls and the editor, both open events.
#include <benchmark/benchmark.h>

#include "engine/global_variables.h"
#include "face/calc_container.h"
#include "gui_bench.h"
#include "settings_dialog/settings_window.h"

static void BM_OpenSettingsWindow(benchmark::State& state)
{
    // The window is built with the real calculator face in objCalc, set once before the loop.
    GuiBench::resetState();
    Global_Variables::objCalc = CalcContainer::getInstance();
    for (auto _ : state) {
        SettingsWindow* window = SettingsWindow::instance();
        benchmark::DoNotOptimize(window);
        // The delete runs with the clock stopped, so the time covers the opening alone; it also
        // makes the next iteration build its window anew.
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    Global_Variables::installNullInterfaces();
}
BENCHMARK(BM_OpenSettingsWindow)->Unit(benchmark::kMillisecond);

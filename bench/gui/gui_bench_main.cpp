// The GUI benchmarks need one QApplication, made before any widget and outliving
// every widget the benchmarks keep.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

#include "../bench_state.h"
#include "gui_bench.h"
#include "shell/gui_state.h"

namespace {
std::vector<std::function<void()>>& releases()
{
    // Built on first use, so a hook can be registered at any time, even during static
    // initialization.
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void GuiBench::releaseBeforeQuit(std::function<void()> release) { releases().push_back(std::move(release)); }

void GuiBench::resetState()
{
    resetCalculator();
    GuiState::resetProcessState();
}

int main(int argc, char** argv)
{
    // Qt picks its platform while QApplication is constructed, so the default must be in place
    // before that; a value already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    while (!releases().empty()) {
        // Moved out and popped before the call, so a hook may register another without disturbing
        // the one running; the new one runs next.
        const std::function<void()> release = std::move(releases().back());
        releases().pop_back();
        release();
    }
    return 0;
}

// The shell's costs: a cold start of the real calculator against a bare Qt widget
// linked to Qt Widgets alone, each in its own child process, a layout of the
// window with both panels, and the first f and g presses after a start.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "decoder/key_codes.h"
#include "engine/global_variables.h"
#include "face/calc_container.h"
#include "gui/global_variables_gui.h"
#include "gui_bench.h"
#include "shell/app.h"

extern char** environ;

namespace {

struct Run {
    double seconds = 0;
    double peakMiB = 0;
    bool ok = false;
};

// The peak the probe reports of itself on standard output ("peak_kib <n>").
double reportedPeakMiB(int output)
{
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(output, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    const std::size_t at = text.rfind("peak_kib ");
    return at == std::string::npos ? 0 : std::stod(text.substr(at + 9)) / 1024.0;
}

// Runs a probe once, offscreen, with its per-user folders in the given home.
Run runProbe(const std::string& probe, const char* mode, const QString& home)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_", 0) != 0 &&
            entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    const std::string h = home.toStdString();
    env.push_back("HOME=" + h);
    env.push_back("XDG_DATA_HOME=" + h + "/.local/share");
    env.push_back("XDG_CONFIG_HOME=" + h + "/.config");
    env.push_back("XDG_CACHE_HOME=" + h + "/.cache");
    env.push_back("XDG_RUNTIME_DIR=" + h + "/runtime");
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = probe;
    std::string arg = mode;
    char* argv[] = {path.data(), arg.empty() ? nullptr : arg.data(), nullptr};

    Run run;
    int output[2];
    if (pipe(output) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        return run;
    }
    const double peak = reportedPeakMiB(output[0]);
    close(output[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    run.peakMiB = peak;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && peak > 0;
    return run;
}

void BM_ColdStart(benchmark::State& state)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const std::string probe = (folder + "/q7x_shell_probe").toStdString();
    const std::string anchor = (folder + "/q7x_bare_probe").toStdString();
    QTemporaryDir home;
    for (const char* sub : {".local/share", ".config", ".cache", "runtime"})
        QDir(home.path()).mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(home.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    double app = 0;
    double bare = 0;
    double peak = 0;
    double barePeak = 0;
    for (auto _ : state) {
        const Run b = runProbe(anchor, "", home.path());
        const Run a = runProbe(probe, "app", home.path());
        if (!a.ok || !b.ok) {
            state.SkipWithError("the probe did not start and quit cleanly");
            return;
        }
        state.SetIterationTime(a.seconds);
        app += a.seconds;
        bare += b.seconds;
        peak = std::max(peak, a.peakMiB);
        barePeak = std::max(barePeak, b.peakMiB);
    }
    state.counters["bare_ms"] = benchmark::Counter(bare * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = app / bare;
    state.counters["peak_rss_MiB"] = peak;
    state.counters["bare_peak_rss_MiB"] = barePeak;
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_UpdateLayoutBothPanels(benchmark::State& state)
{
    static std::unique_ptr<AppShell> shell;
    static QTemporaryDir data;  // the start makes its per-user folder here, not in the user's
    if (!shell) {
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        GuiBench::resetState();
        shell = std::make_unique<AppShell>();
        shell->Event_Open();
        GuiBench::releaseBeforeQuit([] { shell.reset(); });
    }
    Global_Variables::bWinTape = true;
    Global_Variables::bWinMem = true;
    const double scales[] = {0.3, 0.5, 0.4};
    std::size_t i = 0;
    for (auto _ : state) {
        Global_Variables::scrScale = scales[i++ % 3];
        shell->mainWindow()->UpdateLayout();
    }
}
BENCHMARK(BM_UpdateLayoutBothPanels)->Unit(benchmark::kMicrosecond);

// Runs the event loop for a while, as the time a user takes before a key.
void idle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

// A press and release of the key with this code, through to the repainted face.
double pressSeconds(int code)
{
    CalcContainer* face = CalcContainer::getInstance();
    const int index = Decoder::keyIndexOf(code);
    const auto begin = std::chrono::steady_clock::now();
    face->kbdDown(index);
    face->kbdUp(index);
    QApplication::processEvents();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The first f and the first g of a run light keyboards no earlier key has shown. Each
// iteration starts anew, pauses as a user does, warms the sounds and the display
// with a digit and CLx, then times f and g.
void BM_FirstShiftPresses(benchmark::State& state)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    double f = 0;
    double g = 0;
    for (auto _ : state) {
        GuiBench::resetState();
        auto shell = std::make_unique<AppShell>();
        shell->Event_Open();
        idle(300);
        pressSeconds(5);
        pressSeconds(35);
        const double fSeconds = pressSeconds(42);
        const double gSeconds = pressSeconds(43);
        state.SetIterationTime(fSeconds + gSeconds);
        f += fSeconds;
        g += gSeconds;
        shell.reset();
        Global_Variables::installNullInterfaces();
    }
    state.counters["f_ms"] = benchmark::Counter(f * 1000, benchmark::Counter::kAvgIterations);
    state.counters["g_ms"] = benchmark::Counter(g * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstShiftPresses)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

// The face's hot paths: a key click through to the repainted display, a paint of
// the whole face at the three usual scales, and a fast program run.
#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/program_exec.h"
#include "engine/settings_vars.h"
#include "face/calc_container.h"
#include "gui/global_variables_gui.h"
#include "gui_bench.h"

namespace {

std::unique_ptr<CalcContainer> shownFace(double scale)
{
    GuiBench::resetState();
    Global_Variables::scrScale = scale;
    auto face = std::make_unique<CalcContainer>();
    Global_Variables::objCalc = face.get();
    face->resize(static_cast<int>(std::trunc(2400 * scale)), static_cast<int>(std::trunc(1400 * scale)));
    face->UpdateLayout();
    face->show();
    face->Event_Open();
    face->UpdateDisplay();
    QApplication::processEvents();
    return face;
}

void clickKey(KbdKeyMaster* key)
{
    const QPointF at(key->width() / 2.0, key->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, key->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(key, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, key->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        {});
    QApplication::sendEvent(key, &release);
}

// A digit and CLx in turn, so the entry never fills up.
void BM_FaceClickToDisplay(benchmark::State& state)
{
    const auto face = shownFace(static_cast<double>(state.range(0)) / 10);
    KbdKeyMaster* digit = face->Key(5);
    KbdKeyMaster* clear = face->Key(29);
    bool useDigit = true;
    for (auto _ : state) {
        clickKey(useDigit ? digit : clear);
        useDigit = !useDigit;
    }
    Global_Variables::installNullInterfaces();
}
BENCHMARK(BM_FaceClickToDisplay)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_FacePaint(benchmark::State& state)
{
    const auto face = shownFace(static_cast<double>(state.range(0)) / 10);
    face->repaint();  // scaled copies made once per size
    for (auto _ : state)
        face->repaint();
    Global_Variables::installNullInterfaces();
}
BENCHMARK(BM_FacePaint)->Arg(3)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

// Notes how long each event posted from another thread waited for the GUI thread.
class WaitProbe : public QObject {
public:
    static constexpr QEvent::Type kType = QEvent::User;
    struct Posted : QEvent {
        explicit Posted(std::chrono::steady_clock::time_point at) : QEvent(kType), postedAt(at) {}
        std::chrono::steady_clock::time_point postedAt;
    };
    std::vector<double> waitsMs;
    bool event(QEvent* e) override
    {
        if (e->type() != kType)
            return QObject::event(e);
        const auto waited = std::chrono::steady_clock::now() - static_cast<Posted*>(e)->postedAt;
        waitsMs.push_back(std::chrono::duration<double, std::milli>(waited).count());
        return true;
    }
};

// A looping program (1 STO + 1 GTO 001) run fast on the face's own timers for half a
// second from its first tick: steps per second, and how long an event that arrives
// meanwhile waits.
void BM_FaceFastRun(benchmark::State& state)
{
    const auto face = shownFace(0.3);
    Settings_Vars::bFast = true;
    Calculator::PrgLst[1] = "1";
    Calculator::PrgLst[2] = "44|40|1";
    Calculator::PrgLst[3] = "43|33|001";
    WaitProbe probe;
    double steps = 0;
    double seconds = 0;
    for (auto _ : state) {
        Calculator::StoReg[1] = 0;
        Calculator::prgLine = 0;
        Calculator::Key31();
        // Counted from the first tick, which comes a period after R/S.
        while (Calculator::StoReg[1] == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double roundsBefore = Calculator::StoReg[1];
        const auto start = std::chrono::steady_clock::now();
        std::thread poster([&probe] {
            std::mt19937 random(7);
            for (int n = 0; n < 40; ++n) {
                std::this_thread::sleep_for(std::chrono::microseconds(5000 + random() % 6000));
                QCoreApplication::postEvent(&probe, new WaitProbe::Posted(std::chrono::steady_clock::now()));
            }
        });
        QEventLoop loop;
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec();
        poster.join();
        const std::chrono::duration<double> ran = std::chrono::steady_clock::now() - start;
        Calculator::bPrgRun = false;  // as a key press does
        while (face->RSTimer()->isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        steps += 3 * (Calculator::StoReg[1] - roundsBefore);
        seconds += ran.count();
        state.SetIterationTime(ran.count());
    }
    std::sort(probe.waitsMs.begin(), probe.waitsMs.end());
    state.counters["steps_per_s"] = steps / seconds;
    state.counters["wait_mean_ms"] = std::accumulate(probe.waitsMs.begin(), probe.waitsMs.end(), 0.0) /
                                     static_cast<double>(probe.waitsMs.size());
    state.counters["wait_max_ms"] = probe.waitsMs.back();
    Global_Variables::installNullInterfaces();
}
BENCHMARK(BM_FaceFastRun)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

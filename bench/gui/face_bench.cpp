// The face's hot paths: a key click through to the repainted display, and a paint
// of the whole face at the three usual scales.
#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

#include "engine/global_variables.h"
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

}  // namespace

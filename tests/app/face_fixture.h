// The real face alone, shown offscreen at the main window's size rule, with the
// state reset and recording fakes for every other part.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <cmath>
#include <memory>

#include "core/core_fixture.h"
#include "face/calc_container.h"
#include "gui/assets.h"
#include "gui/global_variables_gui.h"

class FaceTest : public CoreTest {
protected:
    std::unique_ptr<CalcContainer> calc;

    void SetUp() override
    {
        CoreTest::SetUp();
        Assets::searchFolders() = {QCoreApplication::applicationDirPath() + "/Resources"};
        Assets::resetCache();
        Global_Variables::bWinMem = false;
        Global_Variables::colorDsp = QColor(210, 230, 180);
        showFace(0.3);
    }

    void TearDown() override
    {
        calc.reset();
        CoreTest::TearDown();
    }

    // A new face at a scale, sized as the main window sizes it, opened and renewed.
    void showFace(double scale)
    {
        calc.reset();
        Global_Variables::scrScale = scale;
        calc = std::make_unique<CalcContainer>();
        Global_Variables::objCalc = calc.get();
        calc->resize(static_cast<int>(std::trunc(std::max(600.0, 2400 * scale))),
                     static_cast<int>(std::trunc(std::max(340.0, 1400 * scale))));
        calc->UpdateLayout();
        calc->show();
        calc->Event_Open();
        calc->UpdateDisplay();
        QCoreApplication::processEvents();
    }

    // Clicks a key as the user does, by its key index.
    void click(int keyIndex) { QTest::mouseClick(calc->Key(keyIndex), Qt::LeftButton); }

    QImage grabFace() const { return calc->grab().toImage(); }
};

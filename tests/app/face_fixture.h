// The real face alone, shown offscreen at the main window's size rule, with the
// state reset and recording fakes for every other part.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>

#include "core/key_helper.h"
#include "face/calc_container.h"
#include "gui/assets.h"
#include "gui/global_variables_gui.h"
#include "gui_fixture.h"

// The real face, also keeping every display text it is asked to draw.
class RecordingCalc : public CalcContainer {
public:
    std::vector<std::string> drawn;
    void DspNumber(const std::string& text) override
    {
        drawn.push_back(text);
        CalcContainer::DspNumber(text);
    }
};

class FaceTest : public GuiTest {
protected:
    std::unique_ptr<RecordingCalc> calc;

    void SetUp() override
    {
        GuiTest::SetUp();
        Assets::searchFolders() = {QCoreApplication::applicationDirPath() + "/Resources"};
        Global_Variables::colorDsp = QColor(210, 230, 180);
        showFace(0.3);
    }

    void TearDown() override
    {
        calc.reset();
        GuiTest::TearDown();
    }

    // A new face at a scale, sized as the main window sizes it, opened and renewed.
    void showFace(double scale)
    {
        calc.reset();
        Global_Variables::scrScale = scale;
        calc = std::make_unique<RecordingCalc>();
        Global_Variables::objCalc = calc.get();
        calc->resize(static_cast<int>(std::trunc(std::max(600.0, 2400 * scale))),
                     static_cast<int>(std::trunc(std::max(340.0, 1400 * scale))));
        calc->UpdateLayout();
        calc->show();
        calc->Event_Open();
        calc->UpdateDisplay();
        QCoreApplication::processEvents();
    }

    // A calculator just switched on: default settings, cleared memory, nothing pending.
    void resetCalculator()
    {
        Settings_Vars::InitSettings();
        Calculator::InitMemory();
        Calculator::LastFn.clear();
        Calculator::lblSeq.clear();
        Calculator::Fin->Begin = false;
        Calculator::Fin->Odd = false;
        Global_Variables::bOFF = false;
        Calculator::EndOfEditing();
        calc->UpdateDisplay();
        calc->drawn.clear();
        sound.played.clear();
    }

    // Presses the display with a button and, once its menu shows, chooses the item of
    // that text, or dismisses the menu for an empty text.
    void useDisplayMenu(const QString& item, Qt::MouseButton button = Qt::LeftButton)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            shown = true;
            for (QAction* action : menu->actions())
                if (!item.isEmpty() && action->text() == item) {
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            menu->close();
        });
        QTest::mouseClick(calc->Display(), button);
        EXPECT_TRUE(shown) << "no menu appeared";
    }

    // Clicks a key as the user does, by its key index.
    void click(int keyIndex) { QTest::mouseClick(calc->Key(keyIndex), Qt::LeftButton); }

    // Clicks a keystroke text on the face: "360 n 0.5 i" (numbers digit by digit).
    void clickKeys(std::string_view text)
    {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find(' ', start);
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view token = text.substr(start, end - start);
            if (!token.empty() && token.find_first_not_of("0123456789.") == std::string_view::npos)
                for (const char& c : token)
                    click(KeyHelper::keyIndex(std::string_view(&c, 1)));
            else if (!token.empty())
                click(KeyHelper::keyIndex(token));
            start = end + 1;
        }
    }

    // A point of the face in design units, in the face's own pixels.
    static QPoint designPoint(int x, int y)
    {
        const double s = Global_Variables::scrScale;
        return {static_cast<int>(x * s), static_cast<int>(y * s)};
    }

    QImage grabFace() const { return calc->grab().toImage(); }
};

// The whole application as a user meets it: the real shell started with its
// per-user files in the temporary HOME, clicks on the face, keys on the key field,
// menus through their actions, and a quit followed by a new start.
#pragma once

#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <cmath>
#include <string>
#include <vector>

#include "core/key_helper.h"
#include "decoder/decoder.h"
#include "engine/calculator.h"
#include "face/calc_container.h"
#include "memfiles/file_actions.h"
#include "memfiles/wfile_data.h"
#include "panels/memory_container.h"
#include "panels/memory_list.h"
#include "panels/tape_container.h"
#include "panels/tool_button.h"
#include "settings_dialog/settings_window.h"
#include "shell_fixture.h"

class IntegrationTest : public ShellTest {
protected:
    void TearDown() override
    {
        delete SettingsWindow::instance();
        delete WFileData::instance();
        if (shell && window() && window()->isVisible())
            window()->close();
        QApplication::processEvents();
        ShellTest::TearDown();
    }

    static CalcContainer* face() { return CalcContainer::getInstance(); }
    static TapeContainer* tape() { return TapeContainer::getInstance(); }
    static MemoryContainer* memoryPanel() { return MemoryContainer::getInstance(); }

    // Quits through File > Exit, forgets everything a process would forget, and
    // starts again from the per-user files.
    void restart()
    {
        choose("mFileQuit");
        QApplication::processEvents();
        ASSERT_FALSE(window()->isVisible());
        shell.reset();
        resetState();
        GuiState::resetProcessState();
        start();
    }

    static QColor decoderColor(int brightness)
    {
        const Decoder::Rgb rgb = Decoder::displayColor(brightness);
        return {rgb.red, rgb.green, rgb.blue};
    }

    static std::string shown() { return QString::fromStdString(Calculator::dspLine).trimmed().toStdString(); }

    // Clicks a keystroke text on the face's keys: "360 n 0.5 i" (numbers digit by digit).
    static void clickKeys(std::string_view text)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find(' ', start);
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view token = text.substr(start, end - start);
            if (KeyHelper::isNumber(token))
                for (const char& c : token)
                    clickKey(std::string_view(&c, 1));
            else if (!token.empty())
                clickKey(token);
            start = end + 1;
        }
    }
    static void clickKey(std::string_view label)
    {
        QTest::mouseClick(face()->Key(KeyHelper::keyIndex(label)), Qt::LeftButton);
    }

    static std::vector<TapeLine> tapeRows() { return tape()->tape().rowList(); }

    // The run is over once the run timer has carried out the stop.
    static bool waitForRunEnd(int ms = 5000)
    {
        return QTest::qWaitFor([] { return !Calculator::bPrgRun && !face()->RSTimer()->isActive(); }, ms);
    }

    // Picks a row of a settings list as a user does: the list focused, arrow keys.
    static void pickRow(QComboBox* list, int row)
    {
        list->setFocus(Qt::TabFocusReason);
        while (list->currentIndex() < row)
            QTest::keyClick(list, Qt::Key_Down);
        while (list->currentIndex() > row)
            QTest::keyClick(list, Qt::Key_Up);
    }

    // Opens a widget's popup menu by a click and chooses the item of that text.
    static bool choosePopupItem(QWidget* target, QPoint at, const QString& itemText)
    {
        bool chosen = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* action : menu->actions())
                if (action->text() == itemText) {
                    chosen = true;
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    return;
                }
            menu->close();
        });
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        return chosen;
    }

    void saveRender(const QString& name)
    {
        QApplication::processEvents();
        const QImage image = window()->grab().toImage();
        ASSERT_FALSE(image.isNull());
        image.save(QCoreApplication::applicationDirPath() + "/../" + name);
    }
};

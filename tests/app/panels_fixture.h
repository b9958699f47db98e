// The panels' test fixture: the real tape and memory panels installed over the core
// fixture's fakes, the per-user folder in a temporary folder, a recording host, and
// test pictures for the tool buttons.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "gui/assets.h"
#include "gui/global_variables_gui.h"
#include "gui_fixture.h"
#include "panels/memory_container.h"
#include "panels/panel_host.h"
#include "panels/tape_container.h"

inline void PrintTo(const TapeLine& row, std::ostream* out)
{
    *out << "{\"" << row.keys.toStdString() << "\", \"" << row.text.toStdString() << "\"}";
}

class RecordingHost : public IPanelHost {
public:
    int focusCalls = 0;
    int loads = 0;
    std::vector<MemoryGroups> exports;
    void focusKeyInput() override { ++focusCalls; }
    void memoryLoad() override { ++loads; }
    void showExport(const MemoryGroups& groups) override { exports.push_back(groups); }
};

// Renews the memory panel at the end of each display update, as the face does.
class RefreshingFace : public RecordingFace {
public:
    void UpdateDisplay() override
    {
        RecordingFace::UpdateDisplay();
        if (!Global_Variables::bOFF && Global_Variables::bWinMem)
            Global_Variables::objMem->refresh();
    }
};

// A 60 x 60 picture whose three 20-pixel slices are red, green and blue.
inline QImage slicedPicture(QColor left = Qt::red, QColor middle = Qt::green, QColor right = Qt::blue)
{
    QImage image(60, 60, QImage::Format_ARGB32);
    QPainter p(&image);
    p.fillRect(0, 0, 20, 60, left);
    p.fillRect(20, 0, 20, 60, middle);
    p.fillRect(40, 0, 20, 60, right);
    return image;
}

class PanelTest : public GuiTest {
protected:
    QTemporaryDir folder;
    RecordingHost host;
    RefreshingFace refreshingFace;
    std::unique_ptr<TapeContainer> paperTape;
    std::unique_ptr<MemoryContainer> memory;

    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        Global_Variables::AppFolder = folder.path() + "/";
        Global_Variables::bWinMem = true;
        Global_Variables::objCalc = &refreshingFace;
        PanelHost::obj = &host;
        slicedPicture(QColor(20, 20, 20), QColor(40, 40, 40), QColor(20, 20, 20))
            .save(folder.filePath("buBlack.png"));
        slicedPicture(QColor(0, 120, 0), QColor(0, 160, 0), QColor(0, 120, 0))
            .save(folder.filePath("buGreen.png"));
        Assets::searchFolders() = QStringList{folder.path()};
        QApplication::clipboard()->clear();

        paperTape = std::make_unique<TapeContainer>();
        memory = std::make_unique<MemoryContainer>();
        Global_Variables::objTape = paperTape.get();
        Global_Variables::objMem = memory.get();
    }

    void TearDown() override
    {
        memory.reset();
        paperTape.reset();
        Global_Variables::bWinMem = false;
        GuiTest::TearDown();
    }

    QString tapeFile() const { return folder.filePath("PaperData.txt"); }

    std::vector<TapeLine> tapeRows() const { return paperTape->tape().rowList(); }

    // The sounds played so far, by number.
    std::vector<int> sounds() const
    {
        std::vector<int> numbers;
        for (auto [number, volume] : sound.played)
            numbers.push_back(number);
        return numbers;
    }
};

// Drives the next popup menu as a user does: clicks the item with this caption, or
// presses Escape when the caption is empty. The menu's captions are kept.
class MenuDriver {
public:
    QStringList seen;
    bool opened = false;
    std::function<void()> beforeChoice;  // runs while the menu is open

    void choose(const QString& caption)
    {
        QTimer::singleShot(0, [this, caption] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            opened = true;
            seen.clear();
            QAction* target = nullptr;
            for (QAction* action : menu->actions()) {
                seen << (action->isSeparator() ? QStringLiteral("-") : action->text());
                if (action->text() == caption)
                    target = action;
            }
            if (beforeChoice)
                beforeChoice();
            if (caption.isEmpty() || !target) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(target).center());
        });
    }
};

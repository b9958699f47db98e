// The settings window opened from the calculator's own keys while both panels show,
// and the memory panel's menus reaching the memory files.
#include "integration_fixture.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryDir>

#include "decoder/decoder.h"
#include "locale_guard.h"
#include "memfiles_fixture.h"
#include "settings_dialog/settings_window.h"

namespace {
// The colour a list paints behind the value cell of a row.
QColor cellColour(MemoryList* list, int row)
{
    const QRect cell = list->visualRect(list->model()->index(row, 1));
    return list->viewport()->grab().toImage().pixelColor(cell.left() + 3, cell.center().y());
}
}  // namespace

class IntegrationPanels : public IntegrationTest {
protected:
    // Starts with the real platform requests left in place (settings, quit).
    void startWithRequests()
    {
        shell = std::make_unique<AppShell>();
        shell->Event_Open();
        Global_Variables::objSound = &sound;
        Global_Variables::objSpeech = &speech;
        Global_Variables::objDialogs = &dialogs;
        QApplication::processEvents();
    }
};

// g ON opens the settings window over both panels; brightness and digits show on
// the face and both panels at once; "Defaults" keeps the panels; ON set to quit
// then quits from the keyboard, and the next start keeps that.
TEST_F(IntegrationPanels, SettingsFromTheKeysWithBothPanelsShown)
{
    startWithRequests();
    choose("mViewTape");
    choose("mViewMem");
    QTest::mouseClick(tape()->buTrace(), Qt::LeftButton);
    typeText("12");
    QTest::keyClick(keyField(), Qt::Key_Return);
    typeText("3+");
    ASSERT_EQ(Calculator::Stk[1], 15);

    typeText("gq");  // g ON
    QApplication::processEvents();
    SettingsWindow* settings = SettingsWindow::instance();
    ASSERT_TRUE(settings->isVisible());
    pickRow(settings->ppDspBrght, 0);
    EXPECT_EQ(Global_Variables::colorDsp, decoderColor(1));
    EXPECT_EQ(cellColour(memoryPanel()->lbStk(), 3), decoderColor(1));
    EXPECT_EQ(cellColour(memoryPanel()->lbReg(), 0), decoderColor(1));
    const QRect row = tape()->lbList()->visualRect(tape()->lbList()->model()->index(0, 1));
    EXPECT_EQ(tape()->lbList()->viewport()->grab().toImage().pixelColor(row.left() + 3, row.center().y()),
              decoderColor(1));

    const int narrow = face()->Display()->width();
    pickRow(settings->ppNdigits, 6);
    EXPECT_EQ(Settings_Vars::nDigits, 16);
    EXPECT_GT(face()->Display()->width(), narrow);
    EXPECT_EQ(shown(), "15.00");
    saveRender(QStringLiteral("integration_digits16.png"));

    QTest::mouseClick(settings->buDefault, Qt::LeftButton);
    EXPECT_EQ(Settings_Vars::nDigits, 10);
    EXPECT_EQ(Global_Variables::colorDsp, decoderColor(9));
    EXPECT_EQ(face()->Display()->width(), narrow);
    EXPECT_TRUE(Global_Variables::bWinTape && Global_Variables::bWinMem) << "the panels stay";
    EXPECT_TRUE(tape()->isVisible() && memoryPanel()->isVisible());
    shell->Event_EnableMenuItems();
    EXPECT_TRUE(item("mViewTape")->isChecked() && item("mViewMem")->isChecked());
    EXPECT_EQ(cellColour(memoryPanel()->lbStk(), 3), decoderColor(9));

    pickRow(settings->ppOnKey, 1);
    EXPECT_TRUE(Settings_Vars::bOnKeyQuit);
    QTest::keyClick(settings, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(SettingsWindow::instance() != settings || !settings->isVisible());
    delete SettingsWindow::instance();
    window()->activateWindow();
    QApplication::processEvents();
    typeText("5");
    EXPECT_EQ(shown(), "5.");
    typeText("f-f-f-");  // dimmer from the keys: the panels follow too
    EXPECT_EQ(Settings_Vars::iDspBrth, 6);
    EXPECT_EQ(Global_Variables::colorDsp, decoderColor(6));
    EXPECT_EQ(cellColour(memoryPanel()->lbStk(), 3), decoderColor(6));
    EXPECT_EQ(face()->Display()->grab().toImage().pixelColor(3, 3), decoderColor(6));

    typeText("q");  // ON now quits
    QApplication::processEvents();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_TRUE(QJsonDocument::fromJson(readUserFile("Settings.txt")).object().value("ONKEY").toBool());
    shell.reset();
    Settings_Vars::InitSettings();
    Calculator::InitMemory();
    start();
    EXPECT_TRUE(Settings_Vars::bOnKeyQuit);
    EXPECT_EQ(Settings_Vars::iDspBrth, 6);
    EXPECT_TRUE(Global_Variables::bWinTape && Global_Variables::bWinMem);
    EXPECT_EQ(Calculator::Stk[1], 5) << "the entry was ended by the quit";
}

// The memory panel's menus: Save File... on a register opens the export with the
// registers ticked, Load File... reads a file back, and both end at the key field.
TEST_F(IntegrationPanels, TheMemoryPanelsMenusReachTheMemoryFiles)
{
    RecordingChooser chooser;
    File_Actions::setChooser(&chooser);
    QTemporaryDir folder;
    chooser.saveAnswer = folder.filePath(QStringLiteral("Regs.q7x"));
    start();
    choose("mViewMem");
    typeText("7s3");  // STO 3
    MemoryList* regs = memoryPanel()->lbReg();
    const QPoint row3 = regs->visualRect(regs->model()->index(3, 1)).center();
    ASSERT_TRUE(choosePopupItem(regs->viewport(), row3, QStringLiteral("Save File...")));
    WFileData* dialog = WFileData::instance();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_TRUE(dialog->cbRegs->isChecked());
    EXPECT_FALSE(dialog->cbStk->isChecked() || dialog->cbFin->isChecked() || dialog->cbPrgm->isChecked() ||
                 dialog->cbPref->isChecked());
    QTest::mouseClick(dialog->buOk, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QFile::exists(*chooser.saveAnswer));

    typeText("0s3");
    EXPECT_EQ(Calculator::StoReg[3], 0);
    chooser.openAnswer = chooser.saveAnswer;
    const QPoint row5 = regs->visualRect(regs->model()->index(5, 1)).center();
    ASSERT_TRUE(choosePopupItem(regs->viewport(), row5, QStringLiteral("Load File...")));
    EXPECT_EQ(Calculator::StoReg[3], 7);
    EXPECT_EQ(regs->cells()->cell(3, 1).trimmed(), QStringLiteral("7.00")) << "the panel renewed";
    EXPECT_EQ(window()->focusWidget(), keyField()) << "the list hands the focus back";
    EXPECT_TRUE(dialogs.errors.empty());
}

// A number copied by any of the three copies pastes back unchanged through any of
// the three pastes, whatever separators the user's locale reads.
TEST_F(IntegrationPanels, CopyThenPasteKeepsTheNumberUnderEveryLocale)
{
    start();
    choose("mViewMem");
    MemoryList* regs = memoryPanel()->lbReg();
    auto onRegister = [regs](int row, const char* command) {
        const QPoint at = regs->visualRect(regs->model()->index(row, 1)).center();
        return choosePopupItem(regs->viewport(), at, QString::fromLatin1(command));
    };
    auto onDisplay = [](const char* command) {
        QWidget* display = face()->Display();
        return choosePopupItem(display, display->rect().center(), QString::fromLatin1(command));
    };
    for (const char* name : {"de_DE", "fr_FR", "C"}) {
        SCOPED_TRACE(name);
        const LocaleGuard locale{QLocale(QString::fromLatin1(name))};
        choose("mEditReset");
        typeText("1.234");
        EXPECT_TRUE(onDisplay("Copy"));
        EXPECT_TRUE(onDisplay("Paste"));
        EXPECT_EQ(Calculator::Stk[1], 1.234);
        EXPECT_EQ(Calculator::Stk[2], 1.234);

        typeText("0.125s2");  // STO 2
        EXPECT_TRUE(onRegister(2, "Copy"));
        EXPECT_TRUE(onRegister(3, "Paste"));
        EXPECT_EQ(Calculator::StoReg[3], 0.125);
        EXPECT_TRUE(onDisplay("Paste"));
        EXPECT_EQ(Calculator::Stk[1], 0.125);

        typeText("1234.5");
        choose("mEditCopy");
        choose("mEditPaste");
        EXPECT_EQ(Calculator::Stk[1], 1234.5);
        EXPECT_EQ(Calculator::Stk[2], 1234.5);
        EXPECT_TRUE(onRegister(4, "Paste"));
        EXPECT_EQ(Calculator::StoReg[4], 1234.5);
    }
}

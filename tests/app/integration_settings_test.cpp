// The settings window, the memory files and the View and Edit menus used as a user
// uses them, and what a new start keeps of it all.
#include "integration_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "decoder/decoder.h"
#include "keyequiv/key_equiv_container.h"
#include "memfiles_fixture.h"
#include "settings_dialog/settings_window.h"

namespace {
QString stkCell(int row) { return MemoryContainer::getInstance()->lbStk()->cells()->cell(row, 1).trimmed(); }
}  // namespace

class IntegrationSettings : public IntegrationTest {};

// Settings changed in the window, with the memory panel shown, renew the display and
// the panel at once; a quit and a new start keep them, with the scale, the panel and
// an own keyboard equivalent.
TEST_F(IntegrationSettings, ChangesInTheWindowShowAtOnceAndSurviveARestart)
{
    start();
    choose("mViewMem");
    choose("mViewMedium");
    typeText("1234.5");
    QTest::keyClick(keyField(), Qt::Key_Return);
    ASSERT_EQ(shown(), "1,234.50");

    choose("mFileSettings");
    SettingsWindow* settings = SettingsWindow::instance();
    ASSERT_TRUE(settings->isVisible());
    pickRow(settings->ppNdecs, 4);
    EXPECT_EQ(Settings_Vars::nDecs, 4);
    EXPECT_EQ(shown(), "1,234.5000");
    EXPECT_EQ(stkCell(3), QStringLiteral("1,234.5000")) << "the memory panel follows the format";
    pickRow(settings->ppDecSep, 1);
    EXPECT_EQ(shown(), "1.234,5000");
    EXPECT_EQ(stkCell(3), QStringLiteral("1.234,5000"));
    pickRow(settings->ppNumFormat, 1);  // SCI
    EXPECT_EQ(Settings_Vars::fixMode, "SCI");
    EXPECT_EQ(stkCell(3), QStringLiteral("1,234500E+03"));
    pickRow(settings->ppNumFormat, 0);
    pickRow(settings->ppDspBrght, 2);
    EXPECT_EQ(Settings_Vars::iDspBrth, 3);
    EXPECT_EQ(Global_Variables::colorDsp, decoderColor(3));
    pickRow(settings->ppExecPrgm, 1);
    EXPECT_TRUE(Settings_Vars::bFast);

    // "A" presses 0 from now on, and the face's tooltip tells it.
    KeyEquivContainer* editor = settings->kbdEquiv;
    QTest::mouseClick(editor->efT(0), Qt::LeftButton);
    QTest::keyClick(editor->efT(0), 'A');
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.count(65), 1u);
    EXPECT_EQ(Settings_Vars::keyAsciiEquiv.count(48), 0u);
    EXPECT_TRUE(face()->Key(0)->toolTip().contains(QLatin1Char('A')))
        << face()->Key(0)->toolTip().toStdString();
    QTest::mouseClick(settings->buOk, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(SettingsWindow::instance()->isVisible() && settings == SettingsWindow::instance());
    delete SettingsWindow::instance();

    sound.played.clear();
    typeText("9A");
    EXPECT_EQ(Calculator::Stk[1], 90);
    typeText("0");
    EXPECT_EQ(Calculator::Stk[1], 90) << "0 presses no key now";
    ASSERT_FALSE(sound.played.empty());
    EXPECT_EQ(sound.played.back().first, -1);

    restart();
    EXPECT_EQ(Settings_Vars::nDecs, 4);
    EXPECT_EQ(Settings_Vars::decSep, ",");
    EXPECT_EQ(Settings_Vars::iDspBrth, 3);
    EXPECT_EQ(Global_Variables::colorDsp, decoderColor(3));
    EXPECT_TRUE(Settings_Vars::bFast);
    EXPECT_EQ(Global_Variables::scrScale, 0.4);
    EXPECT_TRUE(Global_Variables::bWinMem && memoryPanel()->isVisible());
    EXPECT_EQ(window()->contentSize(), QSize(960, 560 + 300));
    EXPECT_EQ(Calculator::Stk[1], 90);
    EXPECT_EQ(shown(), "90,0000");
    EXPECT_EQ(stkCell(3), QStringLiteral("90,0000"));
    EXPECT_TRUE(face()->Key(0)->toolTip().contains(QLatin1Char('A')))
        << "the own equivalent is told at start";
    typeText("A");
    EXPECT_EQ(shown(), "0,");
    EXPECT_TRUE(dialogs.errors.empty() && dialogs.messages.empty());
}

// The whole memory saved through File > Save..., the calculator reset, and the file
// read back through File > Open...: every register, the program and the stack return.
TEST_F(IntegrationSettings, AMemoryFileSavedIsOpenedBack)
{
    RecordingChooser chooser;
    File_Actions::setChooser(&chooser);
    QTemporaryDir folder;
    chooser.saveAnswer = folder.filePath(QStringLiteral("Mine.q7x"));
    start();
    choose("mViewMem");
    typeText("42s7");  // STO 7
    typeText("fR");    // a program: 2 ×
    typeText("fD2*fR");
    typeText("360n0.5i");
    typeText("3");
    QTest::keyClick(keyField(), Qt::Key_Return);
    typeText("4");
    const Calculator::Memory before = Calculator::memory;
    ASSERT_EQ(before.StoReg[7], 42);
    ASSERT_EQ(before.PrgLst[2], "20");

    choose("mFileSave");
    WFileData* dialog = WFileData::instance();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_TRUE(dialog->cbStk->isChecked() && dialog->cbFin->isChecked() && dialog->cbRegs->isChecked() &&
                dialog->cbPrgm->isChecked() && dialog->cbPref->isChecked());
    QTest::mouseClick(dialog->buOk, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QFile::exists(*chooser.saveAnswer));
    EXPECT_TRUE(dialogs.errors.empty());

    choose("mEditReset");
    EXPECT_EQ(Calculator::StoReg[7], 0);
    EXPECT_EQ(Calculator::PrgLst[2], "");
    EXPECT_EQ(shown(), "0.00");

    chooser.openAnswer = chooser.saveAnswer;
    choose("mFileLoad");
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(Calculator::StoReg, before.StoReg);
    EXPECT_EQ(Calculator::PrgLst, before.PrgLst);
    EXPECT_EQ(Calculator::Stk[1], 4);
    EXPECT_EQ(Calculator::Stk[2], 3);
    EXPECT_EQ(Calculator::Fin->N, 360);
    EXPECT_EQ(Calculator::prgLine, 0);
    EXPECT_EQ(shown(), "4.00");
    EXPECT_EQ(stkCell(3), QStringLiteral("4.00")) << "the panel shows what was read";

    // A damaged file changes nothing and is told once.
    {
        QFile bad(folder.filePath(QStringLiteral("Bad.q7x")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("{\"STK\":[1,2]");
    }
    chooser.openAnswer = folder.filePath(QStringLiteral("Bad.q7x"));
    choose("mFileLoad");
    EXPECT_EQ(dialogs.errors.size(), 1u);
    EXPECT_EQ(Calculator::StoReg, before.StoReg);
    EXPECT_EQ(Calculator::Stk[1], 4);

    restart();
    EXPECT_EQ(Calculator::StoReg[7], 42);
    EXPECT_EQ(Calculator::PrgLst, before.PrgLst);
}

// The View size commands on the real window, with and without the tape, and the
// display's and the Edit menu's Copy and Paste.
TEST_F(IntegrationSettings, SizesAndTheClipboard)
{
    start();
    EXPECT_EQ(window()->contentSize(), QSize(720, 420));
    struct Case {
        const char* item;
        double scale;
        QSize content;
    };
    // clang-format off
    const Case sizes[] = {
        {"mViewSmall", 0.25, {600, 350}},   {"mViewLarge", 0.5, {1200, 700}}, {"mViewPlus5", 0.55, {1320, 770}},
        {"mViewMinus5", 0.5, {1200, 700}}, {"mViewMedium", 0.4, {960, 560}},
    };
    // clang-format on
    for (const Case& c : sizes) {
        choose(c.item);
        EXPECT_NEAR(Global_Variables::scrScale, c.scale, 1e-9) << c.item;
        EXPECT_EQ(window()->contentSize(), c.content) << c.item;
        EXPECT_EQ(face()->size(), c.content) << c.item;
        shell->Event_EnableMenuItems();
        EXPECT_EQ(item("mViewMedium")->isChecked(), c.scale == 0.4) << c.item;
    }
    choose("mViewTape");
    EXPECT_EQ(window()->contentSize(), QSize(960 + 250, 560));
    EXPECT_EQ(tape()->geometry(), QRect(960, 0, 250, 560));
    choose("mViewFull");
    const QSize full = window()->contentSize();
    EXPECT_EQ(face()->width() + 250, full.width());
    choose("mViewSmall");

    // The display's menu: Copy is locale-independent; Paste ends the entry and lifts.
    QClipboard* clipboard = QGuiApplication::clipboard();
    typeText("2.5");
    ASSERT_TRUE(
        choosePopupItem(face()->Display(), face()->Display()->rect().center(), QStringLiteral("Copy")));
    EXPECT_EQ(clipboard->text(), QStringLiteral("2.5"));
    clipboard->setText(QStringLiteral("1,234.5"));
    ASSERT_TRUE(
        choosePopupItem(face()->Display(), face()->Display()->rect().center(), QStringLiteral("Paste")));
    EXPECT_EQ(Calculator::Stk[1], 1234.5);
    EXPECT_EQ(Calculator::Stk[2], 2.5) << "the entry ended and the stack lifted";

    Settings_Vars::decSep = ",";
    Settings_Vars::thSep = ".";
    typeText("7.25");
    choose("mEditCopy");
    EXPECT_EQ(clipboard->text(), QStringLiteral("7.25"));
    clipboard->setText(QStringLiteral("abc"));
    sound.played.clear();
    choose("mEditPaste");
    EXPECT_EQ(Calculator::Stk[1], 7.25);
    ASSERT_FALSE(sound.played.empty());
    EXPECT_EQ(sound.played.back().first, -1);
    // The clipboard's text follows the platform's rules, the display the settings.
    clipboard->setText(QStringLiteral("7.5"));
    choose("mEditPaste");
    EXPECT_EQ(Calculator::Stk[1], 7.5);
    EXPECT_EQ(Calculator::Stk[2], 7.25);
    EXPECT_EQ(shown(), "7,50");
}

// The main window at three scales with both panels, and with the settings window
// open, written as pictures for a look; each checked not blank.
TEST_F(IntegrationSettings, RendersAtThreeScalesAndWithTheSettingsWindow)
{
    start();
    choose("mViewTape");
    choose("mViewMem");
    typeText("360n0.5i100000p0vm");
    for (const auto& [name, item] : {std::pair{"integration_small.png", "mViewSmall"},
                                     std::pair{"integration_medium.png", "mViewMedium"},
                                     std::pair{"integration_large.png", "mViewLarge"}}) {
        choose(item);
        saveRender(QString::fromLatin1(name));
        const QImage image = window()->grab().toImage();
        EXPECT_NE(image.pixelColor(image.width() / 4, image.height() / 4),
                  image.pixelColor(image.width() * 3 / 4, image.height() * 3 / 4));
    }
    choose("mViewMedium");
    choose("mFileSettings");
    SettingsWindow* settings = SettingsWindow::instance();
    QApplication::processEvents();
    const QImage image = settings->grab().toImage();
    EXPECT_EQ(image.size() / image.devicePixelRatio(), QSize(640, 690));
    image.save(QCoreApplication::applicationDirPath() + "/../integration_settings.png");
}

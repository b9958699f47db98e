// The menu bar: its items, their states and marks, and the commands they run.
#include "shell_fixture.h"

#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "engine/global_methods.h"
#include "memfiles/wfile_data.h"
#include "settings_dialog/settings_window.h"

class ShellMenu : public ShellTest {};

TEST_F(ShellMenu, StructureInOrderWithCaptionsAndShortcuts)
{
    start();
    struct Row {
        // An empty caption marks a separator, and an empty shortcut means the item has none.
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // Each entry pairs a menu's own row with the rows of its items. Order counts, because the
    // comparison below goes by position.
    const std::vector<std::pair<Row, std::vector<Row>>> menus = {
        {{"MenuFile", "&File", ""},
         {{"mFileAbout", "About...", ""},
          {"mFileSep3", "", ""},
          {"mFileLoad", "Open...", "Ctrl+O"},
          {"mFileSave", "Save...", "Ctrl+S"},
          {"UntitledSeparator", "", ""},
          {"mFileSettings", "Settings...", ""},
          {"mFileSep4", "", ""},
          {"mFileQuit", "E&xit", "Ctrl+E"}}},
        {{"MenuEdit", "&Edit", ""},
         {{"mEditUndo", "&Undo", "Ctrl+Z"},
          {"mEditSep1", "", ""},
          {"mEditCopy", "&Copy", "Ctrl+C"},
          {"mEditPaste", "&Paste", "Ctrl+V"},
          {"mEditSep2", "", ""},
          {"mEditReset", "Reset Calculator", ""}}},
        {{"MenuView", "&View", ""},
         {{"mViewTape", "Paper Tape", "Ctrl+T"},
          {"mViewSep1", "", ""},
          {"mViewMem", "Memory Content", "Ctrl+M"},
          {"mViewSep2", "", ""},
          {"mViewSmall", "Minimum Size", "Ctrl+1"},
          {"mViewMedium", "Medium Size", "Ctrl+2"},
          {"mViewLarge", "Large Size", "Ctrl+3"},
          {"mViewFull", "Maximum Size", ""},
          {"mViewSep3", "", ""},
          {"mViewPlus5", "Increase Size", "Ctrl++"},
          {"mViewMinus5", "Decrease Size", "Ctrl+-"}}},
    };
    const QList<QAction*> titles = window()->menuBar()->actions();
    ASSERT_EQ(titles.size(), 3);
    EXPECT_EQ(window()->menuBar(), shell->mainMenuBar()) << "one bar, the window's";
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const auto& [title, rows] = menus[m];
        SCOPED_TRACE(title.name);
        QAction* t = titles[static_cast<int>(m)];
        EXPECT_EQ(t->objectName(), QString::fromLatin1(title.name));
        EXPECT_EQ(t->text(), QString::fromLatin1(title.caption));
        const QList<QAction*> items = t->menu()->actions();
        // A wrong count is reported without ending the test: the item loop is skipped, since it
        // would index past the shorter list, and the remaining menus are still checked.
        EXPECT_EQ(items.size(), static_cast<int>(rows.size()));
        if (items.size() != static_cast<int>(rows.size()))
            continue;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QAction* a = items[static_cast<int>(i)];
            EXPECT_EQ(a->objectName(), QString::fromLatin1(rows[i].name));
            EXPECT_EQ(a->isSeparator(), *rows[i].caption == '\0') << rows[i].name;
            if (!a->isSeparator()) {
                EXPECT_EQ(a->text(), QString::fromLatin1(rows[i].caption));
                EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(rows[i].shortcut)) << rows[i].name;
            }
        }
    }
    // The second shortcut lets the size grow without Shift on keyboards where plus shares a key
    // with the equals sign. value(1) gives an empty sequence if there is no second one, so a
    // missing shortcut fails the comparison instead of reading past the list.
    EXPECT_EQ(item("mViewPlus5")->shortcuts().value(1), QKeySequence(QStringLiteral("Ctrl+=")));
}

TEST_F(ShellMenu, StatesFollowOffUndoAndTheClipboard)
{
    start();
    const std::vector<const char*> needOn = {"mFileLoad", "mFileSave", "mFileSettings", "mEditCopy",
                                             "mEditPaste"};
    const std::vector<const char*> always = {"mFileAbout", "mFileQuit",  "mEditReset",  "mViewTape",
                                             "mViewMem",   "mViewSmall", "mViewMedium", "mViewLarge",
                                             "mViewFull",  "mViewPlus5", "mViewMinus5"};
    // Text that is no number is enough to enable Paste once the calculator is on; whether it can
    // be read as a number is decided when the command runs.
    QGuiApplication::clipboard()->setText(QStringLiteral("no number"));
    // Set while the calculator is off, to show that being off outweighs an available undo.
    Calculator::bUndo = true;
    Global_Variables::bOFF = true;
    shell->Event_EnableMenuItems();
    for (const char* name : needOn)
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    EXPECT_FALSE(item("mEditUndo")->isEnabled());
    for (const char* name : always)
        EXPECT_TRUE(item(name)->isEnabled()) << name;

    Global_Variables::bOFF = false;
    shell->Event_EnableMenuItems();
    for (const char* name : needOn)
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    EXPECT_TRUE(item("mEditUndo")->isEnabled());
    Calculator::bUndo = false;
    // The calculator stays on here, so the empty clipboard alone must disable Paste.
    QGuiApplication::clipboard()->clear();
    shell->Event_EnableMenuItems();
    EXPECT_FALSE(item("mEditUndo")->isEnabled());
    EXPECT_FALSE(item("mEditPaste")->isEnabled());
}

TEST_F(ShellMenu, SizeMarksAreExactAndFollowTheSteps)
{
    start();
    // Renews the states before reading them, so the marks belong to the current scale and not to
    // the last renewal.
    const auto marks = [this] {
        shell->Event_EnableMenuItems();
        return std::vector<bool>{item("mViewSmall")->isChecked(), item("mViewMedium")->isChecked(),
                                 item("mViewLarge")->isChecked(), item("mViewFull")->isChecked()};
    };
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false})) << "0.3 has none";
    choose("mViewLarge");
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false}));
    choose("mViewMinus5");
    choose("mViewMinus5");
    // Two steps of 0.05 down from 0.5 land on the very double 0.4, so the Medium mark appears.
    EXPECT_EQ(Global_Variables::scrScale, 0.4);
    EXPECT_EQ(marks(), (std::vector<bool>{false, true, false, false}));
    choose("mViewSmall");
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false, false}));
    for (int i = 0; i < 3; ++i)
        choose("mViewPlus5");
    // Three steps up from 0.25 miss the double 0.4 by a rounding error. The marks compare exactly,
    // so Medium stays unmarked although the size looks the same. Rounding the scale or comparing
    // with a tolerance would change this result.
    EXPECT_EQ(Global_Variables::scrScale, 0.39999999999999997);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false}));
    // Increase Size goes on past 1.0 until the window fills the screen.
    for (int i = 0; i < 40; ++i)
        choose("mViewPlus5");
    EXPECT_GT(Global_Variables::scrScale, 1.0);
    const QRect area = QGuiApplication::screens().first()->availableGeometry();
    // frameGeometry includes the title bar and borders, so the whole window must fit and not just
    // its contents.
    EXPECT_TRUE(area.contains(window()->frameGeometry()));
}

TEST_F(ShellMenu, FixedAndMaximumSizesCentreTheWindow)
{
    start();
    const QRect area = QGuiApplication::screens().first()->availableGeometry();
    const auto expectCentred = [&](const char* step) {
        // Centres are whole pixels, so an odd difference between the window and the area can leave
        // them one pixel apart.
        const QPoint offset = window()->frameGeometry().center() - area.center();
        EXPECT_LE(std::abs(offset.x()), 1) << step;
        EXPECT_LE(std::abs(offset.y()), 1) << step;
    };
    // The tape pane is switched on first, so that fitting and centring have to count its width as
    // well as the face.
    Global_Variables::bWinTape = true;
    choose("mViewFull");
    expectCentred("Maximum Size");
    // The whole window fills the area's width or height.
    const QRect full = window()->frameGeometry();
    EXPECT_TRUE(area.contains(full));
    // Only one direction can be the limit, because the face keeps its proportions; the spare pixel
    // allows for sizes cut to whole numbers.
    EXPECT_TRUE(full.width() >= area.width() - 1 || full.height() >= area.height() - 1);
    choose("mViewMedium");
    // At scale 0.4 the face is 960 by 560, and the tape pane adds a fixed 250 to the width.
    EXPECT_EQ(window()->centralWidget()->size(), QSize(960 + 250, 560));
    expectCentred("Medium Size");
    // Increase and Decrease keep the window where it is.
    window()->move(window()->pos() + QPoint(7, 5));
    // Read after the move, so the window starts off centre and a command that centred it again
    // would be noticed.
    const QPoint kept = window()->pos();
    choose("mViewPlus5");
    EXPECT_EQ(window()->pos(), kept);
    choose("mViewMinus5");
    EXPECT_EQ(window()->pos(), kept);
}

TEST_F(ShellMenu, PanesToggleWithTheirMarksAndTheWindowSize)
{
    start();
    const QSize before = window()->size();
    choose("mViewTape");
    EXPECT_TRUE(Global_Variables::bWinTape);
    EXPECT_TRUE(item("mViewTape")->isChecked());
    // The face at the opening scale of 0.3 is 720 by 420; the tape widens that to 970 and leaves
    // the height alone.
    EXPECT_EQ(window()->centralWidget()->size(), QSize(970, 420));
    choose("mViewTape");
    EXPECT_FALSE(Global_Variables::bWinTape);
    EXPECT_FALSE(item("mViewTape")->isChecked());
    EXPECT_EQ(window()->size(), before);
    choose("mViewMem");
    EXPECT_TRUE(item("mViewMem")->isChecked());
    // The memory pane goes below the face: 420 plus 300 gives 720, with the width unchanged.
    EXPECT_EQ(window()->centralWidget()->size(), QSize(720, 720));
    EXPECT_FALSE(Global_Variables::bPrint) << "showing a pane leaves tape printing alone";
}

// With lift disabled a paste overwrites x; with lift enabled it pushes the old x into y first.
// Either way it ends a number being typed.
TEST_F(ShellMenu, PasteLiftsOnlyWhenLiftIsOn)
{
    start();
    QClipboard* clip = QGuiApplication::clipboard();
    typeText("7");
    QTest::keyClick(keyField(), Qt::Key_Return);  // lift disabled
    clip->setText(QStringLiteral("2.5"));
    choose("mEditPaste");
    EXPECT_EQ(Calculator::Stk[1], 2.5);
    // ENTER had copied 7 into y and disabled the lift, so the paste replaces only the 7 in x.
    EXPECT_EQ(Calculator::Stk[2], 7);
    typeText("+");  // lift enabled again
    clip->setText(QStringLiteral("4"));
    choose("mEditPaste");
    EXPECT_EQ(Calculator::Stk[1], 4);
    // The addition made 7 + 2.5 = 9.5, and the second paste lifts that into y.
    EXPECT_EQ(Calculator::Stk[2], 9.5);
    // Entry is ended: the next digit starts a new number.
    typeText("12");
    clip->setText(QStringLiteral("5"));
    choose("mEditPaste");
    typeText("3+");
    EXPECT_EQ(Calculator::Stk[1], 8) << "5 + 3, not 123";
}

TEST_F(ShellMenu, PasteOfNoNumberChangesNothingButSoundsTheError)
{
    start();
    // The tape is connected and printing is on, so a row written by a failed paste would show up
    // in the check after the loop.
    Global_Variables::objTape = &tape;
    Global_Variables::bPrint = true;
    Calculator::Stk[1] = 1;
    Calculator::Stk[2] = 2;
    // Letters, empty text, a value too large for a double, and a number with letters after it. The
    // last shows that the whole text must be a number, not just its beginning.
    for (const char* text : {"abc", "", "1e999", "12abc"}) {
        sound.played.clear();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        // Called directly and not through the menu item, so the command runs whether or not the
        // item is enabled for this text.
        shell->_mEditPaste_Action();
        EXPECT_EQ(Calculator::Stk[1], 1) << text;
        EXPECT_EQ(Calculator::Stk[2], 2) << text;
        // Exactly one error sound, number -1 at volume 50, for each text; the list is cleared at
        // the start of each round for this.
        EXPECT_EQ(sound.played, (std::vector<std::pair<int, int>>{{-1, 50}})) << text;
    }
    EXPECT_TRUE(tape.rows.empty());
    // The user's separators, as the display menu's Paste reads them; the
    // calculator's own separator settings play no part.
    const QLocale locale;
    // Sets the calculator's separators to the reverse of the locale's. Where the locale writes
    // 1,234.5 the calculator uses a comma as decimal sign, so reading the text by the calculator's
    // settings could not give 1234.5.
    Settings_Vars::decSep = locale.decimalPoint() == QLatin1String(",") ? "." : ",";
    Settings_Vars::thSep = locale.decimalPoint() == QLatin1String(",") ? "," : ".";
    QGuiApplication::clipboard()->setText(QLatin1String("1") + locale.groupSeparator() +
                                          QLatin1String("234") + locale.decimalPoint() + QLatin1String("5"));
    shell->_mEditPaste_Action();
    EXPECT_EQ(Calculator::Stk[1], 1234.5);
    // One row in all: the successful paste prints, and the four failed ones left nothing.
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"Paste", Global_Methods::Display(1234.5)}}));
}

TEST_F(ShellMenu, CopyWritesPlainNumberTextAndChangesNothing)
{
    start();
    // With these settings a copy that followed them would use a comma as decimal sign; the copied
    // text must have the plain point instead.
    Settings_Vars::decSep = ",";
    Settings_Vars::thSep = ".";
    Calculator::Stk[1] = 1234.5;
    choose("mEditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1234.5"));
    typeText("8");
    // Kept to show that copying in the middle of an entry takes the 8 typed so far without ending
    // the entry or redrawing it differently.
    const std::string line = Calculator::dspLine;
    choose("mEditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("8"));
    EXPECT_EQ(Calculator::dspLine, line) << "entry goes on";
}

TEST_F(ShellMenu, ResetClearsTheMemoryAndKeepsTheSettings)
{
    start();
    Calculator::Stk[1] = 9;
    Calculator::StoReg[3] = 4;
    // The decimals and the scale are given values of their own before the reset, so that the
    // checks below can tell whether they survived it.
    Settings_Vars::nDecs = 5;
    Global_Variables::scrScale = 0.4;
    choose("mEditReset");
    EXPECT_EQ(Calculator::Stk[1], 0);
    EXPECT_EQ(Calculator::StoReg[3], 0);
    EXPECT_EQ(Settings_Vars::nDecs, 5);
    EXPECT_EQ(Global_Variables::scrScale, 0.4);
}

TEST_F(ShellMenu, SettingsShowsTheDialogAndExitWritesBothFiles)
{
    start();
    // The entry is left open on purpose. If Settings did not end it, the 3 typed later would make
    // 123.
    typeText("12");
    choose("mFileSettings");
    EXPECT_TRUE(SettingsWindow::instance()->isVisible());
    typeText("3");
    QTest::keyClick(keyField(), Qt::Key_Return);
    EXPECT_EQ(Calculator::Stk[1], 3) << "Settings ended the entry of 12";
    SettingsWindow::instance()->close();
    choose("mFileQuit");
    EXPECT_FALSE(window()->isVisible());
    // Read after Exit has closed the window, so both files must have been written by then. Only
    // their presence with some content is checked, not what they hold.
    EXPECT_FALSE(readUserFile("Settings.txt").isEmpty());
    EXPECT_FALSE(readUserFile("Memory.txt").isEmpty());
}

TEST_F(ShellMenu, UndoIsEnabledAndInert)
{
    start();
    typeText("5");
    // Set so that the item counts as enabled; the unchanged stack is then due to the command
    // itself.
    Calculator::bUndo = true;
    const auto before = Calculator::Stk;
    choose("mEditUndo");
    EXPECT_EQ(Calculator::Stk, before);
}

TEST_F(ShellMenu, SaveShowsTheExportDialogWithEveryGroupTicked)
{
    start();
    // Opens the dialog with a single group ticked first. Without this, the test could not tell
    // Save ticking every group from the dialog merely keeping its earlier ticks.
    PanelHost::obj->showExport({true, false, false, false, false});
    ASSERT_TRUE(WFileData::instance());
    EXPECT_EQ(WFileData::instance()->groups(), (MemoryGroups{true, false, false, false, false}));
    choose("mFileSave");
    // Asserted again because the pointer is used right after, and a null instance would crash the
    // run instead of failing this test.
    ASSERT_TRUE(WFileData::instance());
    EXPECT_TRUE(WFileData::instance()->isVisible());
    EXPECT_EQ(WFileData::instance()->groups(), (MemoryGroups{true, true, true, true, true}));
    WFileData::instance()->buCancel_Action();
}

TEST_F(ShellMenu, OpeningAMenuRenewsItsStatesAsTheUserSeesThem)
{
    start();
    Global_Variables::bWinTape = true;  // set behind the menu's back
    QMenuBar* bar = window()->menuBar();
    QAction* view = item("MenuView");
    bool checked = false;
    // Queued before the click, it runs when events are next processed, with the menu open. The
    // mark has to be read at that moment, since that is what the user sees.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed assertion here leaves only the lambda; checked then stays false and the last
        // expectation fails too.
        ASSERT_TRUE(popup);
        checked = item("mViewTape")->isChecked();
        popup->close();
    });
    // A real click on the title, because opening the menu is what must renew the states.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(view).center());
    // Processes events until the timer has closed the menu, which also keeps the captured locals
    // alive while the lambda needs them.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    EXPECT_TRUE(checked);
}

TEST_F(ShellMenu, ShortcutsSeeTheCurrentStates)
{
    start();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Calculator::Stk[1] = 7;
    Global_Variables::bOFF = true;  // no menu was opened since
    // The shortcut has to renew the states before it is matched. With stale ones Copy would still
    // be enabled and would put 7 on the clipboard.
    QTest::keyClick(keyField(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before")) << "Copy is disabled while off";
    Global_Variables::bOFF = false;
    // The same in the other direction: a Copy disabled by the previous shortcut must work again as
    // soon as the calculator is on.
    QTest::keyClick(keyField(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("7"));

    // Only keys with Ctrl can be shortcuts: plain typing renews no states (and
    // does not ask the clipboard at every key).
    int renewed = 0;
    // Takes the place of the callback that was set, so from here on renewals are counted instead.
    window()->onMenuStates = [&renewed] { ++renewed; };
    typeText("12+");
    EXPECT_EQ(renewed, 0);
    QTest::keyClick(keyField(), Qt::Key_Z, Qt::ControlModifier);
    // At least one renewal is needed; how many a single shortcut causes is left open.
    EXPECT_GT(renewed, 0);
}

// Escape closes the menu and the bar would keep the keyboard in its own navigation,
// where "f" opens File: the next key, even one that comes before any other event,
// goes to the calculator.
TEST_F(ShellMenu, EscapeFromAMenuGivesTheKeysBack)
{
    start();
    window()->activateWindow();
    // Without an active window the application has no focus widget, and the focus checks below
    // would fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    // Both orders are tried, since handing the focus back only when later events are processed
    // would pass with events between and lose a key that comes at once.
    for (const bool eventsBetween : {false, true}) {
        SCOPED_TRACE(eventsBetween ? "events between" : "at once");
        // Gives both rounds the same start, so the 5 typed in the first cannot satisfy the check
        // in the second.
        choose("mEditReset");
        ASSERT_EQ(QApplication::focusWidget(), keyField());
        // Alt+V opens the View menu through the underlined letter of its caption.
        QTest::keyClick(keyField(), Qt::Key_V, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_EQ(popup, shell->mainMenuBar()->menu(QStringLiteral("MenuView")));
        QApplication::processEvents();  // the menu's window shows and takes the keyboard
        QTest::keyClick(popup, Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        if (eventsBetween)
            QApplication::processEvents();

        // Sent to whichever widget has the focus, as a real key would be. Sending it straight to
        // the key field would hide a menu bar that still holds the keyboard.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        EXPECT_EQ(Calculator::Stk[1], 5);
        EXPECT_EQ(QApplication::focusWidget(), keyField());
        // The letter is also the one that opens File from the bar's own navigation, so it shows
        // where keys really go: LastFn must change and no menu may open.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("f"));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "f opened a menu";
        EXPECT_EQ(Calculator::LastFn, "42");
        EXPECT_EQ(window()->menuBar()->activeAction(), nullptr);
        // Runs only if a menu did open despite the expectation above; left open, it would take the
        // keys of the next round.
        if (QWidget* opened = QApplication::activePopupWidget())
            opened->close();
        QApplication::processEvents();
    }
}

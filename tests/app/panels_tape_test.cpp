/*
 * Drives a shown tape panel through its buttons and PrintKey, and checks the rows, sounds,
 * clipboard text and painted pixels that come of it. Each test starts from an opened panel of 250
 * by 500 pixels, because scrolling, clicks and grabs need a laid-out list. Sounds are compared as
 * whole sequences, so an extra one fails as surely as a missing one; tests that print rows or
 * press keys beforehand clear sound.played first.
 */
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

#include "core/key_helper.h"
#include "engine/calculator.h"
#include "engine/settings_vars.h"
#include "panels/tool_button.h"
#include "panels_fixture.h"

namespace {

using Rows = std::vector<TapeLine>;

class PanelsTape : public PanelTest {
protected:
    // PrintWritesXOrTheProgramLine calls TearDown and this by hand between its cases, so whatever
    // a new panel needs belongs here and not in a constructor.
    void SetUp() override
    {
        PanelTest::SetUp();
        paperTape->Event_Open();
        paperTape->resize(250, 500);
        paperTape->show();
    }

    // The buttons are 50 by 30, so the click lands in the middle.
    void press(buToolMaster* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(25, 15)); }
};

TEST_F(PanelsTape, TracedKeysAndResultsGoOntoTheTape)
{
    printing();
    keys("12 ENTER 3 +");
    // ENTER shares its row with the number. For + the operand 3 gets a row without keys, and the
    // sum 12 + 3 = 15 follows on the row of the operation.
    EXPECT_EQ(tapeRows(), (Rows{{"[ ENTER ]", " 12.00"}, {"", " 3.00"}, {"[ + ] =", " 15.00"}}));

    paperTape->buClear()->onPress({});
    keys("1 ENTER 0 ÷");
    // Must stop the test, since back() on an empty vector is undefined.
    ASSERT_FALSE(tapeRows().empty());
    EXPECT_EQ(tapeRows().back(), (TapeLine{"*ERROR: '÷' operation*", ""}));
}

TEST_F(PanelsTape, PrintKeyPlaysTheTypeSoundAndScrollsToTheNewRow)
{
    // Forty rows of 25 pixels need 1000, twice the panel's height, so the list has to scroll.
    for (int i = 0; i < 40; ++i)
        paperTape->PrintKey("k" + std::to_string(i), "t");
    EXPECT_EQ(paperTape->tape().rows().size(), 40u);
    EXPECT_EQ(sounds(), std::vector<int>(40, 6));
    QTableView* list = paperTape->lbList();
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    // Whole rows, as in a list box: the top row starts at the top, the new row ends
    // in view with less than a row to spare below it.
    const int top = list->rowAt(0);
    EXPECT_EQ(list->visualRect(list->model()->index(top, 0)).top(), 0);
    const QRect last = list->visualRect(list->model()->index(39, 0));
    EXPECT_LT(last.bottom(), list->viewport()->height());
    // bottom() is the row's last pixel, so the space below it is height - 1 - bottom, which this
    // holds to 24 at most.
    EXPECT_GE(last.bottom() + 25, list->viewport()->height());

    // The wheel and the bar move by rows too.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->value() - 30);
    // A move of 30 is no multiple of 25, so the bar itself must have settled on a row's edge.
    EXPECT_EQ(list->verticalScrollBar()->value() % 25, 0);
    EXPECT_EQ(list->verticalScrollBar()->singleStep(), 25);
}

TEST_F(PanelsTape, PrintKeyWhileHiddenStillAppends)
{
    paperTape->hide();
    paperTape->PrintKey("", "");
    EXPECT_EQ(tapeRows(), (Rows{{"", ""}}));
}

// A step text from a file may begin with U+FEFF; the row keeps it, as the tape file does.
TEST_F(PanelsTape, PrintKeyKeepsALeadingU_FEFF)
{
    paperTape->PrintKey("\xEF\xBB\xBF"
                        "36",
                        "\xEF\xBB\xBF");
    const QString feff(QChar(0xFEFF));
    EXPECT_EQ(tapeRows(), (Rows{{feff + "36", feff}}));
}

// One state of the calculator before Print is pressed. entryEnded tells whether the press clears
// LastFn or leaves the pending prefix alone.
struct PrintCase {
    const char* name;
    const char* keys;
    bool programMode;
    const char* printed;  // null: the program-mode display line as it stands
    bool entryEnded;
};

TEST_F(PanelsTape, PrintWritesXOrTheProgramLine)
{
    const PrintCase cases[] = {
        {"run mode", "12 ENTER", false, "X =  12.00", true},
        {"mid-entry", "7", false, "X =  7.00", true},
        {"negative", "5 CHS ENTER", false, "X = -5.00", true},
        {"program mode, prefix pending", "f P/R ENTER f", true, nullptr, false},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh calculator and tape for each case.
        TearDown();
        SetUp();
        keys(c.keys);
        EXPECT_EQ(Calculator::bPrgMode, c.programMode);
        // Taken before the click, because in run mode Print clears LastFn.
        const std::string pending = Calculator::LastFn;
        const QString printed = c.printed ? QString(c.printed) : QString::fromStdString(Calculator::dspLine);
        // The keys above may have refreshed the face already, so only the difference counts.
        const int updates = refreshingFace.updates;
        sound.played.clear();
        press(paperTape->buPrintDsp());
        EXPECT_EQ(tapeRows(), (std::vector<TapeLine>{{printed, "L"}}));
        EXPECT_EQ(sounds(), (std::vector<int>{6, 6, 1}));
        EXPECT_FALSE(Calculator::bEdit);
        EXPECT_EQ(Calculator::LastFn, c.entryEnded ? std::string() : pending);
        // Without a prefix really pending, the comparison above would be of two empty strings and
        // show nothing.
        if (!c.entryEnded) {
            EXPECT_FALSE(pending.empty());
        }
        EXPECT_EQ(refreshingFace.updates - updates, c.programMode ? 0 : 1);
        EXPECT_FALSE(Global_Variables::bPrint);  // Print ignores tape printing
    }
}

TEST_F(PanelsTape, TraceSwitchesTheSettingTheLookAndPrinting)
{
    // Starting from true, the first press must leave printing on: it follows the new trace setting
    // and is not merely flipped.
    Global_Variables::bPrint = true;  // whatever it was before
    press(paperTape->buTrace());
    EXPECT_TRUE(Settings_Vars::bTrace);
    EXPECT_TRUE(paperTape->buTrace()->bSelect);
    EXPECT_TRUE(Global_Variables::bPrint);
    press(paperTape->buTrace());
    EXPECT_FALSE(Settings_Vars::bTrace);
    EXPECT_FALSE(paperTape->buTrace()->bSelect);
    EXPECT_FALSE(Global_Variables::bPrint);
    EXPECT_EQ(sounds(), (std::vector<int>{0, 1, 0, 1}));
    EXPECT_TRUE(tapeRows().empty());
}

TEST_F(PanelsTape, CopyJoinsCellsByTabAndRowsByALoneCarriageReturn)
{
    paperTape->PrintKey("[ ENTER ]", " 12.00");
    paperTape->PrintKey("", " 3.00");
    paperTape->PrintKey("[ + ] =", "");
    press(paperTape->buCopy());
    // A carriage return stands between rows only, none after the last, and an empty cell still
    // keeps its tab.
    EXPECT_EQ(QApplication::clipboard()->text(), QString("[ ENTER ]\t 12.00\r\t 3.00\r[ + ] =\t"));
    EXPECT_EQ(tapeRows().size(), 3u);

    paperTape->buClear()->onPress({});
    // Copying an empty tape must replace the old text with nothing, not leave it there.
    QApplication::clipboard()->setText("old");
    press(paperTape->buCopy());
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
}

// A row of megabytes, as a tape file can bring one: kept whole for the clipboard and
// the file, shown by its start (the list lays out every character it is given).
TEST_F(PanelsTape, AHugeRowIsKeptWholeAndShownByItsStart)
{
    const QString bars(4'000'000, u'|');
    // The emoji takes two UTF-16 units, the 199th and 200th, and "yy" makes 202. A cut after 199
    // units would split the pair, so the shown text stops at 198.
    const QString astral = QString(198, u'x') + QString::fromUtf8("\U0001F600yy");
    // Exactly 200 units is the longest text shown without an ellipsis; a longer one is cut to 199
    // and the ellipsis makes 200 again.
    const QString fits(200, u'y');
    paperTape->PrintKey(bars.toStdString(), astral.toStdString());
    paperTape->PrintKey(fits.toStdString(), "");
    const QAbstractItemModel* model = paperTape->lbList()->model();
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), QString(199, u'|') + u'\u2026');
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), QString(198, u'x') + u'\u2026')
        << "never half a character";
    EXPECT_EQ(model->data(model->index(1, 0)).toString(), fits);
    // EXPECT_TRUE on a comparison, because EXPECT_EQ would print megabytes when it fails.
    EXPECT_TRUE(tapeRows()[0] == (TapeLine{bars, astral}));
    EXPECT_FALSE(paperTape->lbList()->viewport()->grab().isNull());
    press(paperTape->buCopy());
    EXPECT_TRUE(QApplication::clipboard()->text() == bars + u'\t' + astral + u'\r' + fits + u'\t');
}

TEST_F(PanelsTape, ClearEmptiesTheTapeOnly)
{
    paperTape->PrintKey("a", "b");
    // Drops the sound of PrintKey, leaving only those of the click.
    sound.played.clear();
    press(paperTape->buClear());
    EXPECT_TRUE(tapeRows().empty());
    EXPECT_EQ(sounds(), (std::vector<int>{0, 1}));
    press(paperTape->buClear());
    EXPECT_TRUE(tapeRows().empty());
}

TEST_F(PanelsTape, FullTapeDropsItsOldestThousandRows)
{
    // Reaching kMaxRows drops nothing yet. The next row removes the oldest kDropRows first, so
    // keys 0 to kDropRows - 1 go and kMaxRows - kDropRows + 1 rows remain.
    for (int i = 0; i < TapeFile::kMaxRows; ++i)
        paperTape->PrintKey(std::to_string(i), "");
    EXPECT_EQ(paperTape->tape().rows().size(), std::size_t(TapeFile::kMaxRows));
    paperTape->PrintKey("new", "");
    const auto& rows = paperTape->tape().rows();
    EXPECT_EQ(rows.size(), std::size_t(TapeFile::kMaxRows - TapeFile::kDropRows + 1));
    EXPECT_EQ(rows.front().keys, QString::number(TapeFile::kDropRows));
    EXPECT_EQ(rows.back().keys, QString("new"));
}

TEST_F(PanelsTape, RowsPaintOnTheDisplayColourOfTheMoment)
{
    paperTape->PrintKey("[ ENTER ]", " 12.00");
    QTableView* list = paperTape->lbList();
    const QPoint inRow = list->visualRect(list->model()->index(0, 0)).bottomRight() - QPoint(4, 2);
    // Three rows further down there is no row, so the empty part of the list is checked as well.
    const QPoint below = inRow + QPoint(0, 3 * 25);
    // The second colour shows that painting reads colorDsp each time and does not keep the first
    // value.
    for (QColor colour : {QColor(174, 191, 150), QColor(90, 100, 80)}) {
        Global_Variables::colorDsp = colour;
        paperTape->repaintRows();
        const QImage image = list->viewport()->grab().toImage();
        EXPECT_EQ(image.pixelColor(inRow), colour);
        EXPECT_EQ(image.pixelColor(below), colour);
    }
}

TEST_F(PanelsTape, ControlsKeepTheirEdgesAndTakeNoFocus)
{
    // The buttons stay 40 above the bottom edge (720 - 680), and the list takes the height less
    // 70.
    paperTape->resize(250, 720);
    EXPECT_EQ(paperTape->lbList()->geometry(), QRect(5, 20, 240, 650));
    EXPECT_EQ(paperTape->buClear()->geometry(), QRect(190, 680, 50, 30));
    EXPECT_EQ(paperTape->buCopy()->geometry(), QRect(130, 680, 50, 30));
    EXPECT_EQ(paperTape->buPrintDsp()->geometry(), QRect(10, 680, 50, 30));
    EXPECT_EQ(paperTape->buTrace()->geometry(), QRect(70, 680, 50, 30));
    EXPECT_EQ(paperTape->lbList()->verticalHeader()->defaultSectionSize(), 25);
    EXPECT_EQ(paperTape->lbList()->columnWidth(0), 120);
    EXPECT_EQ(paperTape->lbList()->columnWidth(1), 120);
    EXPECT_EQ(paperTape->lblKeystroke()->geometry(), QRect(5, 0, 120, 20));
    EXPECT_EQ(paperTape->lblDisplay()->geometry(), QRect(125, 0, 120, 20));
    // This reaches nested widgets too, such as the list's viewport, headers and scroll bars.
    for (QWidget* w : paperTape->findChildren<QWidget*>())
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->metaObject()->className();
}

TEST_F(PanelsTape, ButtonsTakeTheFrameColourAtOpen)
{
    Global_Variables::colorFrm = QColor(10, 20, 30);
    // SetUp opened the panel with the earlier colour, and the buttons take a new one only at an
    // open.
    paperTape->Event_Open();
    for (buToolMaster* b :
         {paperTape->buClear(), paperTape->buCopy(), paperTape->buPrintDsp(), paperTape->buTrace()})
        EXPECT_EQ(b->frameColor, QColor(10, 20, 30));
    // The list begins at x = 5, so x = 2 shows the panel's own background.
    EXPECT_EQ(paperTape->grab().toImage().pixelColor(2, 300), QColor(10, 20, 30));
}

}  // namespace

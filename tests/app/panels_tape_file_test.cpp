/*
 * Checks how the paper tape becomes bytes and comes back, first through the static TapeFile
 * functions alone, then through a panel that loads on Event_Open and saves on Event_Close. The
 * fixture's reopen() acts as a program restart, so a test can compare the rows in memory, the
 * bytes on disk and the rows loaded again. A file that cannot be taken whole is moved to a name
 * ending in .bad. The message about it is queued, so those tests run the event loop before they
 * look at dialogs.messages.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "engine/settings_vars.h"
#include "panels/tool_button.h"
#include "panels_fixture.h"

namespace {

using Rows = std::vector<TapeLine>;

// A file that cannot be opened gives the text <missing>, so a missing file cannot pass for an
// empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE leaves only this helper, not the test that called it. The QFile destructor closes
// the file, so the bytes are there for the next reader.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The box of a file the tape could not take whole.
std::string keptBox(const char* keptName)
{
    return std::string("Error Reading Paper Tape content\n\nThe file was kept as ") + keptName +
           "; the tape holds the rows that could be read.";
}

TEST(PanelsTapeLine, SplitsAtTheFirstTwoTabs)
{
    struct Case {
        const char* line;
        TapeLine row;
    } cases[] = {
        {"[ ENTER ]", {"[ ENTER ]", ""}},
        {"\t 12.00", {"", " 12.00"}},
        {"a\tb\tc", {"a", "b"}},
        {"a\t\t", {"a", ""}},
        {"", {"", ""}},
    };
    // Whatever follows a second tab is dropped, and a line without a tab is all key text.
    for (const Case& c : cases)
        EXPECT_EQ(TapeFile::parseLine(QString(c.line)), c.row) << c.line;
}

TEST(PanelsTapeLine, ControlCharactersInACellBecomeBlanks)
{
    // Tab, carriage return and line feed separate cells and rows in the file. Left inside a cell,
    // "a\tb" would be read back as two cells, so each becomes one blank.
    EXPECT_EQ(TapeFile::formatLine({"a\tb", "c\rd\ne"}), QString("a b\tc d e"));
}

TEST(PanelsTapeLine, ReaderTakesEveryLineEnd)
{
    const QString feff(QChar(0xFEFF));  // not from UTF-8: that would drop it
    // The literals are split after \xBF because a hex escape takes in every hex digit that
    // follows: \xBFa would be a single escape, too large for a char.
    struct Case {
        const char* name;
        QByteArray bytes;
        Rows rows;
    } cases[] = {
        {"no tab", "[ ENTER ]\n", {{"[ ENTER ]", ""}}},
        {"two tabs", "a\tb\tc\n", {{"a", "b"}}},
        {"empty line", "a\tb\n\nc\td\n", {{"a", "b"}, {"", ""}, {"c", "d"}}},
        {"no final line end", "a\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
        {"CR LF", "a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "a\tb\n",
         {{"a", "b"}}},
        // Only the file's mark is dropped: a U+FEFF anywhere else is text.
        {"U+FEFF after the mark and on later lines",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "a\tb\n\xEF\xBB\xBF"
         "c\t\xEF\xBB\xBF"
         "d\n",
         {{feff + "a", "b"}, {feff + "c", feff + "d"}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        const TapeFile::Decoded decoded = TapeFile::decode(c.bytes);
        // A final line end closes the last row and opens no other: "a\tb\n" is one row, and zero
        // bytes are no rows.
        EXPECT_EQ(decoded.rows, c.rows) << c.name;
        EXPECT_FALSE(decoded.bad) << c.name;
    }
}

class PanelsTapeFile : public PanelTest {
protected:
    // A start and a quit of the tape panel.
    void reopen()
    {
        // Nothing is saved here: a test that wants the old panel's rows in the file must call
        // Event_Close first.
        paperTape = std::make_unique<TapeContainer>();
        Global_Variables::objTape = paperTape.get();
        paperTape->Event_Open();
    }
};

TEST_F(PanelsTapeFile, RoundTripKeepsTextsAndEmptyCells)
{
    paperTape->Event_Open();
    // The last row has two empty cells. It is written as a lone tab and must come back as a row.
    const Rows rows{{"", " 12.00"}, {"[ ENTER ]", " 12.00"}, {"[ ÷ ] =", ""}, {"", ""}};
    for (const TapeLine& row : rows)
        paperTape->PrintKey(row.keys.toStdString(), row.text.toStdString());
    // Set so that the check after the close can show a good save switching it off; a failed save
    // leaves it on.
    Global_Variables::bPrint = true;
    paperTape->Event_Close();
    EXPECT_FALSE(Global_Variables::bPrint);
    EXPECT_EQ(readAll(tapeFile()), QByteArray("\t 12.00\n[ ENTER ]\t 12.00\n[ \xC3\xB7 ] =\t\n\t\n"));
    reopen();
    EXPECT_EQ(tapeRows(), rows);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A U+FEFF that begins the tape is the row's text, not a byte-order mark: it comes
// back at every start, and no other row gets a mark.
TEST_F(PanelsTapeFile, AU_FEFFThatBeginsTheTapeComesBack)
{
    const QString feff(QChar(0xFEFF));
    // The first mark belongs to the file, the second is the row's first character. With one mark
    // only, decode would drop it and the row would load as plain "a".
    const QByteArray bytes("\xEF\xBB\xBF\xEF\xBB\xBF"
                           "a\t\xEF\xBB\xBF\n\xEF\xBB\xBF\tb\n");
    const Rows rows{{feff + "a", feff}, {feff, "b"}};
    writeAll(tapeFile(), bytes);
    // The second pass loads what the first one saved, so a mark lost or added at each start would
    // show.
    for (int start = 0; start < 2; ++start) {
        reopen();
        EXPECT_EQ(tapeRows(), rows) << start;
        paperTape->Event_Close();
        EXPECT_EQ(readAll(tapeFile()), bytes) << start;
    }
    // Only a U+FEFF at the very start of the tape needs the extra mark; in the second cell it is
    // written as it stands.
    EXPECT_EQ(TapeFile::encode({{"a", feff}}), QByteArray("a\t\xEF\xBB\xBF\n"));
}

TEST_F(PanelsTapeFile, EmptyTapeLeavesAnEmptyFile)
{
    paperTape->Event_Open();
    EXPECT_TRUE(tapeRows().empty());
    paperTape->Event_Close();
    // QFileInfo gives size 0 for a missing file too, so existence needs its own check.
    EXPECT_TRUE(QFile::exists(tapeFile()));
    EXPECT_EQ(QFileInfo(tapeFile()).size(), 0);
}

TEST_F(PanelsTapeFile, OpenShowsTheTraceSettingAndLoadsWithoutScrollingOrSound)
{
    writeAll(tapeFile(), "a\tb\n");
    Settings_Vars::bTrace = true;
    paperTape->Event_Open();
    EXPECT_TRUE(paperTape->buTrace()->bSelect);
    EXPECT_EQ(tapeRows(), (Rows{{"a", "b"}}));
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(PanelsTapeFile, InvalidUtf8KeepsEarlierRowsAndSetsTheFileAside)
{
    // The byte FF never occurs in UTF-8. Reading ends at that line, so the valid fourth line is
    // not loaded either and survives only in the .bad file.
    const QByteArray bad("one\t1\ntwo\t2\nth\xFF"
                         "ree\t3\nfour\t4\n");
    writeAll(tapeFile(), bad);
    Settings_Vars::bTrace = true;
    paperTape->Event_Open();
    EXPECT_EQ(tapeRows(), (Rows{{"one", "1"}, {"two", "2"}}));
    EXPECT_TRUE(paperTape->buTrace()->bSelect);
    EXPECT_EQ(readAll(tapeFile() + ".bad"), bad);
    EXPECT_FALSE(QFile::exists(tapeFile()));
    EXPECT_TRUE(dialogs.messages.empty());  // not before the window shows
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{keptBox("PaperData.txt.bad")});

    // The next bad file is kept beside the first.
    paperTape->Event_Close();
    // C3 opens a two-byte character that the line end cuts off, so this file yields no row at all.
    writeAll(tapeFile(), "\xC3\n");
    reopen();
    QCoreApplication::processEvents();
    EXPECT_EQ(readAll(tapeFile() + ".bad"), bad);
    EXPECT_EQ(readAll(tapeFile() + ".bad2"), QByteArray("\xC3\n"));
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{keptBox("PaperData.txt.bad"), keptBox("PaperData.txt.bad2")}));
}

TEST_F(PanelsTapeFile, SaveFailureKeepsPrintingAndReports)
{
    paperTape->Event_Open();
    paperTape->PrintKey("a", "b");
    // A regular file where the folder should be: no one can write into it.
    const QString notAFolder = folder.filePath("plain");
    writeAll(notAFolder, "x");
    Global_Variables::AppFolder = notAFolder + "/";
    Global_Variables::bPrint = true;
    // A failed save reports at once: no event loop runs before the message is checked, unlike
    // after a failed load.
    paperTape->Event_Close();
    EXPECT_TRUE(Global_Variables::bPrint);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Error Saving Paper Tape content"});
    EXPECT_EQ(readAll(notAFolder), QByteArray("x"));
}

TEST_F(PanelsTapeFile, AFileThatIsNoRegularFileIsSetAsideAndReported)
{
    // Neither can be read as a file, even by root; opening the pipe would wait for
    // a writer for ever.
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        std::function<bool(const QFileInfo&)> kept;
    };
    const Case cases[] = {
        {"folder", [](const QString& path) { return QDir().mkdir(path); },
         [](const QFileInfo& i) { return i.isDir(); }},
        {"named pipe",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         [](const QFileInfo& i) { return i.exists() && !i.isFile() && !i.isDir(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case ends with a saved tape file, and mkfifo fails on a name that exists. A
        // leftover .bad would also send the next file to .bad2 and spoil the expected message.
        QFile::remove(tapeFile());
        QDir(tapeFile() + ".bad").removeRecursively();
        QFile::remove(tapeFile() + ".bad");
        dialogs.messages.clear();
        const bool made = c.make(tapeFile());
        EXPECT_TRUE(made);
        if (!made)
            continue;
        reopen();
        QCoreApplication::processEvents();
        EXPECT_TRUE(tapeRows().empty());
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{keptBox("PaperData.txt.bad")});
        EXPECT_TRUE(c.kept(QFileInfo(tapeFile() + ".bad")));
        paperTape->PrintKey("a", "b");
        paperTape->Event_Close();
        EXPECT_EQ(readAll(tapeFile()), QByteArray("a\tb\n"));
    }
}

TEST_F(PanelsTapeFile, LoadingKeepsTheNewestRowsOfAnOversizedFile)
{
    QByteArray bytes;
    // The keys run from 0 to kMaxRows + 4. The five oldest, 0 to 4, are left out, so the first row
    // kept is "5".
    const int lines = TapeFile::kMaxRows + 5;
    for (int i = 0; i < lines; ++i)
        bytes += QByteArray::number(i) + "\t\n";
    writeAll(tapeFile(), bytes);
    paperTape->Event_Open();
    const auto& rows = paperTape->tape().rows();
    ASSERT_EQ(rows.size(), std::size_t(TapeFile::kMaxRows));
    EXPECT_EQ(rows.front().keys, QString("5"));
    EXPECT_EQ(rows.back().keys, QString::number(lines - 1));
    // The whole file is set aside, with the rows the tape left out.
    EXPECT_EQ(QFileInfo(tapeFile() + ".bad").size(), bytes.size());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{keptBox("PaperData.txt.bad")});
}

}  // namespace

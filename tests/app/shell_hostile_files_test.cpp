// Hostile per-user and memory files: each row lays files out, starts the real shell
// and shows that the start, an import or a run stays quick, quiet where it should
// be, and keeps the user's files.
#include <sys/stat.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "decoder/key_codes.h"
#include "face/calc_container.h"
#include "memfiles/wfile_data.h"
#include "memfiles_fixture.h"
#include "panels/tape_container.h"
#include "shell_fixture.h"

// Runs a table of damaged or oversized inputs through the real shell. For each row the fixture
// empties the user folder, layOut puts its files there, start() brings the shell up, and check
// then looks at the boxes shown, the calculator's state and the files left behind. Rows about
// imported programs lay nothing out and feed their file in from check. The order matters because
// the start is what reads the user folder, and several rows also close the window to see what the
// quit writes back.
class HostileFiles;

namespace {

// Left open after its last comma: a row appends its own "PRG" object and the closing brace.
const QByteArray q7xHead = R"({"ID":"Q7X","TYPE":"MEMORY","LOGIC":"RPN",)";

// The largest step a memory file holds: the file's whole limit less its frame.
const std::string hugeStep = "4" + std::string(static_cast<std::size_t>(File_Actions::maxFileSize) - 64, '2');
// A step of four or more fields, as many as fit.
const std::string barsStep(4'000'000, '|');

// Boxes are compared as whole texts, so a change of wording in the shell has to be repeated here.
// The tape's message is built differently and is spelled out below.
std::string keptBox(const char* subject, const char* kept, const char* instead)
{
    return std::string("Error Reading '") + subject + "'\n\nThe file was kept as " + kept + "; " + instead +
           ".";
}

const std::string settingsKept = keptBox("Settings", "Settings.txt.bad", "the default settings are used");
const std::string memoryKept = keptBox("Memory", "Memory.txt.bad", "the calculator memory starts cleared");
const std::string tapeKept =
    "Error Reading Paper Tape content\n\nThe file was kept as PaperData.txt.bad; the tape holds the rows "
    "that could be read.";

bool makePipe(const QString& name)
{
    // mkfifo makes no missing folders, and the fixture has just removed this one.
    QDir().mkpath(userFolder());
    return ::mkfifo(QFile::encodeName(userFolder() + name).constData(), 0600) == 0;
}

// Asks only for the file's kind and never opens it, since opening a pipe for reading would wait
// for a writer. Any entry that is neither a regular file nor a folder counts, which is enough for
// what makePipe leaves.
bool isPipe(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

// One row of the table. The two functions are plain lambdas outside the fixture, so check gets the
// fixture handed in and works through its public helpers. An ASSERT inside either one leaves only
// that lambda.
struct Hostile {
    const char* name;
    std::function<void()> layOut;              // the files before the start
    std::function<void(HostileFiles&)> check;  // after the start (and its boxes)
};

// GoogleTest finds this by the parameter's namespace; without it a failing row would be printed as
// raw bytes.
void PrintTo(const Hostile& row, std::ostream* out) { *out << row.name; }

}  // namespace

class HostileFiles : public ShellTest, public ::testing::WithParamInterface<Hostile> {
public:
    // Answers the file choosers with the paths set by import and exportProgram.
    RecordingChooser chooser;

    const std::vector<std::string>& boxes() const { return dialogs.messages; }
    const std::vector<std::string>& errorBoxes() const { return dialogs.errors; }
    void quit() { window()->close(); }

    // Takes the text through the Load menu item, as a user would. The temporary folder goes away
    // on return, so the load has to be over by the time choose() comes back.
    void import(const QByteArray& text)
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("hostile.q7x");
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Keeps a row from failing on the size limit by accident. The huge step's file comes to 59
        // bytes of frame plus the limit less 63, four bytes under it.
        ASSERT_LE(text.size(), File_Actions::maxFileSize);
        out.write(text);
        // Closing flushes the bytes to disk before the shell opens the same path.
        out.close();
        chooser.openAnswer = path;
        choose("mFileLoad");
    }

    // Saves through the real export window and reads the file back. If none was written the object
    // is empty, so the caller's comparison fails instead of the helper.
    QJsonObject exportProgram()
    {
        QTemporaryDir dir;
        chooser.saveAnswer = dir.filePath("out.q7x");
        WFileData::openFor({false, false, false, true, false})->buOk->click();
        // Objects given to deleteLater() normally wait for the event loop; this carries out their
        // deletion now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile in(*chooser.saveAnswer);
        return in.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(in.readAll()).object() : QJsonObject();
    }

    // A key of the face by its key code, pressed and released.
    static void press(int code)
    {
        // The container takes key indexes, not key codes, so the code is translated first.
        const int key = Decoder::keyIndexOf(code);
        CalcContainer::getInstance()->kbdDown(key);
        CalcContainer::getInstance()->kbdUp(key);
    }

    // R/S from the face; the run stops at the first step that cannot run.
    void runUntilReported()
    {
        press(31);
        // Waits with events being handled, so the run can go on after the key press. The error
        // list must be empty beforehand, or the wait ends at once.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.errors.empty(); }, 10000));
    }

protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Ftypes::_Initialize();
        File_Actions::setChooser(&chooser);
    }
    void TearDown() override
    {
        // The chooser is a member of this fixture, so the pointer to it is withdrawn before the
        // shell is taken down and the member destroyed.
        File_Actions::setChooser(nullptr);
        ShellTest::TearDown();
    }
};

TEST_P(HostileFiles, AreReadSafelyOrKeptAsideAndTold)
{
    // Must come before start(), which reads what is laid out here.
    GetParam().layOut();
    start();
    QApplication::processEvents();
    ASSERT_TRUE(window()->isVisible());
    GetParam().check(*this);
}

// Names without spaces: they become the test names.
INSTANTIATE_TEST_SUITE_P(
    Shell, HostileFiles,
    ::testing::Values(
        Hostile{"MemoryTxtLineZero",
                [] {
                    writeUserFile("Memory.txt",
                                  R"({"PRG-000":"36","PRG-x":"40","PRG-001":"1","PRG-002":"2"})");
                },
                [](HostileFiles& app) {
                    EXPECT_TRUE(app.boxes().empty());
                    EXPECT_EQ(Calculator::PrgLst[0], "") << "line 0 never holds a step";
                    EXPECT_EQ(Calculator::PrgLst[1], "1");
                    EXPECT_EQ(Calculator::PrgLst[2], "2");
                    app.quit();
                    // The dropped line must not come back through the file written at quit.
                    EXPECT_FALSE(
                        QJsonDocument::fromJson(readUserFile("Memory.txt")).object().contains("PRG-000"));
                }},
        Hostile{
            "Q7xLineZero", [] {},
            [](HostileFiles& app) {
                app.import(q7xHead + R"("PRG":{"000":"36","001":"1","002":"2"}})");
                EXPECT_TRUE(app.errorBoxes().empty());
                EXPECT_EQ(Calculator::PrgLst[0], "");
                EXPECT_EQ(Calculator::PrgLst[1], "1");
                EXPECT_EQ(Calculator::prgLine, 0);
                // QJsonObject gives its keys sorted, so the list can be compared in a fixed order.
                EXPECT_EQ(app.exportProgram().value("PRG").toObject().keys(), (QStringList{"001", "002"}));
            }},
        // The box names the step by its start, which is what lets it show at once;
        // the step itself is stored and exported whole.
        Hostile{
            "Q7xHugeStep", [] {},
            [](HostileFiles& app) {
                app.import(q7xHead + R"("PRG":{"001":")" + QByteArray::fromStdString(hugeStep) + R"("}})");
                ASSERT_EQ(Calculator::PrgLst[1], hugeStep);
                app.runUntilReported();
                ASSERT_EQ(app.errorBoxes().size(), 1u);
                // The quoted step is 199 characters and an ellipsis: the leading 4 and 198 of the
                // 2s.
                EXPECT_EQ(app.errorBoxes()[0], "ERROR: Program step\nInvalid step '" +
                                                   hugeStep.substr(0, 199) + "\u2026' on line 001");
                EXPECT_EQ(app.exportProgram().value("PRG").toObject().value("001").toString().toStdString(),
                          hugeStep);
            }},
        // SST onto it shows its start on the display and the tape; the step itself is
        // exported and written back whole.
        Hostile{"MemoryTxtStepOfBars",
                [] {
                    writeUserFile("Memory.txt", R"({"TYPE":"MEMORY","PRG-001":")" +
                                                    QByteArray::fromStdString(barsStep) + R"("})");
                },
                [](HostileFiles& app) {
                    // Compared as a plain truth value, because EXPECT_EQ would print both strings
                    // of four million characters on a failure.
                    ASSERT_TRUE(Calculator::PrgLst[1] == barsStep);
                    Global_Variables::bPrint = true;
                    app.press(42);  // f P/R
                    app.press(31);
                    app.press(32);  // SST
                    EXPECT_EQ(Calculator::prgLine, 1);
                    // The display keeps 23 bars of the step and the tape row 199, each closed by
                    // an ellipsis.
                    const std::string shown = "+001,      " + std::string(23, '|') + "\u2026";
                    EXPECT_EQ(Calculator::dspLine, shown);
                    const auto& rows = TapeContainer::getInstance()->tape().rows();
                    ASSERT_FALSE(rows.empty());
                    EXPECT_EQ(rows.back(),
                              (TapeLine{QString(199, u'|') + u'\u2026', QString::fromStdString(shown)}));
                    // Shortening is for show only: the stored step must be untouched after SST.
                    EXPECT_TRUE(Calculator::PrgLst[1] == barsStep);
                    EXPECT_TRUE(
                        app.exportProgram().value("PRG").toObject().value("001").toString().toStdString() ==
                        barsStep);
                    app.quit();
                    const QJsonObject kept = QJsonDocument::fromJson(readUserFile("Memory.txt")).object();
                    EXPECT_TRUE(kept.value("PRG-001").toString().toStdString() == barsStep);
                }},
        Hostile{"MemoryTxtOf5MiB",
                [] {
                    // The stack value comes first and is valid, so the checks can tell a file
                    // refused as a whole from one read up to the oversized step.
                    writeUserFile("Memory.txt",
                                  R"({"Stk-X":7,"PRG-001":")" + QByteArray(5 << 20, '1') + R"("})");
                },
                [](HostileFiles& app) {
                    EXPECT_EQ(app.boxes(), std::vector<std::string>{memoryKept});
                    EXPECT_EQ(Calculator::Stk[1], 0);
                    EXPECT_EQ(Calculator::PrgLst[1], "");
                    // The step alone is 5 << 20 bytes, so a larger file means the copy was kept
                    // whole, not cut at the limit.
                    EXPECT_GT(QFileInfo(userFolder() + "Memory.txt.bad").size(), 5 << 20);
                    app.quit();
                    EXPECT_TRUE(QJsonDocument::fromJson(readUserFile("Memory.txt")).isObject());
                }},
        Hostile{"SettingsTxtOver4MiB",
                [] {
                    // The padding alone is as long as the limit, so the rest pushes the file over
                    // it. The 12 digits must then be ignored in favour of the default 10.
                    writeUserFile("Settings.txt", R"({"NDIG":12,"pad":")" +
                                                      QByteArray(File_Actions::maxFileSize, ' ') + R"("})");
                },
                [](HostileFiles& app) {
                    EXPECT_EQ(app.boxes(), std::vector<std::string>{settingsKept});
                    EXPECT_EQ(Settings_Vars::nDigits, 10);
                    EXPECT_TRUE(QFile::exists(userFolder() + "Settings.txt.bad"));
                }},
        // Opening a pipe would wait for a writer for ever.
        Hostile{"NamedPipes",
                [] {
                    ASSERT_TRUE(makePipe("Settings.txt"));
                    ASSERT_TRUE(makePipe("Memory.txt"));
                    ASSERT_TRUE(makePipe("PaperData.txt"));
                },
                [](HostileFiles& app) {
                    // Sorted on both sides, so the row does not depend on which file is reported
                    // first.
                    std::vector<std::string> shown = app.boxes();
                    std::sort(shown.begin(), shown.end());
                    std::vector<std::string> expected{settingsKept, memoryKept, tapeKept};
                    std::sort(expected.begin(), expected.end());
                    EXPECT_EQ(shown, expected);
                    // Still being pipes shows that they were moved under the new name, not read
                    // and copied.
                    for (const char* kept : {"Settings.txt.bad", "Memory.txt.bad", "PaperData.txt.bad"})
                        EXPECT_TRUE(isPipe(userFolder() + kept)) << kept;
                    app.quit();
                    EXPECT_EQ(app.boxes().size(), 3u) << "the quit writes fresh files";
                    EXPECT_TRUE(QFileInfo(userFolder() + "PaperData.txt").isFile());
                }},
        // A file where the folder should be: told once, and the quit writes nothing
        // and says nothing more.
        Hostile{"FileInPlaceOfTheFolder",
                [] {
                    // cleanPath resolves the ".." in the text alone, so it works although the
                    // folder does not exist.
                    const QString parent = QDir::cleanPath(userFolder() + "..");
                    QDir(parent).removeRecursively();
                    // Removing the parent may leave nothing above it, so the path down to it is
                    // made again before a file takes its place.
                    QDir().mkpath(QFileInfo(parent).path());
                    QFile file(parent);
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    file.write("mine");
                },
                [](HostileFiles& app) {
                    const QString parent = QDir::cleanPath(userFolder() + "..");
                    // The message names the folder without its trailing slash, hence chopped(1).
                    EXPECT_EQ(app.boxes(),
                              std::vector<std::string>{
                                  "Error Reading the per-user folder\n\n" +
                                  QDir::toNativeSeparators(userFolder().chopped(1)).toStdString() +
                                  " cannot be made or read; the defaults are used and nothing is "
                                  "saved at quit."});
                    EXPECT_EQ(Settings_Vars::nDigits, 10);
                    app.quit();
                    EXPECT_EQ(app.boxes().size(), 1u);
                    EXPECT_TRUE(app.errorBoxes().empty());
                    QFile file(parent);
                    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                    // The user's file in the way must survive both the start and the quit
                    // unchanged.
                    EXPECT_EQ(file.readAll(), QByteArray("mine"));
                }}),
    [](const ::testing::TestParamInfo<Hostile>& row) { return std::string(row.param.name); });

// Start-up and quit of the real shell: folders, window, per-user files, reports.
#include "shell_fixture.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include "decoder/decoder.h"
#include "decoder/key_codes.h"
#include "face/calc_container.h"
#include "shell/memory_state_file.h"
#include "shell/settings_file.h"

namespace {
// At file level because a Qt message handler is a plain function pointer and can't capture a
// test's locals. It outlives a single test, so the user clears it first.
QStringList messages;

// Keeps warnings and everything more serious; debug and info lines are dropped. Nothing is passed
// on to the previous handler while this one is installed.
void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages << text;
}

// Lines the offscreen platform itself prints; none comes from our code.
bool platformLine(const QString& text)
{
    return text.contains(QLatin1String("propagateSizeHints")) ||
           text.startsWith(QLatin1String("QStandardPaths"));
}

// Fails in the middle of a key press, at the point where the key asks for its sound.
class ThrowingSound : public ISound {
public:
    void play(int, int) override { throw std::runtime_error("M"); }
};
}  // namespace

class ShellStart : public ShellTest {};

TEST_F(ShellStart, FirstRunStartsAndQuitsCleanly)
{
    messages.clear();
    // Installed before start() and removed only after the quit, so warnings from opening and
    // closing both count.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    // Without this a folder left from elsewhere would make the check after start() pass for
    // nothing.
    ASSERT_FALSE(QDir(userFolder()).exists());
    start();
    EXPECT_TRUE(QDir(userFolder()).exists()) << "both folder levels are made";
    EXPECT_EQ(Global_Variables::AppFolder, userFolder());

    int mainWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        mainWindows += qobject_cast<MainWindow*>(w) && w->isVisible();
    EXPECT_EQ(mainWindows, 1);
    EXPECT_EQ(CalcContainer::getInstance()->window(), window());
    EXPECT_TRUE(CalcContainer::getInstance()->isVisible());
    // The cast puts both sides in the interface's pointer type, so the same base part of the
    // object is compared.
    EXPECT_EQ(Global_Variables::objCalc, static_cast<ICalcFace*>(CalcContainer::getInstance()));
    EXPECT_EQ(PanelHost::obj, static_cast<IPanelHost*>(shell.get()));
    EXPECT_EQ(Global_Variables::scrScale, 0.3);
    EXPECT_EQ(QString::fromStdString(Calculator::dspLine).trimmed(), QStringLiteral("0.00")) << "X = 0 shown";
    EXPECT_EQ(Global_Variables::colorDsp, QColor(210, 230, 180));

    window()->close();
    // Lets work queued by the close run before the files are looked for.
    QApplication::processEvents();
    EXPECT_TRUE(QFile::exists(userFolder() + "Settings.txt"));
    EXPECT_TRUE(QFile::exists(userFolder() + "Memory.txt"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(Global_Variables::objDialogs, &Global_Variables::detail::nullDialogs)
        << "null services after quit";
    qInstallMessageHandler(previous);
    // The platform's own lines are taken out first; whatever is left is a warning that start-up or
    // quit caused.
    messages.removeIf(platformLine);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// State goes out through a real quit, is wiped, and is read back and compared; then it is written
// a second time and the bytes are compared. The first half catches a value that is lost or
// rounded, the second a writer whose output differs for equal state.
TEST_F(ShellStart, EverythingSurvivesTheRoundTripByteForByte)
{
    start();
    Settings_Vars::bClickSnd = false;
    Settings_Vars::bDecPer = true;
    Settings_Vars::bDelDigit = true;
    Settings_Vars::bEffSnd = false;
    Settings_Vars::bFast = true;
    Settings_Vars::bHilight = false;
    Settings_Vars::bOnKeyQuit = true;
    Settings_Vars::bPrgIns = true;
    Settings_Vars::bSpeak = true;
    Settings_Vars::bTrace = true;
    Settings_Vars::decSep = ",";
    Settings_Vars::thSep = ".";
    Settings_Vars::fDate = "D.MY";
    Settings_Vars::fixMode = "SCI";
    Settings_Vars::iClickVol = 33;
    Settings_Vars::iDspBrth = 4;
    Settings_Vars::iEffVol = 77;
    Settings_Vars::nDecs = 6;
    Settings_Vars::nDigits = 14;
    Settings_Vars::keyAsciiEquiv = {{65, 17}, {13, 30}, {8, 29}};
    Global_Variables::scrScale = 0.4;
    Global_Variables::bWinTape = true;
    Global_Variables::bWinMem = true;

    // Very large, very small, negative and fractional values, so a fixed number of decimals in the
    // file would not bring them back.
    Calculator::Stk = {-0.5, 1e300, 3.25, -4e-200, 5};
    Calculator::Fin->N = 360;
    Calculator::Fin->xI = 0.5;
    Calculator::Fin->PV = 100000;
    Calculator::Fin->PMT = -599.55;
    Calculator::Fin->FV = 0.1;
    Calculator::Fin->Begin = true;
    Calculator::Fin->Odd = true;
    Calculator::Fin->Group = 12;
    for (int i = 0; i < Calculator::kRegisterCount; ++i) {
        // Products such as 3 * 1.1 = 3.3000000000000003 need all 17 digits to return as the same
        // double.
        Calculator::StoReg[static_cast<std::size_t>(i)] = i * 1.1;
        Calculator::Nj[static_cast<std::size_t>(i)] = i + 1;
    }
    Calculator::PrgLst[1] = "1";
    Calculator::PrgLst[2] = "44|40|5";  // STO + 5
    Calculator::PrgLst[3] = "43|33|001";
    Calculator::PrgLst[999] = "36";
    // Copies, taken before the quit. They are the yardstick later, when the live state has been
    // reset and reloaded.
    const SettingsFile::Stored settings = SettingsFile::current();
    const Calculator::Memory memory = Calculator::memory;

    choose("mFileQuit");
    QApplication::processEvents();
    const QByteArray settingsBytes = readUserFile("Settings.txt");
    const QByteArray memoryBytes = readUserFile("Memory.txt");
    ASSERT_FALSE(settingsBytes.isEmpty());
    ASSERT_FALSE(memoryBytes.isEmpty());

    // Moves the live state away from what was saved, or a read that did nothing would pass. The
    // ASSERT_NE below confirms it for the settings.
    Settings_Vars::InitSettings();
    Settings_Vars::bTrace = false;
    Calculator::InitMemory();
    Global_Variables::scrScale = 0.3;
    ASSERT_NE(SettingsFile::current(), settings);

    EXPECT_EQ(SettingsFile::readIntoState(userFolder()).status, UserFile::ReadResult::Status::Read);
    EXPECT_EQ(MemoryStateFile::readIntoState(userFolder()).status, UserFile::ReadResult::Status::Read);
    EXPECT_EQ(SettingsFile::current(), settings);
    // A reference to the live memory, now reloaded; the local named memory is the copy from before
    // the quit.
    const Calculator::Memory& back = Calculator::memory;
    EXPECT_EQ(back.Stk, memory.Stk);
    EXPECT_EQ(back.fin, memory.fin);
    EXPECT_EQ(back.StoReg, memory.StoReg);
    EXPECT_EQ(back.Nj, memory.Nj);
    EXPECT_EQ(back.PrgLst, memory.PrgLst);
    EXPECT_EQ(Calculator::PrgLst[2], "44|40|5");

    // The second write goes to a folder of its own, removed when this object goes out of scope, so
    // the files of the quit are not overwritten.
    QTemporaryDir again;
    const QString folder = again.path() + '/';
    ASSERT_TRUE(SettingsFile::write(folder, SettingsFile::current()));
    ASSERT_TRUE(MemoryStateFile::write(folder, Calculator::memory));
    QFile s(folder + "Settings.txt"), m(folder + "Memory.txt");
    ASSERT_TRUE(s.open(QIODevice::ReadOnly) && m.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.readAll(), settingsBytes);
    EXPECT_EQ(m.readAll(), memoryBytes);
}

TEST_F(ShellStart, BadFilesAreToldOnceTheWindowShowsAndKeptAside)
{
    // Cut off after the comma, so it doesn't parse. Its 12 must not be picked up either: nDigits
    // is checked to be 10 below.
    writeUserFile("Settings.txt", "{\"NDIG\":12,");
    // Valid JSON, but an array where an object is needed, which counts as a bad file as well.
    writeUserFile("Memory.txt", "[1,2,3]");
    // Occupies the first name for a file kept aside, so the bad Memory.txt has to go to
    // Memory.txt.bad2.
    writeUserFile("Memory.txt.bad", "earlier");
    start();
    EXPECT_TRUE(window()->isVisible());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(
        dialogs.messages[0],
        "Error Reading 'Settings'\n\nThe file was kept as Settings.txt.bad; the default settings are used.");
    EXPECT_EQ(dialogs.messages[1], "Error Reading 'Memory'\n\nThe file was kept as Memory.txt.bad2; the "
                                   "calculator memory starts cleared.");
    EXPECT_EQ(readUserFile("Settings.txt.bad"), QByteArray("{\"NDIG\":12,"));
    EXPECT_EQ(readUserFile("Memory.txt.bad2"), QByteArray("[1,2,3]"));
    EXPECT_EQ(Settings_Vars::nDigits, 10);
    // The quit writes good files again.
    window()->close();
    // fromJson() gives a null document for text it can't parse, so isObject() checks both the
    // syntax and the outer shape.
    EXPECT_TRUE(QJsonDocument::fromJson(readUserFile("Settings.txt")).isObject());
    EXPECT_TRUE(QJsonDocument::fromJson(readUserFile("Memory.txt")).isObject());
}

TEST_F(ShellStart, TapePrintingNeedsTraceAndTheTapeShown)
{
    // Trace alone is not enough; the next test shows the tape as well and gets printing.
    writeUserFile("Settings.txt", R"({"TRACE":true,"WTape":false})");
    start();
    EXPECT_TRUE(Settings_Vars::bTrace);
    EXPECT_FALSE(Global_Variables::bPrint);
}

TEST_F(ShellStart, TapePrintingOnWithTraceAndTape)
{
    writeUserFile("Settings.txt", R"({"TRACE":true,"WTape":true,"BRGH":0})");
    start();
    EXPECT_TRUE(Global_Variables::bPrint);
    // Brightness 0 gives half of each part of the first run's colour: 210, 230, 180 become 105,
    // 115, 90.
    EXPECT_EQ(Global_Variables::colorDsp, QColor(105, 115, 90));
}

TEST_F(ShellStart, AFailedSaveIsToldForEachFileAndTheQuitGoesOn)
{
    start();
    // Set after start(), which points AppFolder at the user folder. The next line makes Memory.txt
    // a plain file, so a path that uses it as a folder can't be created and both saves fail.
    Global_Variables::AppFolder = userFolder() + "Memory.txt/";  // no folder can be there
    writeUserFile("Memory.txt", "{}");
    window()->close();
    // Then the tape's close tells its own failure.
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"Error Saving 'Settings'", "Error Saving 'Memory'",
                                                          "Error Saving Paper Tape content"}));
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(ShellStart, AnExceptionAtAKeyIsReportedAndTheNextKeyWorks)
{
    start();
    ThrowingSound throwing;
    // A bare pointer to a local object, so it is set back to the fixture's sound before this one
    // goes out of scope.
    Global_Variables::objSound = &throwing;
    QTest::keyClick(keyField(), Qt::Key_7, Qt::NoModifier);
    EXPECT_TRUE(dialogs.errors.empty()) << "the plain box, not the calculator's error box";
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.front(), "std::runtime_error\r\rM");
    dialogs.messages.clear();
    Global_Variables::objSound = &sound;
    typeText("5");
    QTest::keyClick(keyField(), Qt::Key_Return);
    // X is 5 and not 75: the 7 whose key press threw left no digit behind in the entry.
    EXPECT_EQ(Calculator::Stk[1], 5);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ShellStart, OnWithQuitOnOnClosesAfterTheKeyPress)
{
    shell = std::make_unique<AppShell>();
    shell->Event_Open();
    Settings_Vars::bOnKeyQuit = true;
    // kbdDown() and kbdUp() take a key's index, so the key code 41 is translated first.
    const int on = Decoder::keyIndexOf(41);
    CalcContainer::getInstance()->kbdDown(on);
    // The press is still being handled by the face inside this window, so the close has to wait
    // until the event loop runs again.
    EXPECT_TRUE(window()->isVisible()) << "not from inside the key press";
    CalcContainer::getInstance()->kbdUp(on);
    QApplication::processEvents();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_TRUE(QFile::exists(userFolder() + "Settings.txt"));
}

TEST_F(ShellStart, OffHidesTheMenuTitlesNotTheBar)
{
    shell = std::make_unique<AppShell>();
    shell->Event_Open();
    const int on = Decoder::keyIndexOf(41);
    CalcContainer::getInstance()->kbdDown(on);
    CalcContainer::getInstance()->kbdUp(on);
    // Stops here if the press didn't switch off, since the visibility checks below would then mean
    // nothing.
    ASSERT_TRUE(Global_Variables::bOFF);
    EXPECT_FALSE(item("MenuFile")->isVisible());
    EXPECT_FALSE(item("MenuView")->isVisible());
    EXPECT_TRUE(shell->mainMenuBar()->isVisible());
    // The same key switches on again, and the titles come back.
    CalcContainer::getInstance()->kbdDown(on);
    CalcContainer::getInstance()->kbdUp(on);
    EXPECT_TRUE(item("MenuEdit")->isVisible());
}

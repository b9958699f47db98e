// The readers and writers of Settings.txt and Memory.txt, on their own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <limits>

#include "engine/global_variables.h"
#include "gui_fixture.h"
#include "shell/memory_state_file.h"
#include "shell/settings_file.h"

namespace {

// Settings and calculator memory are globals that outlive a test, so each test resets them and
// works in a temporary folder that is removed with the fixture.
class ShellFiles : public GuiTest {
protected:
    QTemporaryDir dir;
    // Ends with a slash because file names are appended to it directly, here and in the calls to
    // read and write.
    QString folder() const { return dir.path() + QLatin1Char('/'); }

    void SetUp() override
    {
        GuiTest::SetUp();
        Settings_Vars::InitSettings();
        Calculator::InitMemory();
    }

    // The bytes are flushed when the QFile goes out of scope, so the file is complete once this
    // returns. A failed ASSERT leaves only this helper, not the test that called it.
    void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that can't be opened gives an empty array, the same as an empty file; a test that
    // must tell them apart asks QFile::exists.
    QByteArray bytes(const QString& name) const
    {
        QFile file(folder() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Resets the global settings as a side effect and returns a copy. The values after it are the
    // scale 0.3 and the two panel flags, both off.
    static SettingsFile::Stored defaults()
    {
        Settings_Vars::InitSettings();
        return {Settings_Vars::settings, 0.3, false, false};
    }
    // The text is laid over the defaults, so a name it lacks keeps its default. Text that does not
    // parse yields an empty object and therefore plain defaults.
    SettingsFile::Stored readSettings(const QByteArray& text)
    {
        SettingsFile::Stored stored = defaults();
        SettingsFile::fromJson(QJsonDocument::fromJson(text).object(), stored);
        return stored;
    }
    // Clears the global memory and returns it by value, so what a test writes into its copy does
    // not reach the calculator.
    static Calculator::Memory cleared()
    {
        Calculator::InitMemory();
        return Calculator::memory;
    }
    // Goes straight from text to fromJson, without a file, so only the handling of names and
    // values is under test.
    Calculator::Memory readMemory(const QByteArray& text)
    {
        Calculator::Memory memory = cleared();
        MemoryStateFile::fromJson(QJsonDocument::fromJson(text).object(), memory);
        return memory;
    }
};

using Table = std::map<std::int64_t, std::int64_t>;

}  // namespace

// Out-of-range numbers go to the nearest limit: 20 digits become 16. Texts are matched exactly, so
// "eng" falls back to FIX and "y.md" to M.DY, and a separator other than the comma means the
// point. In the key table the code is read as a leading number, so "x=3" becomes code 0 with key
// 3, and of two pairs for one code the later valid one wins.
TEST_F(ShellFiles, SettingsAreCorrectedAsTheyAreRead)
{
    struct Case {
        const char* json;
        // Looks only at the items the text is about; the test after this one compares whole
        // structs.
        std::function<bool(const SettingsFile::Stored&)> holds;
    };
    // clang-format off
    const Case cases[] = {
        {R"({"NDIG":20})", [](auto& s) { return s.settings.nDigits == 16 && s.settings.keyAsciiEquiv.size() == 39; }},
        {R"({"NDIG":3,"VCLK":-5,"VEFX":250,"BRGH":0})",
         [](auto& s) {
             // Digits go up from 3 to 10, click volume from -5 to 0, and effects volume down from
             // 250 to 100. Brightness 0 is accepted as it is, although no row of the settings
             // window shows it.
             return s.settings.nDigits == 10 && s.settings.iClickVol == 0 && s.settings.iEffVol == 100 &&
                    s.settings.iDspBrth == 0;
         }},
        // Non-integral and huge numbers: clamped in double, then truncated.
        {R"({"DECS":4.9,"VCLK":1e300,"NDIG":-1e300})",
         [](auto& s) { return s.settings.nDecs == 4 && s.settings.iClickVol == 100 && s.settings.nDigits == 10; }},
        {R"({"DSEP":","})", [](auto& s) { return s.settings.decSep == "," && s.settings.thSep == "."; }},
        {R"({"DSEP":";"})", [](auto& s) { return s.settings.decSep == "." && s.settings.thSep == ","; }},
        {R"({"DATE":"M.DY","FIXM":"ENG"})", [](auto& s) { return s.settings.fDate == "M.DY" && s.settings.fixMode == "ENG"; }},
        {R"({"DATE":"YMD","FIXM":"XYZ"})", [](auto& s) { return s.settings.fDate == "M.DY" && s.settings.fixMode == "FIX"; }},
        {R"({"DATE":"y.md","FIXM":"eng"})", [](auto& s) { return s.settings.fDate == "M.DY" && s.settings.fixMode == "FIX"; }},
        {R"({"DATE":"Y.MD","FIXM":"ALL"})", [](auto& s) { return s.settings.fDate == "Y.MD" && s.settings.fixMode == "ALL"; }},
        {R"({"KEQU":"65=17"})", [](auto& s) { return s.settings.keyAsciiEquiv == Table{{65, 17}}; }},
        {R"({"KEQU":"65//x=3//65=18"})", [](auto& s) { return s.settings.keyAsciiEquiv == Table{{65, 18}, {0, 3}}; }},
        {R"({"KEQU":""})", [](auto& s) { return s.settings.keyAsciiEquiv.empty(); }},
        // A key index no key has is dropped; an earlier pair of that code stays.
        {R"({"KEQU":"48=0//49=99//48=-1//50=38"})", [](auto& s) { return s.settings.keyAsciiEquiv == Table{{48, 0}, {50, 38}}; }},
        {R"({"WScale":5,"WTape":true,"WStkFin":true,"TRACE":true})",
         [](auto& s) { return s.scrScale == 5.0 && s.bWinTape && s.bWinMem && s.settings.bTrace; }},
        // A wrong JSON type leaves the item as it was.
        {R"({"BCLK":"no","NDIG":"12","DSEP":1,"KEQU":5,"WScale":"big","WTape":1})",
         [](auto& s) {
             // Conversion between JSON types is not attempted: the text "12" does not become 12
             // digits, and the number 1 does not turn the tape panel on.
             return s.settings.bClickSnd && s.settings.nDigits == 10 && s.settings.decSep == "." &&
                    s.settings.keyAsciiEquiv.size() == 39 && s.scrScale == 0.3 && !s.bWinTape;
         }},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds(readSettings(c.json))) << c.json;
}

// Each name of the settings file, the property it carries and a value that is no
// default: read alone it changes that property and nothing else; all of them make
// the reference text below, which the writer writes back byte for byte.
TEST_F(ShellFiles, EverySettingsNameCarriesItsOwnProperty)
{
    using S = SettingsFile::Stored;
    // One entry serves three uses: the text read alone, the change expected from it, and its share
    // of the state that holds all changes together.
    struct Row {
        const char* name;
        // Raw JSON pasted after the colon, so a text value brings its own quotes.
        const char* value;
        // The expected change is made by hand, not by the reader. The separator entry sets two
        // fields because the file stores only the decimal one.
        void (*set)(S&);
    };
    // clang-format off
    const Row rows[] = {
        {"BCLK", "false", [](S& s) { s.settings.bClickSnd = false; }},
        {"N.XX", "true", [](S& s) { s.settings.bDecPer = true; }},
        {"CLXM", "true", [](S& s) { s.settings.bDelDigit = true; }},
        {"BEFX", "false", [](S& s) { s.settings.bEffSnd = false; }},
        {"FAST", "true", [](S& s) { s.settings.bFast = true; }},
        {"HIGH", "false", [](S& s) { s.settings.bHilight = false; }},
        {"ONKEY", "true", [](S& s) { s.settings.bOnKeyQuit = true; }},
        {"PRGIN", "true", [](S& s) { s.settings.bPrgIns = true; }},
        {"SPEAK", "true", [](S& s) { s.settings.bSpeak = true; }},
        {"TRACE", "true", [](S& s) { s.settings.bTrace = true; }},
        {"DSEP", R"(",")", [](S& s) { s.settings.decSep = ",", s.settings.thSep = "."; }},
        {"DATE", R"("Y.MD")", [](S& s) { s.settings.fDate = "Y.MD"; }},
        {"FIXM", R"("ENG")", [](S& s) { s.settings.fixMode = "ENG"; }},
        {"VCLK", "33", [](S& s) { s.settings.iClickVol = 33; }},
        {"BRGH", "4", [](S& s) { s.settings.iDspBrth = 4; }},
        {"VEFX", "77", [](S& s) { s.settings.iEffVol = 77; }},
        {"DECS", "6", [](S& s) { s.settings.nDecs = 6; }},
        {"NDIG", "14", [](S& s) { s.settings.nDigits = 14; }},
        {"WScale", "0.45", [](S& s) { s.scrScale = 0.45; }},
        {"WTape", "true", [](S& s) { s.bWinTape = true; }},
        {"WStkFin", "true", [](S& s) { s.bWinMem = true; }},
        {"KEQU", R"("13=30//65=17")", [](S& s) { s.settings.keyAsciiEquiv = {{13, 30}, {65, 17}}; }},
    };
    // clang-format on
    const QByteArray reference =
        R"({"BCLK":false,"BEFX":false,"BRGH":4,"CLXM":true,"DATE":"Y.MD","DECS":6,"DSEP":",","FAST":true,)"
        R"("FIXM":"ENG","HIGH":false,"KEQU":"13=30//65=17","N.XX":true,"NDIG":14,"ONKEY":true,"PRGIN":true,)"
        R"("SPEAK":true,"TRACE":true,"VCLK":33,"VEFX":77,"WScale":0.45,"WStkFin":true,"WTape":true})";
    // Collects the change of every row over the loop, while expected starts afresh each time; that
    // is how a name that touches a second field is found.
    S all = defaults();
    for (const Row& row : rows) {
        S expected = defaults();
        row.set(expected);
        row.set(all);
        // Compares whole structs with only this name in the text, so both a name tied to the wrong
        // field and a side effect fail here.
        EXPECT_TRUE(readSettings(QByteArray("{\"") + row.name + "\":" + row.value + "}") == expected)
            << row.name;
    }
    EXPECT_TRUE(readSettings(reference) == all);
    // A byte comparison is possible because QJsonObject keeps its keys sorted. That is why the
    // reference puts "N.XX" before "NDIG", the point sorting ahead of the letter, and not in the
    // order of the rows.
    EXPECT_EQ(QJsonDocument(SettingsFile::toJson(all)).toJson(QJsonDocument::Compact), reference);
}

// The same for the memory state file; the writer adds every register name the
// reference text leaves out, at its cleared value.
TEST_F(ShellFiles, EveryMemoryNameCarriesItsOwnItem)
{
    using M = Calculator::Memory;
    // Built like the settings rows: the value is raw JSON, and set makes the same change directly
    // in memory.
    struct Row {
        const char* name;
        const char* value;
        void (*set)(M&);
    };
    // The values differ from the cleared ones, so a name that is ignored can't pass. The stack
    // starts with LX at index 0, so X is 1 and T is 4; registers and program lines are tried near
    // the low end and at their last index, 99 and 999.
    const Row rows[] = {
        {"Stk-LX", "-0.5", [](M& m) { m.Stk[0] = -0.5; }},
        {"Stk-X", "1.5", [](M& m) { m.Stk[1] = 1.5; }},
        {"Stk-Y", "2.5", [](M& m) { m.Stk[2] = 2.5; }},
        {"Stk-Z", "3.5", [](M& m) { m.Stk[3] = 3.5; }},
        {"Stk-T", "4.5", [](M& m) { m.Stk[4] = 4.5; }},
        {"Fin-N", "360", [](M& m) { m.fin.N = 360; }},
        {"Fin-I", "0.5", [](M& m) { m.fin.xI = 0.5; }},
        {"Fin-PV", "-1000", [](M& m) { m.fin.PV = -1000; }},
        {"Fin-PMT", "12.25", [](M& m) { m.fin.PMT = 12.25; }},
        {"Fin-FV", "7.75", [](M& m) { m.fin.FV = 7.75; }},
        {"Fin-BEG", "true", [](M& m) { m.fin.Begin = true; }},
        {"Fin-ODD", "true", [](M& m) { m.fin.Odd = true; }},
        {"Fin-GRP", "12", [](M& m) { m.fin.Group = 12; }},
        {"REG-07", "7.25", [](M& m) { m.StoReg[7] = 7.25; }},
        {"Nj-07", "4", [](M& m) { m.Nj[7] = 4; }},
        {"REG-99", "-9.5", [](M& m) { m.StoReg[99] = -9.5; }},
        {"Nj-99", "99", [](M& m) { m.Nj[99] = 99; }},
        {"PRG-001", R"("44|40|5")", [](M& m) { m.PrgLst[1] = "44|40|5"; }},
        {"PRG-999", R"("36")", [](M& m) { m.PrgLst[999] = "36"; }},
    };
    const QByteArray reference =
        R"({"TYPE":"MEMORY","Stk-LX":-0.5,"Stk-X":1.5,"Stk-Y":2.5,"Stk-Z":3.5,"Stk-T":4.5,"Fin-N":360,)"
        R"("Fin-I":0.5,"Fin-PV":-1000,"Fin-PMT":12.25,"Fin-FV":7.75,"Fin-BEG":true,"Fin-ODD":true,"Fin-GRP":12,)"
        R"("REG-07":7.25,"Nj-07":4,"REG-99":-9.5,"Nj-99":99,"PRG-001":"44|40|5","PRG-999":"36"})";
    // Starts cleared and takes on every row's change, to be compared with the reference read in
    // one go and then written out.
    M all = cleared();
    for (const Row& row : rows) {
        M expected = cleared();
        row.set(expected);
        row.set(all);
        EXPECT_EQ(readMemory(QByteArray("{\"") + row.name + "\":" + row.value + "}"), expected) << row.name;
    }
    EXPECT_EQ(readMemory(reference), all);
    // Extended into what the writer must produce. Names are compared as an object, so their order
    // in the reference text does not matter.
    QJsonObject written = QJsonDocument::fromJson(reference).object();
    for (int i = 0; i < 100; ++i) {
        // Two digits with a leading zero: 7 gives "07". Without the padding, the lookup would miss
        // "REG-07" and insert a second name for the same register.
        const QString two = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // Keeps the values of the reference and fills in the rest, so register 7 stays 7.25 while
        // register 8 is added as 0.
        if (!written.contains("REG-" + two))
            written.insert("REG-" + two, 0);
        // The cleared count is 1, not 0, matching the least value the reader lets through.
        if (!written.contains("Nj-" + two))
            written.insert("Nj-" + two, 1);
    }
    // Also shows that empty program lines are left out: of the program, only 001 and 999 are in
    // the expected object.
    EXPECT_EQ(MemoryStateFile::toJson(all), written);
}

TEST_F(ShellFiles, MemoryNamesAreReadByGroupAndIndex)
{
    // The part before the dash picks the group and the part after it the item, so one text can try
    // many names at once. Items are checked one by one because several names are meant to leave
    // their target alone.
    const Calculator::Memory m = readMemory(
        R"({"TYPE":"anything","Stk-X":1e300,"Stk-LX":-2,"Stk-W":7,"Fin-PV":-100,"Fin-BEG":true,"Fin-GRP":3.7,)"
        R"("Fin-X":4,"Foo-1":5,"REG-5":5.5,"REG-ab":9,"REG-100":1,"Nj-05":0,"Nj-06":-3,"Nj-07":4,"Nj-08":1e300,)"
        R"("Nj-09":"2","PRG-000":"43|33|001","PRG-x":"2","PRG-1000":"1","PRG-002":"not a step","PRG-003":12,"Stk-Y":"a"})");
    // Stack values are doubles and have no limit here, unlike the counts further down.
    EXPECT_EQ(m.Stk[1], 1e300);
    EXPECT_EQ(m.Stk[0], -2);
    EXPECT_EQ(m.Stk[2], 0) << "a string for a number leaves it";
    EXPECT_EQ(m.fin.PV, -100);
    EXPECT_TRUE(m.fin.Begin);
    // 3.7 loses its fraction; it is not rounded up to 4.
    EXPECT_EQ(m.fin.Group, 3);
    // The index is read as a number, so "REG-5" reaches the same register as "REG-05".
    EXPECT_EQ(m.StoReg[5], 5.5);
    EXPECT_EQ(m.StoReg[0], 9) << "REG-ab is register 0";
    // Counts below 1 are raised to 1, here from 0 and on the next line from -3.
    EXPECT_EQ(m.Nj[5], 1);
    EXPECT_EQ(m.Nj[6], 1);
    EXPECT_EQ(m.Nj[7], 4);
    // 1e300 does not fit in 64 bits and stops at the largest value instead of wrapping round.
    EXPECT_EQ(m.Nj[8], std::numeric_limits<std::int64_t>::max());
    // The text "2" is not taken as a number, so the cleared count of 1 remains.
    EXPECT_EQ(m.Nj[9], 1);
    EXPECT_EQ(m.PrgLst[0], "") << "line 0 never holds a step, by any name";
    EXPECT_EQ(m.PrgLst[2], "not a step") << "kept unchanged, not validated";
    // A step must be a text; the number 12 leaves the line empty.
    EXPECT_EQ(m.PrgLst[3], "");
    // "PRG-1000" is dropped, not moved to the last line.
    EXPECT_EQ(m.PrgLst[999], "");
    // The same for "REG-100": an index past the end must not land in the last register.
    EXPECT_EQ(m.StoReg[99], 0);
}

TEST_F(ShellFiles, MemoryIsWrittenCompactWithOverflowsKept)
{
    Calculator::Memory m = cleared();
    // JSON has no way to write infinity or NaN, so the writer has to put finite numbers in their
    // place; the checks after reading show which ones.
    m.Stk[1] = std::numeric_limits<double>::infinity();
    m.Stk[2] = -std::numeric_limits<double>::infinity();
    m.StoReg[3] = std::numeric_limits<double>::quiet_NaN();
    m.StoReg[4] = 0.1;
    ASSERT_TRUE(MemoryStateFile::write(folder(), m));
    const QByteArray text = bytes(MemoryStateFile::kFileName);
    // The next checks fix the compact form. The one for spaces works because cleared memory holds
    // no program text that could contain any.
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_FALSE(text.contains(' '));
    EXPECT_TRUE(text.startsWith('{') && text.endsWith('}'));
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    // The 200 are 100 registers and 100 counts, each written even at its cleared value.
    EXPECT_EQ(object.size(), 214) << "no program: TYPE, 5 stack, 8 financial, 200 register names";
    EXPECT_EQ(object.value("TYPE").toString(), QStringLiteral("MEMORY"));
    EXPECT_TRUE(object.contains("REG-07") && object.contains("Nj-99"));

    // A second cleared copy, so the values compared below can only have come through the file.
    Calculator::Memory back = cleared();
    ASSERT_EQ(MemoryStateFile::read(folder(), back).status, UserFile::ReadResult::Status::Read);
    EXPECT_EQ(back.Stk[1], std::numeric_limits<double>::max());
    EXPECT_EQ(back.Stk[2], -std::numeric_limits<double>::max());
    EXPECT_EQ(back.StoReg[3], 0);
    // 0.1 has no exact binary form, yet comes back as the same double, so the writer must not
    // shorten its digits too far.
    EXPECT_EQ(back.StoReg[4], 0.1);
}

// An empty key table is written as an empty text, not left out. On reading, a missing KEQU would
// keep the 39 default pairs, and a user who had removed them all would get them back.
TEST_F(ShellFiles, SettingsWriterStoresEveryNameAndAnEmptyTable)
{
    SettingsFile::Stored s = defaults();
    s.settings.keyAsciiEquiv.clear();
    ASSERT_TRUE(SettingsFile::write(folder(), s));
    const QByteArray text = bytes(SettingsFile::kFileName);
    EXPECT_FALSE(text.endsWith('\n'));
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    // One for each name in the table of settings names above. It also backs the next check, since
    // an absent KEQU would read as an empty text too.
    EXPECT_EQ(object.size(), 22);
    EXPECT_EQ(object.value("KEQU").toString(), QString());
    EXPECT_TRUE(object.value("NDIG").isDouble());
    EXPECT_TRUE(object.value("N.XX").isBool());

    SettingsFile::Stored pairs = defaults();
    pairs.settings.keyAsciiEquiv = {{48, 0}, {49, 1}, {13, 30}};
    // The pairs were given as 48, 49, 13; the map orders them by code, so the text does not depend
    // on the order in which they were added.
    EXPECT_EQ(SettingsFile::toJson(pairs).value("KEQU").toString(), QStringLiteral("13=30//48=0//49=1"));
}

// Hostile files: a file that is no object is kept aside under the first free name,
// and its state stays at the defaults.
TEST_F(ShellFiles, BadFilesAreKeptAsideUnderTheFirstFreeName)
{
    struct Case {
        QByteArray content;
    };
    // An object cut short, an empty file, valid JSON that is an array, a number too large for a
    // double, and bytes that are not UTF-8.
    const Case cases[] = {{"{\"NDIG\":12"}, {""}, {"[1,2]"}, {"{\"Stk-X\":1e400}"}, {"\xff\xfe"}};
    for (const Case& c : cases) {
        // Each round needs an empty folder: the file kept by the round before would hold the name
        // .bad2 and push the next one further.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        put(SettingsFile::kFileName, c.content);
        // Occupies the first choice, so the reader has to move on to .bad2 and must leave the
        // older file as it was.
        put("Settings.txt.bad", "older");
        SettingsFile::Stored s = defaults();
        // 11 is not the default, so a reader that reset the settings on failure would be caught as
        // well as one that applied half of the file.
        s.settings.nDigits = 11;
        const UserFile::ReadResult result = SettingsFile::read(folder(), s);
        EXPECT_EQ(result.status, UserFile::ReadResult::Status::Bad) << c.content.constData();
        EXPECT_EQ(result.keptName, QStringLiteral("Settings.txt.bad2"));
        EXPECT_TRUE(result.renamed);
        EXPECT_EQ(s.settings.nDigits, 11) << "a bad file changes nothing";
        // The bad file is moved, not copied, so the next start finds no settings file instead of
        // the same bad one.
        EXPECT_FALSE(QFile::exists(folder() + SettingsFile::kFileName));
        EXPECT_EQ(bytes("Settings.txt.bad2"), c.content);
        EXPECT_EQ(bytes("Settings.txt.bad"), QByteArray("older"));
        // The message is put together from the label, the kept name and the caller's closing
        // words; it adds the full stop itself.
        EXPECT_EQ(UserFile::badFileMessage(QStringLiteral("Settings"), result,
                                           QStringLiteral("the default settings are used")),
                  "Error Reading 'Settings'\n\nThe file was kept as Settings.txt.bad2; the default settings "
                  "are used.");
    }
    Calculator::Memory m = cleared();
    // No memory file was put in the folder. Missing is a status of its own, apart from Bad, as
    // there is nothing to keep aside.
    EXPECT_EQ(MemoryStateFile::read(folder(), m).status, UserFile::ReadResult::Status::Missing);
}

TEST_F(ShellFiles, AFailedWriteKeepsTheOldFile)
{
    // A valid file with a value that is no default, so a later overwrite would show in its bytes.
    put(SettingsFile::kFileName, "{\"NDIG\":12}");
    // The folder itself is a file: nothing can be written beside it.
    EXPECT_FALSE(SettingsFile::write(folder() + "Settings.txt/", defaults()));
    // The path above used this file as if it were a folder. The write has to report failure and
    // leave the bytes alone.
    EXPECT_EQ(bytes(SettingsFile::kFileName), QByteArray("{\"NDIG\":12}"));
}

// Needs no fixture, as both functions work on their argument alone. They are the conversions
// behind the limits and key codes tried above.
TEST(ShellNumbers, SaturatingTruncationAndLeadingNumbers)
{
    // C++ leaves the conversion of a double outside the integer range undefined, so the limits
    // have to be checked before the cast.
    EXPECT_EQ(UserFile::truncated(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(UserFile::truncated(-1e300), std::numeric_limits<std::int64_t>::min());
    // Cuts toward zero, so a negative number moves up: -2.9 gives -2, where rounding down would
    // give -3.
    EXPECT_EQ(UserFile::truncated(-2.9), -2);
    // NaN compares false with both limits, so clamping alone does not catch it.
    EXPECT_EQ(UserFile::truncated(std::numeric_limits<double>::quiet_NaN()), 0);
    // Reads as far as the text makes a number and ignores the rest; the next line shows that a
    // leading space, a sign and a fraction are accepted.
    EXPECT_EQ(UserFile::leadingNumber(QStringLiteral("65abc")), 65);
    EXPECT_EQ(UserFile::leadingNumber(QStringLiteral(" -7.5=")), -7.5);
    // No number at the start gives 0, not an error. This is what turns "x=3" into code 0 in the
    // key table and "REG-ab" into register 0.
    EXPECT_EQ(UserFile::leadingNumber(QStringLiteral("x=3")), 0);
    EXPECT_EQ(UserFile::leadingNumber(QString()), 0);
}

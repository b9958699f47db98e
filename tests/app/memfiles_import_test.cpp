// Loading memory files: what each file stores, what each refusal says, and that a
// refused file leaves the whole state as it was.
#include <QDir>
#include <QPushButton>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/program_exec.h"
#include "memfiles_fixture.h"

namespace {

// Everything an import may touch, and what it must leave alone, in one comparable value.
struct Snapshot {
    Calculator::Memory memory;
    Settings_Vars::Settings settings;
    std::string LastFn;
    bool bPrgMode;
    // The comparison covers each member, so a single changed value anywhere makes two snapshots
    // differ.
    bool operator==(const Snapshot&) const = default;

    static Snapshot now()
    {
        return {Calculator::memory, Settings_Vars::settings, Calculator::LastFn, Calculator::bPrgMode};
    }
};

// A state far from the reset one, so a stored or missed value shows.
void fillState()
{
    using namespace Calculator;
    // Index 0 is the last X value and index 1 is X, as the accepted rows further down show.
    for (int i = 0; i < 5; ++i)
        Stk[i] = 10 + i;
    for (int i = 0; i < 100; ++i) {
        StoReg[i] = 100 + i;
        // The counts run from 2 to 8, so none equals 1, the count a register gets when a loaded
        // REG group leaves it out. The values above are 100 to 199 and never the 0 of a cleared
        // register.
        Nj[i] = 2 + i % 7;
    }
    PrgLst[1] = "1";
    PrgLst[2] = "40";
    // Loading a program moves this to 0, so it must start elsewhere for the move to show.
    prgLine = 2;
    *Fin = TvmBrain{};
    Fin->N = 12;
    Fin->xI = 3;
    Fin->PV = -1000;
    Fin->Begin = true;
    Fin->Group = 4;
    // A half-typed number, a text on the display and an undo history: an import must leave these
    // alone.
    bEdit = true;
    bLift = false;
    editNum = "12";
    dspLine = " 12";
    UndoStack = {"a", "b"};
    Settings_Vars::fixMode = "SCI";
    Settings_Vars::nDecs = 5;
}

// The three entries that identify a file, without braces, so that file() can put groups after
// them.
const QByteArray head = R"("ID":"Q7X","TYPE":"MEMORY","LOGIC":"RPN")";

QByteArray file(const QByteArray& groups)
{
    // The comma is added only when groups follow. file("") gives an object with just the head,
    // while file("\"STK\":{}") gives the head, a comma and the STK group.
    return "{" + head + (groups.isEmpty() ? "" : "," + groups) + "}";
}

// Comparing bits tells -0.0 from 0.0, which == treats as equal, and would also show any rounding
// in the last digit.
std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

}  // namespace

class MemfilesImport : public MemfilesTest {
protected:
    void SetUp() override
    {
        MemfilesTest::SetUp();
        // This comes after the base set-up, so each test begins with the filled values and not
        // with those the base leaves.
        fillState();
    }

    // Nothing is returned: a test reads the outcome from the error list and from the calculator
    // state. The name matters because the messages quote it.
    void load(const QByteArray& text, const QString& name = "f.q7x")
    {
        writeFile(path(name), text);
        chooser.openAnswer = path(name);
        File_Actions::MemoryLoad();
    }

    // The place is a group alone, such as STK, or a group and key, such as STK/X. The text fits
    // only files loaded under the default name f.q7x.
    std::vector<std::string> invalid(const char* where) const
    {
        return {errorBox("File Error",
                         std::string("The 'f.q7x' file holds an invalid value for '") + where + "'")};
    }
};

TEST_F(MemfilesImport, RoundTripBringsBackEveryValueBitForBit)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double max = std::numeric_limits<double>::max();
    struct Row {
        double out;
        double back;
    };
    // Each row pairs the value placed in memory with the one expected after saving and loading.
    // Most are the same. Negative zero loses its sign, infinities come back as the largest finite
    // double, and NaN as 0. The literal 9007199254740993 is 2^53 + 1, which a double cannot hold,
    // so it is already 9007199254740992 in both columns.
    const Row values[] = {{5e-324, 5e-324},
                          {1e308, 1e308},
                          {0.1 + 0.2, 0.1 + 0.2},
                          {-123.456, -123.456},
                          {-0.0, 0.0},
                          {inf, max},
                          {-inf, -max},
                          {std::nan(""), 0.0},
                          {-5e-324, -5e-324},
                          {1.0 / 3, 1.0 / 3},
                          {9007199254740993.0, 9007199254740993.0}};
    const std::size_t n = std::size(values);
    // Both ends of the 64-bit range are included, as well as zero and a negative count, because
    // counts are stored as they come.
    const std::int64_t counts[] = {0, -1, 99, std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};
    // The table is reused in a cycle of 11: positions 4 and 15 both take the -0.0 row. The same
    // formula gives what to write and, with back set, what to expect.
    auto value = [&](std::size_t position, bool back) {
        const Row& row = values[position % n];
        return back ? row.back : row.out;
    };
    // Every double position of the memory, in one order.
    auto doubles = [] {
        std::vector<double*> all;
        for (double& s : Calculator::Stk)
            all.push_back(&s);
        for (double& r : Calculator::StoReg)
            all.push_back(&r);
        TvmBrain& f = *Calculator::Fin;
        for (double* field : {&f.N, &f.xI, &f.PV, &f.PMT, &f.FV})
            all.push_back(field);
        return all;
    };

    // The addresses are collected once and used again after the reset and the load, so the memory
    // has to stay in place throughout.
    const std::vector<double*> places = doubles();
    for (std::size_t p = 0; p < places.size(); ++p)
        *places[p] = value(p, false);
    for (int i = 0; i < 100; ++i)
        Calculator::Nj[i] = counts[i % std::size(counts)];
    Calculator::Fin->Begin = true;
    Calculator::Fin->Odd = true;
    Calculator::Fin->Group = -7;
    Calculator::PrgLst[1] = "43,33,000";
    // The last program line, with letters outside ASCII, tests both the upper end of the keys and
    // the UTF-8 conversion.
    Calculator::PrgLst[999] = "Ω ü";
    Calculator::prgLine = 17;
    Settings_Vars::bDecPer = true;
    Settings_Vars::fDate = "Y.MD";
    Settings_Vars::fixMode = "ENG";
    Settings_Vars::nDecs = 9;
    Settings_Vars::nDigits = 16;
    chooser.saveAnswer = path("all.q7x");
    WFileData::openFor({true, true, true, true, true})->buOk->click();
    settle();
    // A copy, because the reset below clears the program it is compared with later.
    const std::array<std::string, 1000> program = Calculator::PrgLst;

    Calculator::InitMemory();
    Settings_Vars::InitSettings();
    // Filling the memory with other values keeps a reader that stores nothing from passing on what
    // was left over from the export.
    fillState();
    const Snapshot untouched = Snapshot::now();
    chooser.openAnswer = path("all.q7x");
    File_Actions::MemoryLoad();

    EXPECT_TRUE(dialogs.errors.empty());
    // Stop each scan at its first wrong value: a wrong reader would fail on all of them.
    bool same = true;
    for (std::size_t p = 0; same && p < places.size(); ++p) {
        // The position number in a failure leads back to the table: the row is the remainder after
        // dividing by 11.
        const auto got = bits(*places[p]), want = bits(value(p, true));
        EXPECT_EQ(got, want) << "position " << p;
        same = got == want;
    }
    same = true;
    for (int i = 0; same && i < 100; ++i) {
        const auto want = counts[i % std::size(counts)];
        EXPECT_EQ(Calculator::Nj[i], want) << i;
        same = Calculator::Nj[i] == want;
    }
    EXPECT_TRUE(Calculator::Fin->Begin);
    EXPECT_TRUE(Calculator::Fin->Odd);
    EXPECT_EQ(Calculator::Fin->Group, -7);
    EXPECT_EQ(Calculator::PrgLst, program);
    EXPECT_EQ(Calculator::prgLine, 0);
    EXPECT_EQ(
        std::tie(Settings_Vars::bDecPer, Settings_Vars::fDate, Settings_Vars::fixMode, Settings_Vars::nDecs,
                 Settings_Vars::nDigits),
        std::make_tuple(true, std::string("Y.MD"), std::string("ENG"), std::int64_t{9}, std::int64_t{16}));
    // Entry, lift, undo and the display text are the callers' to renew.
    const Calculator::Memory& m = Calculator::memory;
    const Calculator::Memory& u = untouched.memory;
    EXPECT_EQ(std::tie(m.bEdit, m.bLift, m.bUndo, m.editNum, m.dspLine, m.UndoStack, m.parVal),
              std::tie(u.bEdit, u.bLift, u.bUndo, u.editNum, u.dspLine, u.UndoStack, u.parVal));
    // The five settings a file carries are put back to their earlier values in a copy. The rest of
    // the copy must then equal the state before the load, so any other setting the import touched
    // would show.
    Settings_Vars::Settings others = Settings_Vars::settings;
    others.bDecPer = untouched.settings.bDecPer;
    others.fDate = untouched.settings.fDate;
    others.fixMode = untouched.settings.fixMode;
    others.nDecs = untouched.settings.nDecs;
    others.nDigits = untouched.settings.nDigits;
    EXPECT_TRUE(others == untouched.settings);
}

TEST_F(MemfilesImport, RefusedFilesChangeNothing)
{
    const std::string notValid = errorBox("File Error", "The 'f.q7x' file is not a valid memory file");
    const std::string wrongId = errorBox("Wrong calculator File.", "Not for Q7X calculator.");
    const std::string wrongType = errorBox("Wrong File Type", "The File is not a Memory file..");
    // Well-formed brackets, but nested far deeper than Qt's JSON parser accepts.
    const QByteArray deep = QByteArray(5000, '[') + QByteArray(5000, ']');
    struct Row {
        const char* what;
        QByteArray text;
        std::vector<std::string> errors;
    };
    // The rows follow the order of the checks: the text must parse to an object, then ID is
    // tested, then TYPE, then the values. A file wrong in both ID and TYPE therefore reports only
    // the ID. In the row "wrong ID" the key occurs twice, once from the head, and the later one
    // counts. 9223372036854775808 is 2^63, one more than the largest 64-bit integer. The last row
    // has two good groups before the bad value, so storing must wait until all values are checked.
    const Row rows[] = {
        {"not JSON", "STK X=1", {notValid}},
        {"empty", "", {notValid}},
        {"top-level array", "[{\"STK\":{\"X\":1}}]", {notValid}},
        {"top-level number", "5", {notValid}},
        {"cut short", file(R"("STK":{"X":1)"), {notValid}},
        {"number past the double range", file(R"("STK":{"X":1e400})"), {notValid}},
        {"too deeply nested", file(R"("STK":{"X":1},"junk":)" + deep), {notValid}},
        {"wrong ID", file(R"("ID":"Q7Y","STK":{"X":1})"), {wrongId}},
        {"ID in other case", R"({"ID":"q7x","STK":{"X":1}})", {wrongId}},
        {"ID not text", R"({"ID":7,"STK":{"X":1}})", {wrongId}},
        {"ID null", R"({"ID":null,"STK":{"X":1}})", {wrongId}},
        {"wrong ID and TYPE", R"({"ID":"X","TYPE":"Y","STK":{"X":1}})", {wrongId}},
        {"wrong TYPE", R"({"ID":"Q7X","TYPE":"PROGRAM","STK":{"X":1}})", {wrongType}},
        {"TYPE not text", R"({"TYPE":["MEMORY"],"STK":{"X":1}})", {wrongType}},
        {"number as text", file(R"("STK":{"X":"1"})"), invalid("STK/X")},
        {"number null", file(R"("STK":{"Y":1,"X":null})"), invalid("STK/X")},
        {"number as Boolean", file(R"("REG":{"R05":true})"), invalid("REG/R05")},
        {"Boolean as number", file(R"("FIN":{"BEG":1})"), invalid("FIN/BEG")},
        {"Boolean as text", file(R"("FIN":{"ODD":"false"})"), invalid("FIN/ODD")},
        {"integer with a fraction", file(R"("FIN":{"GRP":1.5})"), invalid("FIN/GRP")},
        {"integer 2^63", file(R"("REG":{"N05":9223372036854775808})"), invalid("REG/N05")},
        {"integer below -2^63", file(R"("REG":{"N99":-9.3e18})"), invalid("REG/N99")},
        {"integer as text", file(R"("SETT":{"DECS":"2"})"), invalid("SETT/DECS")},
        {"text as number", file(R"("SETT":{"FIXM":1})"), invalid("SETT/FIXM")},
        {"program step as number", file(R"("PRG":{"001":40})"), invalid("PRG/001")},
        {"group null", file(R"("STK":null)"), invalid("STK")},
        {"group an array", file(R"("FIN":[1,2])"), invalid("FIN")},
        {"group a text", file(R"("SETT":"FIX")"), invalid("SETT")},
        {"bad value after good groups", file(R"("STK":{"X":1},"REG":{"R00":2},"SETT":{"NDIG":true})"),
         invalid("SETT/NDIG")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        dialogs.errors.clear();
        // Taken anew for each row, so one row that does change something does not make the
        // following rows fail too.
        const Snapshot before = Snapshot::now();
        load(row.text);
        EXPECT_EQ(dialogs.errors, row.errors);
        EXPECT_TRUE(Snapshot::now() == before);
        // A refused file is reported in the box only; it does not put the calculator into its
        // error state.
        EXPECT_FALSE(Global_Variables::bError);
    }
}

TEST_F(MemfilesImport, UnreadableAndOversizedFilesAreRefusedUnparsed)
{
    const Snapshot before = Snapshot::now();
    // A folder with a fitting name exists but cannot be opened for reading as a file, which
    // differs from the missing file tried next.
    ASSERT_TRUE(QDir(folder.path()).mkdir("picked.q7x"));
    chooser.openAnswer = path("picked.q7x");
    File_Actions::MemoryLoad();
    chooser.openAnswer = path("missing.q7x");
    File_Actions::MemoryLoad();
    QByteArray big = file(R"("STK":{"X":1})");
    // Spaces after the object are valid JSON, so the size, one byte over the limit, is the only
    // reason to refuse this file.
    big.append(File_Actions::maxFileSize + 1 - big.size(), ' ');
    load(big, "big.q7x");
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{
                                  errorBox("File Error", "Can't read the 'picked.q7x' file"),
                                  errorBox("File Error", "Can't read the 'missing.q7x' file"),
                                  errorBox("File Error", "The 'big.q7x' file is too large for a memory file"),
                              }));
    EXPECT_TRUE(Snapshot::now() == before);

    // Exactly at the limit it still loads.
    big.chop(1);
    // X was 11 from fillState, so the 1 below proves that the file was stored. The error count
    // stays at the three from before.
    load(big, "big.q7x");
    EXPECT_EQ(Calculator::Stk[1], 1);
    EXPECT_EQ(dialogs.errors.size(), 3u);
}

TEST_F(MemfilesImport, WhatEachAcceptedFileStores)
{
    using Change = std::function<void()>;
    using namespace Calculator;
    struct Row {
        const char* what;
        QByteArray text;
        Change expected;  // applied to the state before, gives the state after
        std::vector<std::string> errors;
    };
    const std::string noProgram = errorBox("Program Not Loaded .", "Not a program with RPN  logic.");
    // The groups treat missing keys differently. STK, FIN and SETT change only the keys they hold.
    // REG and PRG replace everything: absent registers become 0 with count 1, and absent program
    // lines become empty. LOGIC matters only when there is a PRG group: if it is missing or not
    // exactly RPN, loading stops there with a message, and the groups already handled keep their
    // new values.
    const Row rows[] = {
        {"cancelled nothing", "{}", [] {}, {}},
        {"only the head", file(""), [] {}, {}},
        {"no ID TYPE or LOGIC", R"({"STK":{"X":-4.5}})", [] { Stk[1] = -4.5; }, {}},
        {"STK holding only X", file(R"("STK":{"X":7})"), [] { Stk[1] = 7; }, {}},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + file(R"("STK":{"LX":3})"), [] { Stk[0] = 3; }, {}},
        {"every FIN field",
         file(R"("FIN":{"N":360,"I":0.5,"PV":1e5,"PMT":-599.55,"FV":1,"BEG":false,"ODD":true,"GRP":12})"),
         [] {
             Fin->N = 360, Fin->xI = 0.5, Fin->PV = 1e5, Fin->PMT = -599.55, Fin->FV = 1;
             // Begin was true before the load, so this also shows that a false in the file is
             // stored and not taken for a missing key.
             Fin->Begin = false, Fin->Odd = true, Fin->Group = 12;
         },
         {}},
        {"REG holding only R05",
         file(R"("REG":{"R05":2.5})"),
         [] {
             // The file names only the value of register 5, so its count is reset to 1 like the
             // others.
             StoReg.fill(0);
             Nj.fill(1);
             StoReg[5] = 2.5;
         },
         {}},
        {"counts as they come",
         file(R"("REG":{"N00":0,"N01":-3,"N02":1e3,"R100":1,"N100":1})"),
         [] {
             // 1e3 is a whole number in exponent form and counts as the integer 1000. R100 and
             // N100 name no register, since the numbers end at 99, and are ignored.
             StoReg.fill(0);
             Nj.fill(1);
             Nj[0] = 0, Nj[1] = -3, Nj[2] = 1000;
         },
         {}},
        {"PRG with keys 5 and 1000 only",
         file(R"("PRG":{"5":"1","1000":"2","01":"3"})"),
         [] {
             // Keys need exactly three digits from 001 to 999, so none of these three stores a
             // line. The group is present all the same, and that is enough to clear the old
             // program.
             PrgLst.fill("");
             prgLine = 0;
         },
         {}},
        {"PRG empty",
         file(R"("PRG":{})"),
         [] {
             PrgLst.fill("");
             prgLine = 0;
         },
         {}},
        {"program texts as they come, none on line 0",
         file(R"("PRG":{"000":"zero","002":"no step","999":"40"})"),
         [] {
             PrgLst.fill("");
             PrgLst[2] = "no step", PrgLst[999] = "40";
             prgLine = 0;
         },
         {}},
        {"no LOGIC: groups before PRG load, PRG and SETT do not",
         R"({"ID":"Q7X","TYPE":"MEMORY","STK":{"X":1},"REG":{"R01":5},"PRG":{"001":"1"},"SETT":{"DECS":0}})",
         [] {
             // The stack and registers are stored even though a message appears. DECS in the same
             // file is not, so the number of decimals remains 5.
             Stk[1] = 1;
             StoReg.fill(0);
             Nj.fill(1);
             StoReg[1] = 5;
         },
         {noProgram}},
        {"LOGIC in other case",
         R"({"LOGIC":"rpn","FIN":{"N":2},"PRG":{"001":"1"}})",
         [] { Fin->N = 2; },
         {noProgram}},
        {"LOGIC not text", R"({"LOGIC":true,"PRG":{"001":"1"}})", [] {}, {noProgram}},
        {"no LOGIC and no PRG: SETT loads",
         R"({"SETT":{"NXX":true}})",
         [] { Settings_Vars::bDecPer = true; },
         {}},
        {"unknown keys at every level",
         file(R"("X":1,"STK":{"Q":"?","X":2},"SETT":{"KEQU":"1=2","DATE":"Y.MD"})"),
         [] {
             // An unknown key is skipped whatever its type, so the text under Q raises no
             // complaint about an invalid value.
             Stk[1] = 2;
             Settings_Vars::fDate = "Y.MD";
         },
         {}},
        {"settings corrected high",
         file(R"("SETT":{"DECS":12,"NDIG":99,"FIXM":"fix","DATE":"DMY"})"),
         [] {
             // Settings outside their range are corrected, not refused: 12 decimals become 9 and
             // 99 digits become 16. A date format that is not known becomes M.DY.
             Settings_Vars::nDecs = 9, Settings_Vars::nDigits = 16;
             Settings_Vars::fixMode = "FIX", Settings_Vars::fDate = "M.DY";
         },
         {}},
        {"settings corrected low",
         file(R"("SETT":{"DECS":-1,"NDIG":9,"FIXM":"ALL","DATE":"D.MY"})"),
         [] {
             // The lower ends are 0 decimals and 10 digits. ALL and D.MY are known texts and stay
             // as they are.
             Settings_Vars::nDecs = 0, Settings_Vars::nDigits = 10;
             Settings_Vars::fixMode = "ALL", Settings_Vars::fDate = "D.MY";
         },
         {}},
        {"a whole-number integer written with a fraction",
         file(R"("FIN":{"GRP":3.0})"),
         [] { Fin->Group = 3; },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        dialogs.errors.clear();
        fillState();
        // The expected state is made by applying the row's change by hand to a filled memory. The
        // memory is then filled again, so the load starts from the old values and has to make the
        // change itself.
        row.expected();
        const Snapshot expected = Snapshot::now();
        fillState();
        // The name does not end in .q7x, which shows that the content decides and not the
        // extension.
        load(row.text, "any.name");
        EXPECT_EQ(dialogs.errors, row.errors);
        EXPECT_TRUE(Snapshot::now() == expected);
    }
}

TEST_F(MemfilesImport, ACancelledOpenIsSilentAndChangesNothing)
{
    const Snapshot before = Snapshot::now();
    // No answer was set, so the chooser reports a cancel. The recorded filter proves that the
    // dialog was asked for, and only once.
    File_Actions::MemoryLoad();
    EXPECT_EQ(chooser.opens, std::vector<QString>{"Memory (*.q7x)"});
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(Snapshot::now() == before);
}

TEST_F(MemfilesImport, ReportsArePrintedAndSpokenWhenThoseAreOn)
{
    printing();
    Settings_Vars::bSpeak = true;
    load(R"({"ID":"HP"})");
    const std::string box = errorBox("Wrong calculator File.", "Not for Q7X calculator.");
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{box});
    // The tape gets only the title, between asterisks, while the speech gets the title and the
    // text as in the box.
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"*Wrong calculator File.*", ""}}));
    EXPECT_EQ(speech.spoken, std::vector<std::string>{box});
}

TEST_F(MemfilesImport, AStoredTextThatIsNoStepIsReportedWhenItRuns)
{
    // A program line is accepted as any text, so the mistake can only come to light when the line
    // is executed.
    load(file(R"("PRG":{"001":"45,99,7"})"));
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_EQ(Calculator::PrgLst[1], "45,99,7");
    Calculator::prgLine = 1;
    Calculator::ExecuteCommand();
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errMsg, "Invalid step '45,99,7' on line 001");
}

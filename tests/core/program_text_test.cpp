/*
 * Checks how stored steps, key codes joined by '|', become text: the key names, the program-mode
 * display, the code column of the listing and the tape row. DisplayPrg takes its input from the
 * globals prgLine and PrgLst and leaves its result in dspLine, so the tests set those before
 * calling it, while CodeToKeySeq and PrgmDisplay take their input as an argument. The later tests
 * go one level down, to the splitting of a step into fields and the lookup of its operation, and
 * feed both with oversized steps.
 */
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "engine/program_exec.h"
#include "engine/program_text.h"
#include "program_helpers.h"

namespace {

// An empty text means that the step yields no key names, as for 44|10|10. Some other forms come
// back as they were stored, such as 43|34|5 or four fields. A middle field 48 after 44 or 45 puts
// a 1 before the register, so 44|48|3 reads as STO 13 and 44|48|12 as STO 112.
struct TextCase {
    const char* step;
    const char* text;
};

// Every listed key sequence text, and the steps that have none.
// clang-format off
const std::vector<TextCase> kKeySeqCases = {
    {"", ""},
    {"0", "[ 0 ]"}, {"7", "[ 7 ]"}, {"07", "[ 07 ]"}, {"9", "[ 9 ]"},
    {"10", "[ ÷ ]"}, {"11", "[ n ]"}, {"12", "[ i ]"}, {"13", "[ PV ]"}, {"14", "[ PMT ]"},
    {"15", "[ FV ]"}, {"16", "[ CHS ]"}, {"20", "[ x ]"}, {"21", "[ y^x ]"}, {"22", "[ 1/x ]"},
    {"23", "[ %T ]"}, {"24", "[ ∆% ]"}, {"25", "[ % ]"}, {"26", "[ EXX ]"}, {"30", "[ - ]"},
    {"31", "[ R/S ]"}, {"33", "[ R↓ ]"}, {"34", "[ X⇄Y ]"}, {"35", "[ CLX ]"}, {"36", "[ ENTER ]"},
    {"40", "[ + ]"}, {"48", "[ • ]"}, {"49", "[ ∑+ ]"},
    {"32", ""}, {"41", ""}, {"17", ""}, {"-1", ""}, {"abc", "[ abc ]"},
    {"42|4", "[ f ] 4"}, {"42|0", "[ f ] 0"},
    {"42|11", "[ f ] [ AMORT ]"}, {"42|12", "[ f ] [ INT ]"}, {"42|13", "[ f ] [ NPV ]"},
    {"42|14", "[ f ] [ RND ]"}, {"42|15", "[ f ] [ IRR ]"}, {"42|16", "[ f ] [ RPN ]"},
    {"42|21", "[ f ] [ PRICE ]"}, {"42|22", "[ f ] [ YTM ]"}, {"42|23", "[ f ] [ SL ]"},
    {"42|24", "[ f ] [ SOYD ]"}, {"42|25", "[ f ] [ DB ]"}, {"42|26", "[ f ] [ ALG ]"},
    {"42|32", "[ f ] [ clear ∑ ]"}, {"42|34", "[ f ] [ clear FIN ]"}, {"42|35", "[ f ] [ clear REG ]"},
    {"42|48", ""}, {"42|99", ""},
    {"43|0", "[ g ] [ ẍ ]"}, {"43|1", "[ g ] [ ẋ,r ]"}, {"43|2", "[ g ] [ ẏ,r ]"}, {"43|3", "[ g ] [ n! ]"},
    {"43|4", "[ g ] [ D.MY ]"}, {"43|5", "[ g ] [ M.DY ]"}, {"43|6", "[ g ] [ ẋ,w ]"},
    {"43|7", "[ g ] [ BEG ]"}, {"43|8", "[ g ] [ END ]"}, {"43|9", ""},
    {"43|11", "[ g ] [ 12x ]"}, {"43|12", "[ g ] [ 12÷ ]"}, {"43|13", "[ g ] [ CFo ]"},
    {"43|14", "[ g ] [ CFj ]"}, {"43|15", "[ g ] [ Nj ]"}, {"43|16", "[ g ] [ DATE ]"},
    {"43|20", "[ g ] [ x² ]"}, {"43|21", "[ g ] [ √x ]"}, {"43|22", "[ g ] [ eˣ ]"},
    {"43|23", "[ g ] [ LN ]"}, {"43|24", "[ g ] [ FRAC ]"}, {"43|25", "[ g ] [ INTG ]"},
    {"43|26", "[ g ] [ ∆DYS ]"}, {"43|31", "[ g ] [ PSE ]"}, {"43|34", "[ g ] [ X<Y? ]"},
    {"43|35", "[ g ] [ X=0? ]"}, {"43|36", "[ g ] [ LSTX ]"}, {"43|40", "[ g ] [ LSTX ]"},
    {"43|44", "[ g ] [ ( ]"}, {"43|45", "[ g ] [ ) ]"}, {"43|48", "[ g ] [ s ]"}, {"43|49", "[ g ] [ ∑- ]"},
    {"44|5", "[ STO ] 5"}, {"44|10", "[ STO ] 10"}, {"44|11", "[ STO ] [ n ]"}, {"44|12", "[ STO ] [ i ]"},
    {"44|13", "[ STO ] [ PV ]"}, {"44|14", "[ STO ] [ PMT ]"}, {"44|15", "[ STO ] [ FV ]"},
    {"44|26", "[ STO ] [ EXX ]"}, {"44|49", ""},
    {"45|5", "[ RCL ] 5"}, {"45|10", ""}, {"45|11", "[ RCL ] [ n ]"}, {"45|12", "[ RCL ] [ i ]"},
    {"45|13", "[ RCL ] [ PV ]"}, {"45|14", "[ RCL ] [ PMT ]"}, {"45|15", "[ RCL ] [ FV ]"},
    {"45|49", "[ RCL ] [ ∑+ ]"}, {"45|26", ""},
    {"1|2", ""}, {"46|5", ""},
    {"43|33|005", "[ g ] [ GTO ] 005"}, {"43|33|048", "[ g ] [ GTO ] 048"},
    {"44|48|3", "[ STO ] 13"}, {"44|48|12", "[ STO ] 112"}, {"44|48|11", "[ STO ] 111"},
    {"45|48|5", "[ RCL ] 15"},
    {"44|10|5", "[ STO ] [ ÷ ] 5"}, {"44|20|13", "[ STO ] [ x ] [ PV ]"}, {"44|21|0", "[ STO ] [ ^ ] 0"},
    {"44|30|9", "[ STO ] [ - ] 9"}, {"44|40|15", "[ STO ] [ + ] [ FV ]"}, {"44|10|11", "[ STO ] [ ÷ ] [ n ]"},
    {"45|10|1", "[ RCL ] [ ÷ ] 1"}, {"45|20|14", "[ RCL ] [ x ] [ PMT ]"}, {"45|21|12", "[ RCL ] [ ^ ] [ i ]"},
    {"45|30|2", "[ RCL ] [ - ] 2"}, {"45|40|3", "[ RCL ] [ + ] 3"},
    {"44|10|10", ""}, {"45|40|16", ""},
    {"45|43|11", "[ RCL ] [ g ] [ 12x ]"}, {"45|43|12", "[ RCL ] [ g ] [ 12÷ ]"},
    {"45|43|13", "[ RCL ] [ g ] [ CFo ]"}, {"45|43|14", "[ RCL ] [ g ] [ CFj ]"},
    {"45|43|15", "[ RCL ] [ g ] [ Nj ]"}, {"45|43|31", "[ RCL ] [ g ] [ R/S ]"}, {"45|43|5", ""},
    {"43|34|5", "43|34|5"}, {"1|2|3", "1|2|3"}, {"1|2|3|4", "1|2|3|4"},
};
// clang-format on

using ProgramTextTest = CoreTest;

TEST_F(ProgramTextTest, KeySequenceTextOfEveryStepForm)
{
    for (const auto& c : kKeySeqCases)
        EXPECT_EQ(Calculator::CodeToKeySeq(c.step), c.text) << "step " << c.step;
}

struct LayoutCase {
    std::int64_t line;
    const char* step;
    const char* display;  // program-mode display text
    const char* listing;  // code column of the program list
};

// The number of fields and their codes choose the layout. On the display 43|33|005 and 45|43|12
// get commas between the fields where 44|10|5 gets blanks, and the listing uses its own wider
// columns. The last two steps fit no listing layout and leave that column empty, yet the display
// still shows them.
const std::vector<LayoutCase> kLayoutCases = {
    {5, "", "+005,", ""},
    {5, "36", "+005,     36", "       36"},
    {5, "7", "+005,      7", "        7"},
    {5, "42|13", "+005,  42 13", "   42  13"},
    {5, "44|5", "+005,  44  5", "   44   5"},
    {12, "43|33|005", "+012,43,33,005", "43,33,005"},
    {12, "45|43|12", "+012,45,43, 12", "45,43, 12"},
    {12, "44|10|5", "+012,44 10 5", "44,10   5"},
    {999, "40", "+999,     40", "       40"},
    {7, "44|100|5", "+007,44 100 5", ""},
    {7, "1|2|3|4", "+007,      1|2|3|4", ""},
};

TEST_F(ProgramTextTest, DisplayAndListingLayOutTheFields)
{
    for (const auto& c : kLayoutCases) {
        Calculator::PrgLst[static_cast<std::size_t>(c.line)] = c.step;
        // DisplayPrg finds its step through prgLine, so the line must be set before the call.
        Calculator::prgLine = c.line;
        Calculator::DisplayPrg();
        EXPECT_EQ(Calculator::dspLine, c.display) << "step " << c.step;
        EXPECT_EQ(Global_Methods::PrgmDisplay(c.line), c.listing) << "step " << c.step;
    }
}

TEST_F(ProgramTextTest, LineZeroAndOutOfRangeLines)
{
    loadProgram({"36"}, 0);  // line 0 never shows a step, even if one got there
    Calculator::prgLine = 0;
    Calculator::DisplayPrg();
    EXPECT_EQ(Calculator::dspLine, "+000");

    for (std::int64_t line : {std::int64_t{1000}, std::int64_t{-1}}) {
        Calculator::prgLine = line;
        Calculator::DisplayPrg();
        EXPECT_EQ(Calculator::dspLine, "+000");
        EXPECT_EQ(Calculator::prgLine, 0);
    }

    Calculator::PrgLst[0].clear();
    EXPECT_EQ(Global_Methods::PrgmDisplay(1000), "");
    EXPECT_EQ(Global_Methods::PrgmDisplay(-1), "");
}

TEST_F(ProgramTextTest, DisplayWritesATapeLineForEveryShownStep)
{
    printing();
    loadProgram({"42|13", ""});
    for (std::int64_t line : {1, 1, 2, 0}) {
        Calculator::prgLine = line;
        Calculator::DisplayPrg();
    }
    const std::vector<TapeRow> expected = {{"[ f ] [ NPV ]", "+001,  42 13"},
                                           {"[ f ] [ NPV ]", "+001,  42 13"}};
    EXPECT_EQ(tape.rows, expected);

    printing(false);
    Calculator::prgLine = 1;
    Calculator::DisplayPrg();
    // With printing off the display is still built, but the two earlier rows stay the only ones.
    EXPECT_EQ(tape.rows.size(), 2u);
}

TEST_F(ProgramTextTest, SplitReadsNoMoreThanAnOperationCanUse)
{
    using ProgramStep::kManyFields;
    // Exactly 32 characters, the longest field that split accepts; the cases below add one more to
    // cross the limit.
    const std::string field32(32, '7');
    const std::string bars(4'000'000, '|');
    const struct {
        std::string step;
        std::size_t count;
        std::vector<std::string> fields;
    } cases[] = {
        {"", 1, {""}},
        {"36", 1, {"36"}},
        {"43|33|005", 3, {"43", "33", "005"}},
        {"1||3", 3, {"1", "", "3"}},
        {"1|2||4|5", kManyFields, {}},
        {"1|2|3|", kManyFields, {}},
        {field32, 1, {field32}},
        {"44|" + field32, 2, {"44", field32}},
        // A field longer than any key code is written names no operation.
        {field32 + "7", kManyFields, {}},
        {"43|33|" + field32 + "7", kManyFields, {}},
        {bars, kManyFields, {}},
        {"4" + std::string(4'000'000, '2'), kManyFields, {}},
    };
    for (const auto& c : cases) {
        const auto f = ProgramStep::split(c.step);
        // The message is cut to 40 characters because some of these steps are four million long.
        EXPECT_EQ(f.count, c.count) << c.step.substr(0, 40);
        for (std::size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(f.field[i], c.fields[i]) << c.step.substr(0, 40);
    }
    // The key is the two codes written one after the other, 43 and 33 giving 4333. A code too
    // large for that yields kNoOperation instead of a wrapped number.
    EXPECT_EQ(ProgramStep::operationKey("43", "33"), 4333);
    EXPECT_EQ(ProgramStep::operationKey("99999999999", "1"), ProgramStep::kNoOperation);
    EXPECT_EQ(ProgramStep::threeDigits(7), "007");
    // Three digits are a minimum width: shorter numbers are padded with zeros, longer ones are not
    // cut.
    EXPECT_EQ(ProgramStep::threeDigits(1000), "1000");
}

// A step of megabytes from a file stays on its line whole. The display shows its
// start as it shows any step that names no operation, as far as the widest display
// reaches (17 cells and a separator after each, then "…"); the tape line's key text
// is the step's first 199 characters and "…".
TEST_F(ProgramTextTest, AHugeStepIsShownByItsStart)
{
    printing();
    const std::string more = "\u2026";
    // The line number, a comma and six blanks make 11 characters. With 23 characters of the step
    // that is 34, the 17 cells with their separators, and the ellipsis is the 35th.
    const std::string blanks = "+001,      ";
    const struct {
        std::string step;
        std::string display;
        std::string keys;
    } cases[] = {
        {std::string(4'000'000, '|'), blanks + std::string(23, '|') + more, std::string(199, '|') + more},
        {"4" + std::string(4'000'000, '2'), blanks + "4" + std::string(22, '2') + more,
         "4" + std::string(198, '2') + more},
        {"43|33|" + std::string(4'000'000, '5'), blanks + "43|33|" + std::string(17, '5') + more,
         "43|33|" + std::string(193, '5') + more},
        // Counted and cut by character, never inside one.
        {"\u00f7" + std::string(40, '|'), blanks + "\u00f7" + std::string(22, '|') + more,
         "\u00f7" + std::string(40, '|')},
        {std::string(24, '|'), blanks + std::string(24, '|'), std::string(24, '|')},
    };
    for (const auto& c : cases) {
        Calculator::PrgLst[1] = c.step;
        Calculator::prgLine = 1;
        // Emptied for each step, so that the comparison below also proves that exactly one row was
        // written.
        tape.rows.clear();
        Calculator::DisplayPrg();
        EXPECT_EQ(Calculator::dspLine, c.display);
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{c.keys, c.display}}));
        EXPECT_EQ(Calculator::CodeToKeySeq(c.step), c.keys);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings, millions of
        // characters, on a failure.
        EXPECT_TRUE(Calculator::PrgLst[1] == c.step) << "the step is kept whole";
    }
}

// Even the key codes of an operation read as numbers stop being one when a field
// runs past 32 characters.
TEST_F(ProgramTextTest, AFieldLongerThanAnyKeyCodeNamesNoOperation)
{
    // Thirty zeros and a two-digit code make 32 characters, which are still read as the number 36
    // or 5. One more zero makes 33 and the step is refused, although its numeric value is the
    // same.
    const std::string zeros(30, '0');
    EXPECT_EQ(Calculator::findStep(zeros + "36").result, Calculator::StepResult::Ran);
    EXPECT_EQ(Calculator::findStep("44|" + zeros + "05").result, Calculator::StepResult::Ran);
    EXPECT_EQ(Calculator::findStep(zeros + "036").result, Calculator::StepResult::NoOperation);
    EXPECT_EQ(Calculator::findStep("44|" + zeros + "005").result, Calculator::StepResult::NoOperation);
    // A step without an operation carries no parameter either.
    EXPECT_FALSE(Calculator::findStep(zeros + "036").parameter);
    // Within the limit the digits are printed as stored, zeros included; beyond it the step comes
    // back without the brackets.
    EXPECT_EQ(Calculator::CodeToKeySeq(zeros + "07"), "[ " + zeros + "07 ]");
    EXPECT_EQ(Calculator::CodeToKeySeq(zeros + "007"), zeros + "007");
}

}  // namespace

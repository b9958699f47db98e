/*
 * Presses the number entry keys of the calculator and checks what they leave behind: entry text, X
 * and the stack, the display line, LastFn, the lift flag, undo records, tape rows and error
 * sounds. A string of key words goes through press() to the key handlers, which work on static
 * Calculator state, and the fixture's tape and sound objects record the output. Because that state
 * outlives a case, the table tests call fresh() first, then apply settings, stack or printing, and
 * only then press keys. The last test checks that program steps lead to the same handlers.
 */
#include "core_fixture.h"

#include <sstream>
#include <string>
#include <vector>

#include "engine/entry_keys.h"
#include "engine/mode_keys.h"
#include "engine/step_table.h"

namespace {

// Presses entry keys: runs of digits and points are single key presses, the
// other keys go by name ("EEX 3 CHS", "12.5 DEL DEL").
void press(const std::string& keys)
{
    // Words are split at white space, so an empty string presses nothing; the tables use that for
    // cases that start from an untouched calculator.
    std::istringstream words(keys);
    std::string word;
    while (words >> word) {
        if (word == "EEX")
            Calculator::Key26();
        else if (word == "CHS")
            Calculator::Key16();
        else if (word == "CLX")
            Calculator::Key35();
        else if (word == "DEL")
            Calculator::DelDigit();
        else if (word == "ENTER")
            Calculator::Key36();
        else
            for (char c : word) {
                // A fatal assertion leaves only press(), not the test that called it. With a
                // mistyped word such as "12X" the 1 and the 2 are already pressed, and the
                // caller's checks still run after the failure.
                ASSERT_TRUE(c == '.' || (c >= '0' && c <= '9')) << "unknown key " << word;
                if (c == '.')
                    Calculator::Key48();
                else
                    Calculator::Key0_9(c - '0');
            }
    }
}

}  // namespace

class EntryKeysTest : public CoreTest {
protected:
    // A fresh calculator for the next case of a table, with empty recordings.
    void fresh()
    {
        // The test framework runs SetUp once per test, so a table loop has to repeat it for each
        // case. The recordings are emptied afterwards; otherwise rows and sounds of earlier cases
        // would be counted again.
        SetUp();
        tape.rows.clear();
        sound.played.clear();
    }

    int errorSounds() const
    {
        // An error sound is recorded with number -1. Other numbers are skipped, so ordinary key
        // sounds do not disturb the count, and the volume plays no part.
        int count = 0;
        for (const auto& [number, volume] : sound.played)
            if (number == -1)
                ++count;
        return count;
    }
};

struct EntryCase {
    const char* keys;
    int digits;
    const char* editNum;
    double x;
    // Number of error sounds the whole key sequence must cause, one for each refused key press.
    int refusals;
};

TEST_F(EntryKeysTest, EntryTextValueAndRefusals)
{
    // The zero put before a leading point uses up a digit, so ".1234567890" keeps nine decimals
    // and refuses the last key. EEX without a point needs three digits to spare: at a limit of 10
    // it takes 7 digits and refuses 8, yet it accepts 1.23456789. Exponent digits shift through
    // two places, so 4, 7, 2 give 04, 47 and then 72. CHS turns the exponent's sign once there is
    // an exponent, but leaves an entry alone while its value is zero.
    const EntryCase cases[] = {
        {"1234567890", 10, "+1234567890", 1234567890, 0},
        {"12345678901", 10, "+1234567890", 1234567890, 1},
        {".1234567890", 10, "+0.123456789", 0.123456789, 1},
        {"007", 10, "+007", 7, 0},
        {"123456789012", 12, "+123456789012", 123456789012, 0},
        {"1234567890123", 12, "+123456789012", 123456789012, 1},
        // The digit limit is read within 10 to 16 whatever the setting holds.
        {"12345678901234567", 40, "+1234567890123456", 1234567890123456, 1},
        {"12345678901", 3, "+1234567890", 1234567890, 1},
        {"1234567890123 EEX", 40, "+1234567890123E+00", 1234567890123, 0},
        {"12345678901234 EEX", 40, "+12345678901234", 12345678901234, 1},
        {"1..5", 10, "+1.5", 1.5, 1},
        {"1 EEX 5.", 10, "+1E+05", 1e5, 1},
        {"1234567 EEX", 10, "+1234567E+00", 1234567, 0},
        {"12345678 EEX", 10, "+12345678", 12345678, 1},
        {"123456789 EEX", 12, "+123456789E+00", 123456789, 0},
        {"1.23456789 EEX", 10, "+1.23456789E+00", 1.23456789, 0},
        {"EEX", 10, "+1E+00", 1, 0},
        {"EEX 123", 10, "+1E+23", 1e23, 0},
        {"EEX 472", 10, "+1E+72", 1e72, 0},
        {"EEX EEX", 10, "+1E+00", 1, 1},
        {"3.25 EEX 7 CHS", 10, "+3.25E-07", 3.25e-7, 0},
        {"5 EEX 3 CHS", 10, "+5E-03", 0.005, 0},
        {"5 EEX 3 CHS CHS", 10, "+5E+03", 5000, 0},
        {"12 CHS", 10, "-12", -12, 0},
        {"12 CHS CHS", 10, "+12", 12, 0},
        {"12 CHS 5", 10, "-125", -125, 0},
        {"12 EEX 5 CHS CHS", 10, "+12E+05", 1.2e6, 0},
        {"0 CHS", 10, "+0", 0, 0},
        {". CHS", 10, "+0.", 0, 0},
        {"0 EEX 5 CHS", 10, "+0E+05", 0, 0},
        {"5 DEL EEX 3", 10, "+E+03", 0, 0},
        {". EEX 5", 10, "+0.E+05", 0, 0},
    };
    for (const EntryCase& c : cases) {
        fresh();
        Settings_Vars::nDigits = c.digits;
        press(c.keys);
        EXPECT_TRUE(Calculator::bEdit) << c.keys;
        EXPECT_EQ(Calculator::editNum, c.editNum) << c.keys;
        // Compared without tolerance: the value read from the entry must be the same double as the
        // literal in the table.
        EXPECT_EQ(X(), c.x) << c.keys;
        EXPECT_EQ(errorSounds(), c.refusals) << c.keys;
    }
}

TEST_F(EntryKeysTest, ErrorSoundPlaysEvenWithEffectSoundsOff)
{
    Settings_Vars::bEffSnd = false;
    press("1..");
    EXPECT_EQ(errorSounds(), 1);
}

TEST_F(EntryKeysTest, RefusedDigitChangesNothingNotEvenTheDisplay)
{
    press("1234567890");
    // Markers go in after the ten accepted digits, since those keys write the same fields. A
    // handler that redrew the line before refusing would replace "untouched".
    Calculator::LastFn = "TVM";
    Calculator::bLift = false;
    Calculator::dspLine = "untouched";
    press("1");
    EXPECT_EQ(Calculator::editNum, "+1234567890");
    EXPECT_EQ(Calculator::LastFn, "TVM");
    EXPECT_FALSE(Calculator::bLift);
    EXPECT_EQ(Calculator::dspLine, "untouched");
}

TEST_F(EntryKeysTest, RefusedPointStillRenewsTheDisplayAndSetsLift)
{
    press("1.5");
    // Unlike a refused eleventh digit, a refused point does go on to set lift and redraw, so both
    // are planted with values that must change.
    Calculator::bLift = false;
    Calculator::dspLine = "stale";
    press(".");
    EXPECT_EQ(errorSounds(), 1);
    EXPECT_EQ(Calculator::editNum, "+1.5");
    EXPECT_TRUE(Calculator::bLift);
    EXPECT_EQ(Calculator::dspLine, " 1.5       ");
}

TEST_F(EntryKeysTest, PointStaysDotInTheEntryWithACommaDisplay)
{
    Settings_Vars::decSep = ",";
    Settings_Vars::thSep = ".";
    press("1234.5");
    EXPECT_EQ(Calculator::editNum, "+1234.5");
    EXPECT_EQ(X(), 1234.5);
    EXPECT_EQ(Calculator::dspLine, " 1.234,5    ");
}

struct FlagCase {
    const char* before;  // keys pressed before the marker is planted
    const char* marker;  // planted in LastFn, with bLift False
    const char* keys;
    const char* lastFn;
    bool lift;
};

TEST_F(EntryKeysTest, WhatEachKeyLeavesInLastFnAndLift)
{
    // Lift is planted as False, so true means that the key set it, while false can also mean that
    // the key left it alone. EEX inside an entry changes neither field, whereas CHS there clears
    // LastFn. On a finished nonzero result, as after "4 ENTER", CHS also enables lift. CLX writes
    // "35", but clears the field if "35" is already there, which is how a second press is told
    // from a first.
    const FlagCase cases[] = {
        {"", "TVM", "5", "", true},
        {"", "TVM", ".", "48", true},
        {"", "TVM", "EEX", "", true},
        {"1", "TVM", "2", "", true},
        {"1", "TVM", ".", "TVM", true},
        {"1.", "TVM", ".", "TVM", true},
        {"1", "TVM", "EEX", "TVM", false},
        {"1", "TVM", "CHS", "", false},
        {"1", "TVM", "DEL", "TVM", false},
        {"1234567890", "TVM", "1", "TVM", false},
        {"", "TVM", "CHS", "TVM", false},
        {"4 ENTER", "TVM", "CHS", "", true},
        {"", "TVM", "CLX", "35", false},
        {"", "35", "CLX", "", false},
        {"", "TVM", "ENTER", "36", false},
        // The statistics marker survives keying in the next data point.
        {"", "49", "5", "49", true},
        {"", "49", ".", "49", true},
        {"", "49", "EEX", "49", true},
        {"1", "49", "CHS", "49", false},
    };
    for (const FlagCase& c : cases) {
        fresh();
        press(c.before);
        // Planted after the preparing keys, because those change LastFn and lift themselves.
        Calculator::LastFn = c.marker;
        Calculator::bLift = false;
        press(c.keys);
        EXPECT_EQ(Calculator::LastFn, c.lastFn) << c.before << " | " << c.keys;
        EXPECT_EQ(Calculator::bLift, c.lift) << c.before << " | " << c.keys;
    }
}

TEST_F(EntryKeysTest, NewEntryLiftsOnlyWhenLiftIsEnabled)
{
    for (const char* start : {"5", ".", "EEX"}) {
        fresh();
        stack(1, 2, 3, 4);
        press(start);
        // Stk holds LastX at index 0 and X at index 1, with the rest of the stack above. A lift
        // moves 1, 2, 3 up and drops the 4. X is compared with itself here, because each starting
        // key gives another value and only the other places matter.
        EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{0, X(), 1, 2, 3})) << start;

        fresh();
        stack(1, 2, 3, 4);
        Calculator::bLift = false;
        press(start);
        EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{0, X(), 2, 3, 4})) << start;
    }
}

TEST_F(EntryKeysTest, EnterCopiesXAndTheNextEntryOverwritesIt)
{
    // The 5 lifts to 5, 8, 9, 10, the first ENTER gives 5, 5, 8, 9 and the second 5, 5, 5, 8.
    // ENTER leaves lift disabled, so the 7 replaces the copy in X instead of pushing it up.
    stack(8, 9, 10, 11);
    press("5 ENTER ENTER");
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{0, 5, 5, 5, 8}));
    EXPECT_FALSE(Calculator::bEdit);
    press("7");
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{0, 7, 5, 5, 8}));
}

TEST_F(EntryKeysTest, EnterLiftsEvenWithLiftDisabled)
{
    stack(1, 2, 3, 4);
    Calculator::bLift = false;
    press("ENTER");
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{0, 1, 1, 2, 3}));
}

TEST_F(EntryKeysTest, ClxZeroesOnlyXAndTheNextEntryOverwritesIt)
{
    stack(1, 2, 3, 4);
    LastX() = 9;
    press("CLX");
    // The 9 in front shows that CLX does not save the cleared number in LastX.
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{9, 0, 2, 3, 4}));
    press("7");
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{9, 7, 2, 3, 4}));
}

TEST_F(EntryKeysTest, EntryAfterACompletedOperationLifts)
{
    stack(4, 2, 3, 1);
    LastX() = 9;
    // No entry is open, so CHS acts on X as a completed operation and enables lift; the 5 then
    // pushes -4 up and the 1 drops off the top.
    press("CHS");
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{9, -4, 2, 3, 1}));
    EXPECT_FALSE(Calculator::bEdit);
    press("5");
    EXPECT_EQ(Calculator::Stk, (std::array<double, 5>{9, 5, -4, 2, 3}));
}

TEST_F(EntryKeysTest, ChsOnAResultNegatesXAndPrints)
{
    printing();
    stack(4);
    LastX() = 9;
    press("CHS");
    EXPECT_EQ(X(), -4);
    EXPECT_EQ(LastX(), 9);
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"[ CHS ]", "-4.00"}}));
    EXPECT_EQ(Calculator::dspLine, "-4.00      ");
}

TEST_F(EntryKeysTest, ChsOnZeroDoesNothingAtAll)
{
    // Five ways to have zero in X: a typed zero, a lone point, a zero with an exponent, a cleared
    // X and an untouched calculator. Each leaves different flags, so the state is recorded after
    // these keys and compared with itself after CHS.
    for (const char* keys : {"0", ".", "0 EEX 5", "CLX", ""}) {
        fresh();
        printing();
        press(keys);
        const std::string entry = Calculator::editNum;
        const bool editing = Calculator::bEdit;
        const std::string lastFn = Calculator::LastFn;
        const bool lift = Calculator::bLift;
        const std::string display = Calculator::dspLine;
        // CLX prints a row of its own, which must go before the check that CHS prints none.
        tape.rows.clear();
        press("CHS");
        EXPECT_EQ(Calculator::editNum, entry) << keys;
        EXPECT_EQ(Calculator::bEdit, editing) << keys;
        EXPECT_EQ(Calculator::LastFn, lastFn) << keys;
        EXPECT_EQ(Calculator::bLift, lift) << keys;
        EXPECT_EQ(Calculator::dspLine, display) << keys;
        EXPECT_TRUE(tape.rows.empty()) << keys;
    }
}

TEST_F(EntryKeysTest, ChsDuringEntryWritesNoTapeLine)
{
    printing();
    // The first CHS negates the mantissa and the second the exponent, giving -12E-03, which is
    // -0.012.
    press("12 CHS EEX 3 CHS");
    EXPECT_TRUE(tape.rows.empty());
    EXPECT_EQ(X(), -0.012);
}

TEST_F(EntryKeysTest, DigitDeleteStepsBackThroughTheEntry)
{
    struct DeleteCase {
        const char* keys;
        std::vector<std::pair<std::string, double>> steps;  // entry text and X after each delete
    };
    // A delete in the exponent shifts its digits right and fills with zero: -47 becomes -04 and
    // then -00. The next one turns the minus into a plus, and only at +00 is the whole exponent
    // removed. Deleting the last digit leaves the bare sign, with X at 0 and the entry still open.
    const DeleteCase cases[] = {
        {"12.5", {{"+12.", 12}, {"+12", 12}, {"+1", 1}, {"+", 0}}},
        {"1 EEX 47 CHS", {{"+1E-04", 1e-4}, {"+1E-00", 1}, {"+1E+00", 1}, {"+1", 1}}},
        {"2.5 EEX 5", {{"+2.5E+00", 2.5}, {"+2.5", 2.5}, {"+2.", 2}}},
        {"12 CHS", {{"-1", -1}, {"-", 0}}},
    };
    for (const DeleteCase& c : cases) {
        fresh();
        Settings_Vars::bDelDigit = true;
        printing();
        press(c.keys);
        std::vector<std::string> expectedRecords;
        for (const auto& [text, x] : c.steps) {
            // Taken before the key press, because the undo record holds the entry text as it was
            // before the delete.
            expectedRecords.push_back("DEL|" + Calculator::editNum);
            press("DEL");
            EXPECT_EQ(Calculator::editNum, text) << c.keys;
            EXPECT_EQ(X(), x) << c.keys << " -> " << text;
        }
        EXPECT_EQ(Calculator::UndoStack, expectedRecords) << c.keys;
        EXPECT_TRUE(Calculator::bUndo) << c.keys;
        EXPECT_TRUE(Calculator::bEdit) << c.keys;
        EXPECT_TRUE(tape.rows.empty()) << c.keys;
    }
}

TEST_F(EntryKeysTest, DigitDeleteWithoutEntryActsAsClx)
{
    printing();
    stack(3, 2);
    press("DEL");
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 2);
    EXPECT_EQ(Calculator::LastFn, "35");
    // The record names stack index 1, which is X, and the value 3 it held before it was cleared.
    EXPECT_EQ(Calculator::UndoStack, (std::vector<std::string>{"STK|1|3"}));
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"[ CLX ] ", " 0.00"}}));

    fresh();
    press("5 DEL DEL");  // the entry "+" is too short to delete from
    EXPECT_FALSE(Calculator::bEdit);
    EXPECT_EQ(Calculator::LastFn, "35");
    // The first delete already set X to 0, so the CLX record holds 0 and not 5.
    EXPECT_EQ(Calculator::UndoStack, (std::vector<std::string>{"DEL|+5", "STK|1|0"}));
}

TEST_F(EntryKeysTest, ClxUndoRecordsAndTheTwoPressMarker)
{
    struct ClxCase {
        const char* keys;
        std::vector<std::string> records;
        bool undo;
    };
    // A second CLX in a row empties the undo records, including a DEL record from before the first
    // one, and resets bUndo. It also clears the marker, so a third press counts as a first press
    // and records again. A digit or ENTER in between overwrites the "35", which makes the next CLX
    // a first press too.
    const ClxCase cases[] = {
        {"CLX", {"STK|1|2.5"}, true},
        {"CLX CLX", {}, false},
        {"CLX CLX CLX", {"STK|1|0"}, true},
        {"CLX 7 CLX", {"STK|1|2.5", "STK|1|7"}, true},
        {"12 DEL CLX", {"DEL|+12", "STK|1|1"}, true},
        {"12 DEL CLX CLX", {}, false},
        {"CLX ENTER CLX", {"STK|1|2.5", "STK|1|0"}, true},
    };
    for (const ClxCase& c : cases) {
        fresh();
        stack(2.5);
        press(c.keys);
        EXPECT_EQ(Calculator::UndoStack, c.records) << c.keys;
        EXPECT_EQ(Calculator::bUndo, c.undo) << c.keys;
        EXPECT_EQ(X(), 0) << c.keys;
    }
}

TEST_F(EntryKeysTest, ClxDiscardsTheEntryWithoutAPendingTapeLine)
{
    printing();
    press("12 CLX CLX");
    // One row for each CLX and none for the abandoned 12.
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"[ CLX ] ", " 0.00"}, {"[ CLX ] ", " 0.00"}}));
    EXPECT_FALSE(Calculator::bEdit);
    EXPECT_EQ(Calculator::dspLine, " 0.00      ");
}

TEST_F(EntryKeysTest, EnterPrintsTheEnteredNumberOnce)
{
    printing();
    press("12 ENTER");
    // The entry and the ENTER share a single row; the second ENTER, with no entry open, adds one
    // more.
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"[ ENTER ]", " 12.00"}}));
    EXPECT_EQ(Calculator::dspLine, " 12.00     ");
    press("ENTER");
    EXPECT_EQ(tape.rows.size(), 2u);
}

TEST_F(EntryKeysTest, ProgramStepsRunTheEntryHandlers)
{
    for (int digit = 0; digit <= 9; ++digit) {
        fresh();
        // A step handler takes no argument while Key0_9 needs the digit, so digit steps are
        // checked by their effect and not by address. Running the handler for 7 twice must leave
        // "+77".
        Calculator::KeyHandler handler =
            Calculator::findStepHandler(digit, Calculator::kNoField, Calculator::kNoField);
        // A missing handler is reported and skipped, so the null pointer is not called and the
        // remaining digits are still checked.
        EXPECT_NE(handler, nullptr) << digit;
        if (handler == nullptr)
            continue;
        handler();
        handler();
        EXPECT_EQ(Calculator::editNum, "+" + std::string(2, static_cast<char>('0' + digit))) << digit;
    }
    // These handlers can be compared by address. Steps 42|0 and 42|9 must share one handler, while
    // 42|48 has its own.
    const struct {
        int first;
        int second;
        Calculator::KeyHandler handler;
        // clang-format off
    } rows[] = {
        {16, Calculator::kNoField, Calculator::Key16},   {26, Calculator::kNoField, Calculator::Key26},
        {35, Calculator::kNoField, Calculator::Key35},   {36, Calculator::kNoField, Calculator::Key36},
        {48, Calculator::kNoField, Calculator::Key48},   {42, 0, Calculator::Key4209},
        {42, 9, Calculator::Key4209},                    {42, 48, Calculator::Key4248},
    };
    // clang-format on
    for (const auto& row : rows)
        EXPECT_EQ(Calculator::findStepHandler(row.first, row.second, Calculator::kNoField), row.handler)
            << row.first << "|" << row.second;
    // A step never reaches the digit delete, and "48|..." is not a step of this group.
    EXPECT_EQ(Calculator::findStepHandler(48, 0, Calculator::kNoField), nullptr);
}

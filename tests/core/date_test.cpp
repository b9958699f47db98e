/*
 * Checks date arithmetic, day counts and the layout keys, partly through the key handlers and
 * partly on DateBrain directly. A date is a single number whose digits are read in the layout held
 * by Settings_Vars::fDate, so 12.312024 is 31 December 2024 under M.DY. The key tests put operands
 * on the stack and then check the stack, Last X, the display line and the tape. Layout and time
 * zone are shared state: the fixture restores the default layout for each test, and TimeZone puts
 * the old zone back when its scope ends.
 */
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "engine/step_table.h"
#include "financial/date_brain.h"
#include "financial/date_keys.h"

using namespace Calculator;

class DateTest : public CoreTest {
protected:
    // A refused date key must leave the operands, Last X and the display line as they were.
    // Callers therefore set all of them to known values before the key.
    static void expectRefused(const std::string& title, double x, double y, double lastX,
                              const std::string& shown)
    {
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, title);
        EXPECT_EQ(X(), x);
        EXPECT_EQ(Y(), y);
        EXPECT_EQ(LastX(), lastX);
        EXPECT_EQ(dspLine, shown);
    }
};

namespace {

const char* const kDateTitle = "ERROR: 'DATE' calculation";
const char* const kDaysTitle = "ERROR: '∆DYS' calculation";

// Runs a test body under another time zone and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        // The old value is copied into a string because the pointer from getenv may stop being
        // valid once setenv changes the variable.
        if (const char* old = std::getenv("TZ"))
            saved = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again, so that local time conversions follow the new zone
        // from here on.
        tzset();
    }
    ~TimeZone()
    {
        // A variable that was unset is removed again rather than set to an empty string, which the
        // C library would not treat the same way.
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved;
};

}  // namespace

// Dates, weekdays (1 Monday to 7 Sunday) and actual day counts checked with Python's
// datetime; 30/360 counts by the rule: a first 31st counts as the 30th, a second 31st
// too when the first date is a 30th or 31st.
TEST_F(DateTest, DateMovesByWholeDaysInEveryLayout)
{
    struct Case {
        const char* layout;
        double date, days;
        double moved;
        const char* shown;
    };
    // Fractions of a day are cut off toward zero: 1.9 moves by 1 and -1.9 by -1. Digits past the
    // year are dropped, as 12.3120244 shows. The first day of year 1 plus 3652058 days is the last
    // day of 9999, so that row spans the full calendar.
    const Case cases[] = {
        {"M.DY", 12.312024, 1, 1.012025, "01,01,2025 3"},
        {"M.DY", 3.012024, -1, 2.292024, "02,29,2024 4"},
        {"M.DY", 12.312024, 1.9, 1.012025, "01,01,2025 3"},
        {"M.DY", 12.312024, -1.9, 12.302024, "12,30,2024 1"},
        {"M.DY", 12.3120244, 0, 12.312024, "12,31,2024 2"},
        {"M.DY", 1.010001, 3652058, 12.319999, "12,31,9999 5"},
        {"D.MY", 31.122024, 1, 1.012025, "01,01,2025 3"},
        {"D.MY", 28.022023, 1, 1.032023, "01,03,2023 3"},
        {"Y.MD", 2024.1231, 1, 2025.0101, "2025,01,01 3"},
        {"Y.MD", 2024.0301, -366, 2023.0301, "2023,03,01 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.shown);
        Settings_Vars::fDate = c.layout;
        // The number of days goes in X and the date in Y. Two operands become one result, so the
        // stack drops: 7 comes down to Y and T keeps a copy of its 8 in Z.
        stack(c.days, c.date, 7, 8);
        printing();
        tape.rows.clear();
        Key4316();
        EXPECT_FALSE(Global_Variables::bError);
        // The last digit of a date number is worth at least 1e-6, so a tolerance of 1e-9 cannot
        // mistake one day for another.
        EXPECT_NEAR(X(), c.moved, 1e-9);
        EXPECT_EQ(DateBrain(X()).DateValue(), X());  // reads back as the same date
        EXPECT_EQ(Y(), 7);
        EXPECT_EQ(Z(), 8);
        EXPECT_EQ(T(), 8);
        EXPECT_EQ(LastX(), c.days);
        EXPECT_EQ(dspLine, c.shown);
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"[ DATE ] =", c.shown}}));
    }
}

TEST_F(DateTest, DaysBetweenTwoDatesActualAnd360)
{
    struct Case {
        double first, second;
        double actual, days360;
    };
    // From 28 February to 31 March the 360 count is 30 + 31 - 28 = 33, as the first day is not a
    // 30th or 31st. From 30 April to 31 May the second day becomes 30, giving 30. Swapped dates
    // give negative counts.
    const Case cases[] = {
        {1.312024, 3.012024, 30, 31},       {4.302024, 5.312024, 31, 30},   {4.292024, 5.312024, 32, 32},
        {2.282023, 3.312023, 31, 33},       {3.012024, 1.312024, -30, -30}, {3.312024, 3.302024, -1, 0},
        {1.011900, 1.012100, 73049, 72000}, {6.152024, 6.152024, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " -> " + std::to_string(c.second));
        // The first date goes in Y and the second in X. Two operands give two results, so Z and T
        // stay where they are.
        stack(c.second, c.first, 5, 6);
        printing();
        tape.rows.clear();
        Key4326();
        EXPECT_FALSE(Global_Variables::bError);
        EXPECT_EQ(X(), c.actual);
        EXPECT_EQ(Y(), c.days360);
        EXPECT_EQ(Z(), 5);
        EXPECT_EQ(T(), 6);
        EXPECT_EQ(LastX(), c.second);
        const std::vector<TapeRow> expected = {{"[ ∆DYS ]₃₆₀ =", Global_Methods::Display(c.days360)},
                                               {"[ ∆DYS ]₃₆₅ =", Global_Methods::Display(c.actual)}};
        EXPECT_EQ(tape.rows, expected);
    }
}

TEST_F(DateTest, DayCountsIgnoreTheTimeZone)
{
    // London changes to and from summer time on these days.
    for (const char* zone : {"Europe/London", "UTC", "America/New_York"}) {
        SCOPED_TRACE(zone);
        TimeZone tz(zone);
        // In London the clocks go forward on 31 March 2024, so these two local midnights are only
        // 47 hours apart. Dividing elapsed hours by 24 and cutting off would give 1 instead of 2.
        stack(4.012024, 3.302024);
        Key4326();
        EXPECT_EQ(X(), 2);
        // Here the clocks go back on 29 October, which makes that London day 25 hours long. The
        // count must still be 4.
        stack(11.012023, 10.282023);
        Key4326();
        EXPECT_EQ(X(), 4);
        stack(1, 3.302024);
        Key4316();
        EXPECT_EQ(dspLine, "03,31,2024 7");
        stack(-1, 10.302023);
        Key4316();
        EXPECT_EQ(dspLine, "10,29,2023 7");
    }
}

TEST_F(DateTest, AddingThenSubtractingDaysGivesTheDateBack)
{
    const double dates[] = {2.292024, 12.312024, 1.010001, 7.041776, 3.011900};
    const double moves[] = {1, -1, 59, 365, -10000, 36525, 123456};
    for (double date : dates) {
        for (double days : moves) {
            SCOPED_TRACE(testing::Message() << date << " " << days);
            DateBrain brain(date);
            brain.AddDays(days);
            // Some moves leave the years 1 to 9999, such as one day back from 1 January of year 1.
            // No date is left to move back from, so the pair is skipped.
            if (!brain.HasDate())
                continue;  // left the calendar range
            brain.AddDays(-days);
            EXPECT_TRUE(brain.HasDate());
            EXPECT_EQ(brain.DateValue(), DateBrain(date).DateValue());
        }
    }
}

TEST_F(DateTest, ImpossibleDatesAreRefused)
{
    // The values cover different faults: 29 February in a common year, days past the end of a
    // month, month 13, month 0, day 0, year 0, a negative number and one far too large to split
    // into date parts.
    const double impossible[] = {0,        2.292023, 2.302024, 4.312024,  13.012024,
                                 0.152024, 1.002024, 1.010000, -3.012024, 1e30};
    for (double bad : impossible) {
        SCOPED_TRACE(bad);
        Global_Variables::bError = false;
        stack(5, bad);
        LastX() = 9;
        dspLine = "shown";
        Key4316();
        expectRefused(kDateTitle, 5, bad, 9, "shown");

        Global_Variables::bError = false;
        // The same number is tried in X here and in Y further down, as both operands of the day
        // count have to be checked.
        stack(bad, 1.012024);
        Key4326();
        expectRefused(kDaysTitle, bad, 1.012024, 9, "shown");

        Global_Variables::bError = false;
        stack(1.012024, bad);
        Key4326();
        expectRefused(kDaysTitle, 1.012024, bad, 9, "shown");
    }
}

TEST_F(DateTest, DateRefusesResultsOutsideTheYears1To9999)
{
    struct Case {
        double date, days;
    };
    // The first two rows step one day over either end of the calendar. The others overshoot by
    // far: 4e6 days are almost 11,000 years, and 1e300 fits no integer type.
    const Case cases[] = {{12.319999, 1}, {1.010001, -1}, {6.152024, 1e300}, {6.152024, -4e6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        Global_Variables::bError = false;
        stack(c.days, c.date);
        LastX() = 3;
        dspLine = "shown";
        Key4316();
        expectRefused(kDateTitle, c.days, c.date, 3, "shown");
    }
}

TEST_F(DateTest, LayoutKeys)
{
    printing();
    stack(4.5, 1.5);
    // An entry still open is ended and printed by the first layout key, which explains the tape
    // row with the empty key column. The second key finds no open entry and prints only its own
    // row.
    bEdit = true;
    LastFn = "43";
    Key434();
    EXPECT_EQ(Settings_Vars::fDate, "D.MY");
    EXPECT_FALSE(bEdit);
    EXPECT_EQ(LastFn, "");
    Key435();
    EXPECT_EQ(Settings_Vars::fDate, "M.DY");
    EXPECT_EQ(X(), 4.5);
    EXPECT_EQ(Y(), 1.5);
    const std::vector<TapeRow> expected = {
        {"", Global_Methods::Display(4.5)},
        {"Set [ DMY ] ", "DD.MMYYYY"},
        {"Set [ MDY ] ", "MM.DDYYYY"},
    };
    EXPECT_EQ(tape.rows, expected);

    // A date number is read in the layout of the moment.
    Settings_Vars::fDate = "D.MY";
    // Moving by 0 days only reads the date and shows it: 1.032024 is 1 March under D.MY but would
    // be 3 January under M.DY.
    stack(0, 1.032024);
    Key4316();
    EXPECT_EQ(dspLine, "01,03,2024 5");
}

TEST_F(DateTest, OtherBasesAndMonthSteps)
{
    const DateBrain leapDay(2.292024), marchFirst(3.012024), endOfYear(12.312023);
    // The 365 basis has no leap day, so 29 February and 1 March fall on the same number. From 31
    // December to 1 March it counts 31 + 28 + 1 = 60, where the actual count is 61.
    EXPECT_EQ(marchFirst.DaysTotal("365") - leapDay.DaysTotal("365"), 0);
    EXPECT_EQ(marchFirst.DaysTotal("365") - endOfYear.DaysTotal("365"), 60);
    // DaysTotal sees one date at a time and leaves a 31st as it is: 360 - 9 * 30 + 1 - 31 = 60.
    // The rule for pairs of dates used by the day count key would give 61.
    EXPECT_EQ(marchFirst.DaysTotal("360") - endOfYear.DaysTotal("360"), 60);
    EXPECT_EQ(marchFirst.DaysTotal("ACT") - endOfYear.DaysTotal("ACT"), 61);

    struct Step {
        double from, months, to;
    };
    // Where the target month is too short, the day moves back to its last day: 31 August less 6
    // months is 29 February in 2024 but 28 February in 2023. The 13 month step also crosses a
    // year.
    const Step steps[] = {{8.312024, -6, 2.292024},
                          {8.312023, -6, 2.282023},
                          {3.312024, -1, 2.292024},
                          {1.312024, 13, 2.282025},
                          {5.152024, -12, 5.152023}};
    for (const Step& s : steps) {
        DateBrain brain(s.from);
        brain.AddMonths(s.months);
        EXPECT_EQ(brain.DateValue(), DateBrain(s.to).DateValue()) << s.from << " " << s.months;
    }
}

TEST_F(DateTest, CurrentDateIsTodayInTheLocalZone)
{
    // CurrentDate uses the local date, while the comparison value below counts UTC days since
    // 1970. Setting the zone to UTC makes the two agree.
    TimeZone tz("UTC");
    DateBrain today;
    today.CurrentDate();
    // An ASSERT rather than an EXPECT, so that no day total is taken from an object without a
    // date.
    ASSERT_TRUE(today.HasDate());
    const double now = static_cast<double>(
        floor<std::chrono::days>(std::chrono::system_clock::now()).time_since_epoch().count());
    // A day apart at most, should the test run across midnight.
    EXPECT_LE(std::fabs(today.DaysTotal("ACT") - now), 1);
}

TEST_F(DateTest, ProgramStepsReachTheirKeys)
{
    // Programs find the date keys by their two codes, so kNoField fills the third place.
    EXPECT_EQ(findStepHandler(43, 4, kNoField), Key434);
    EXPECT_EQ(findStepHandler(43, 5, kNoField), Key435);
    EXPECT_EQ(findStepHandler(43, 16, kNoField), Key4316);
    EXPECT_EQ(findStepHandler(43, 26, kNoField), Key4326);
}

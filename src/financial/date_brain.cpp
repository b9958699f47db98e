/*
 * Turns a date number such as 12.252024 into a civil date and back, and moves or compares such
 * dates. The constructor, DateValue and dateText each read the layout setting afresh, so a number
 * only survives the round trip if the setting stays the same in between. An empty dateObj is the
 * one sign of failure: the constructor leaves it empty, a refused move clears it, and callers must
 * ask HasDate before using a result.
 */
#include "financial/date_brain.h"

#include <cmath>
#include <ctime>
#include <string_view>

#include "engine/number_text.h"
#include "engine/settings_vars.h"

using namespace std::chrono;

namespace {

enum class Layout { MonthDayYear, DayMonthYear, YearMonthDay };

// A setting other than the two tested falls back to month first, so a layout is found for whatever
// string is stored.
Layout layout()
{
    if (Settings_Vars::fDate == "D.MY")
        return Layout::DayMonthYear;
    if (Settings_Vars::fDate == "Y.MD")
        return Layout::YearMonthDay;
    return Layout::MonthDayYear;
}

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

bool inRange(const year_month_day& date)
{
    return date.ok() && int(date.year()) >= kFirstYear && int(date.year()) <= kLastYear;
}

// The ranges are tested on the 64-bit values before narrowing, because chrono's day and month hold
// an unspecified value when given more than 255. The ok() test then refuses dates such as 31
// April, or 29 February in a common year.
std::optional<year_month_day> possible(std::int64_t y, std::int64_t m, std::int64_t d)
{
    if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > 31)
        return std::nullopt;
    const year_month_day date{year(int(y)), month(unsigned(m)), day(unsigned(d))};
    if (!date.ok())
        return std::nullopt;
    return date;
}

// An empty run of digits counts as 0, so the parser is not called with nothing to read.
std::int64_t wholeOf(std::string_view digits)
{
    return digits.empty() ? 0 : NumberText::parseInteger(digits);
}

std::string padded(long value, std::size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// The whole part of a count of days or months; none beyond a span wider than the
// whole calendar, so the date arithmetic cannot overflow.
std::optional<long> wholeSteps(double count, double span)
{
    // Truncation goes toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    const double n = std::trunc(count);
    // The comparison is negated so that a NaN, which fails every comparison, is refused too.
    if (!(std::fabs(n) <= span))
        return std::nullopt;
    return static_cast<long>(n);
}

// Days before each month in a year of 365 days, indexed by month - 1. There is no leap day, so 29
// February (31 + 29) and 1 March (59 + 1) both count as day 60.
const int kMonthStart365[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

// Reads the digits from rounded decimal text, so the binary error of the fraction cannot shift a
// day or a year. With the month first, 4.072024 splits into 4, 07 and 2024, which is 7 April 2024.
DateBrain::DateBrain(double dateNumber)
{
    if (dateNumber == 0 || !std::isfinite(dateNumber))
        return;
    const Layout form = layout();
    // The year-first layout has two digits each for month and day after the point, as in
    // 2024.0407; the others have two digits and a four-digit year.
    const int decimals = form == Layout::YearMonthDay ? 4 : 6;
    const std::string text = NumberText::fixed(dateNumber, decimals);
    const std::size_t point = text.find('.');
    if (point == std::string::npos || text.size() < point + 1 + decimals)
        return;
    const std::string_view whole(text.data(), point);
    const std::string_view fraction(text.data() + point + 1, decimals);
    const std::int64_t w = wholeOf(whole);
    const std::int64_t firstTwo = wholeOf(fraction.substr(0, 2));
    const std::int64_t rest = wholeOf(fraction.substr(2));
    switch (form) {
    case Layout::DayMonthYear: dateObj = possible(rest, firstTwo, w); break;
    case Layout::YearMonthDay: dateObj = possible(w, firstTwo, rest); break;
    case Layout::MonthDayYear: dateObj = possible(rest, w, firstTwo); break;
    }
}

// Writes the number the constructor reads: 25 December 2024 with the month first is 12 + 0.25 +
// 0.002024. No date gives 0, which the constructor in turn reads as no date.
double DateBrain::DateValue() const
{
    if (!dateObj)
        return 0;
    const double y = int(dateObj->year());
    const double m = unsigned(dateObj->month());
    const double d = unsigned(dateObj->day());
    switch (layout()) {
    case Layout::YearMonthDay: return y + m / 100 + d / 10000;
    case Layout::DayMonthYear: return d + m / 100 + y / 1000000;
    case Layout::MonthDayYear: break;
    }
    return m + d / 100 + y / 1000000;
}

double DateBrain::DaysTotal(const std::string& basis) const
{
    if (!dateObj)
        return 0;
    const double y = int(dateObj->year());
    const unsigned m = unsigned(dateObj->month());
    const double d = unsigned(dateObj->day());
    // Day 31 is not adjusted here, unlike in DeltaDays360: from 31 January to 1 March this basis
    // gives 30 days, the other method 31.
    if (basis == "360")
        return 360 * y + 30.0 * m + d;
    if (basis == "365")
        return kMonthStart365[m - 1] + 365 * y + d;
    // The civil day number: no time zone or summer time can shift it.
    return sys_days(*dateObj).time_since_epoch().count();
}

std::string DateBrain::AddDays(double count)
{
    if (!dateObj)
        return "";
    // The years 1 to 9999 span about 3.65 million days, so this bound refuses no move that could
    // stay inside them, and it keeps the sum within the years chrono can hold.
    const auto n = wholeSteps(count, 4.0e6);
    if (!n) {
        dateObj.reset();
        return "";
    }
    const year_month_day moved{sys_days(*dateObj) + std::chrono::days(*n)};
    if (!inRange(moved)) {
        dateObj.reset();
        return "";
    }
    dateObj = moved;
    return dateText();
}

std::string DateBrain::AddMonths(double months)
{
    if (!dateObj)
        return "";
    const auto n = wholeSteps(months, 2.0e5);
    if (!n) {
        dateObj.reset();
        return "";
    }
    // The month is moved without its day, since 31 January plus one month has no direct
    // counterpart. The day is then cut to the month's end, giving 29 February in 2024; moving back
    // one month gives 29 January, not the 31st.
    const year_month target = year_month(dateObj->year(), dateObj->month()) + std::chrono::months(*n);
    const day last = year_month_day_last(target.year(), month_day_last(target.month())).day();
    const year_month_day moved{target.year(), target.month(), std::min(dateObj->day(), last)};
    if (!moved.ok()) {
        dateObj.reset();
        return "";
    }
    dateObj = moved;
    return dateText();
}

void DateBrain::CurrentDate()
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // If the local time cannot be had, the date held before stays.
    if (local == nullptr)
        return;
    // The C library counts years from 1900 and months from 0.
    dateObj = year_month_day{year(local->tm_year + 1900), month(unsigned(local->tm_mon + 1)),
                             day(unsigned(local->tm_mday))};
}

double DateBrain::DeltaDays360(const DateBrain& other) const
{
    if (!dateObj || !other.dateObj)
        return 0;
    const double y1 = int(other.dateObj->year()), y2 = int(dateObj->year());
    const double m1 = unsigned(other.dateObj->month()), m2 = unsigned(dateObj->month());
    const unsigned d1 = unsigned(other.dateObj->day()), d2 = unsigned(dateObj->day());
    const double d1Adjusted = d1 == 31 ? 30 : d1;
    // The end day 31 becomes 30 only when the start day is 30 or 31. From 30 January to 31 March
    // is 60 days, but from 15 January to 31 March is 76.
    const double d2Adjusted = (d2 == 31 && (d1 == 30 || d1 == 31)) ? 30 : d2;
    return (360 * y2 + 30 * m2 + d2Adjusted) - (360 * y1 + 30 * m1 + d1Adjusted);
}

// Reads dateObj without a test, so it may be called only while a date is held. 25 December 2024
// with the month first gives "12,25,2024 3", the 3 standing for Wednesday.
std::string DateBrain::dateText() const
{
    const std::string y = padded(int(dateObj->year()), 4);
    const std::string m = padded(long(unsigned(dateObj->month())), 2);
    const std::string d = padded(long(unsigned(dateObj->day())), 2);
    const std::string dayOfWeek = std::to_string(weekday(sys_days(*dateObj)).iso_encoding());
    switch (layout()) {
    case Layout::YearMonthDay: return y + "," + m + "," + d + " " + dayOfWeek;
    case Layout::DayMonthYear: return d + "," + m + "," + y + " " + dayOfWeek;
    case Layout::MonthDayYear: break;
    }
    return m + "," + d + "," + y + " " + dayOfWeek;
}

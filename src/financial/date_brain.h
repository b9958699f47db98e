// One civil date read from or written as a date number in the layout of
// Settings_Vars::fDate, with its day arithmetic.
#pragma once

#include <chrono>
#include <optional>
#include <string>

// The detail of the error report for a date that cannot be made.
inline constexpr const char* kInvalidDate = "Invalid date";

class DateBrain {
public:
    // The held date; absent for the date number 0, for an impossible date or one
    // outside the years 1 to 9999, and after AddDays would leave those years.
    std::optional<std::chrono::year_month_day> dateObj;

    DateBrain() = default;
    explicit DateBrain(double dateNumber);

    bool HasDate() const { return dateObj.has_value(); }

    double DateValue() const;
    // "360", "365" or anything else for actual days; only differences are meaningful.
    double DaysTotal(const std::string& basis) const;
    // Moves by the whole part of days; returns the new date with its weekday (1 Monday).
    std::string AddDays(double days);
    void CurrentDate();
    // Moves by the whole part of months, the day clamped to the target month's last day.
    std::string AddMonths(double months);
    // 30/360 days from other's date to the held date.
    double DeltaDays360(const DateBrain& other) const;

private:
    std::string dateText() const;
};

/*
 * Lays out dspLine from two sources: DisplayX formats the value in X, and DisplayEdit arranges the
 * text in editNum as it was typed. Both pad with blanks after the mantissa and put any exponent
 * behind them, without its "E". Room is counted without group separators, and the digits setting
 * gives the width. Apart from dspLine they change no calculator state.
 */
#include "engine/display_line.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "engine/calculator.h"
#include "engine/formatting.h"
#include "engine/global_methods.h"
#include "engine/settings_vars.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t countDigits(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isDigit));
}

std::size_t lengthWithoutGroupSeparators(std::string_view text)
{
    // An empty separator must leave early: find would match it at the same position again and the
    // loop would not end.
    const std::string& separator = Settings_Vars::thSep;
    if (separator.empty())
        return text.size();
    std::size_t separators = 0;
    for (auto at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, at + separator.size()))
        ++separators;
    return text.size() - separators * separator.size();
}

// The comparison comes before the subtraction because both sizes are unsigned; a text that already
// fills the width gets no blanks.
std::string blanks(std::size_t width, std::size_t used)
{
    return std::string(used < width ? width - used : 0, ' ');
}

// The display text of X that the line can show: fixed text longer than the display
// becomes SCI text, and an exponent beyond 99 the overflow text.
std::string displayTextForLine(double x)
{
    std::string text = Global_Methods::Display(x);
    auto e = text.find('E');
    if (e == std::string::npos && countDigits(text) > static_cast<std::size_t>(Settings_Vars::digits())) {
        text = Global_Methods::displaySci(x);
        e = text.find('E');
    }
    // The part from "E" on is counted, so "E+99" has two digits and stays, while "E+100" has three
    // and is replaced. Negative exponents are left as they are.
    if (e != std::string::npos && text[e + 1] == '+' && countDigits(std::string_view(text).substr(e)) > 2)
        text = Global_Methods::displaySci(std::copysign(std::numeric_limits<double>::infinity(), x));
    return text;
}

}  // namespace

namespace Calculator {

void DisplayX()
{
    const double x = Stk[1];
    const auto width = static_cast<std::size_t>(Settings_Vars::digits());
    // A NaN has no mantissa to measure, so its text is only padded to the line's width.
    if (std::isnan(x)) {
        const std::string text = Global_Methods::Display(x);
        dspLine = text + blanks(width + 1, text.size());
        return;
    }
    std::string text = displayTextForLine(x);
    const auto e = text.find('E');
    // This views text itself, so all lengths must be taken from it before text is edited below.
    // Without an "E", the view covers the whole text.
    const std::string_view mantissa = std::string_view(text).substr(0, e);

    const std::string& decSep = Settings_Vars::decSep;
    const auto point = decSep.empty() ? std::string_view::npos : mantissa.find(decSep);
    const std::string_view integer = mantissa.substr(0, point);
    const std::size_t decimals =
        point == std::string_view::npos ? 0 : mantissa.size() - point - decSep.size();

    // With the digits setting at 10, an integer part of 4 characters and 2 decimals use 4 + 2 + 1
    // = 7 of 11 places, so four blanks follow. With an exponent the line has 8 places, which
    // leaves one blank.
    const std::size_t used = lengthWithoutGroupSeparators(integer) + decimals + 1;
    const std::size_t lineWidth = e == std::string::npos ? width + 1 : width - 2;
    const std::size_t fill = used < lineWidth ? lineWidth - used : 0;

    // The line is the text itself with the point ensured and the fill in place of the "E".
    std::size_t end = mantissa.size();
    // A number without a decimal point still shows one, and end moves past it so that the fill
    // goes behind it.
    if (point == std::string_view::npos) {
        text.insert(end, decSep);
        end += decSep.size();
    }
    if (e == std::string::npos)
        text.append(fill, ' ');
    else
        text.replace(end, 1, fill, ' ');
    dspLine = std::move(text);
}

void DisplayEdit()
{
    dspLine.clear();
    if (editNum.empty())
        return;

    // Only a minus is cut off here; a plus stays in body and is counted in used.
    std::string_view body = editNum;
    const char sign = body.front() == '-' ? '-' : ' ';
    if (sign == '-')
        body.remove_prefix(1);

    std::string_view exponentSign;
    std::string_view exponentDigits;
    auto e = body.find('E');
    if (e == std::string_view::npos)
        e = body.find('e');
    if (e != std::string_view::npos) {
        const std::string_view exponent = body.substr(e + 1);
        body = body.substr(0, e);
        if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) {
            exponentSign = exponent.substr(0, 1);
            exponentDigits = exponent.substr(1);
        } else {
            // An exponent typed without a sign counts as positive.
            exponentSign = "+";
            exponentDigits = exponent;
        }
    }

    std::string_view decimals;
    if (const auto point = body.find('.'); point != std::string_view::npos) {
        decimals = body.substr(point + 1);
        body = body.substr(0, point);
    }

    // A leading "+" and typed leading zeros take room but are not written.
    const auto width = static_cast<std::size_t>(Settings_Vars::digits() - (exponentSign.empty() ? 0 : 3));
    // With the digits setting at 10, "+1E+00" has a width of 7 and uses 2 for "+1", so five blanks
    // stand between "1" with its point and "+00".
    const std::size_t used = body.size() + decimals.size();

    // The typed digits themselves: a double would change those of a long integer.
    std::string integer;
    for (const char c : body) {
        if (isDigit(c) && !(integer.empty() && c == '0'))
            integer += c;
    }
    // Leading zeros were skipped above, so "+007" gives "7", and an entry such as "+0." would
    // otherwise have no integer digit.
    if (integer.empty())
        integer = "0";

    dspLine += sign;
    dspLine += Global_Methods::groupDigits(integer);
    dspLine += Settings_Vars::decSep;
    dspLine += decimals;
    dspLine += blanks(width, used);
    dspLine += exponentSign;
    dspLine += exponentDigits;
}

}  // namespace Calculator

/*
 * Turns stored program steps such as "42|13" into readable key text and into program-mode display
 * lines. A step is first split at its bars, and the number of fields then picks the one-, two- or
 * three-field path, which looks key names up in fixed tables by code. The split and the combined
 * operation key are also what step execution uses, so a change to either alters how programs run
 * as well as how they look. DisplayPrg works on the shared current line and writes the shared
 * display text, while PrgmDisplay formats the line it is given and changes no state.
 */
#include "engine/program_text.h"

#include <charconv>
#include <map>
#include <utility>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/last_fn_codes.h"
#include "engine/number_text.h"
#include "engine/report_text.h"

namespace ProgramStep {

// The fields are views into the caller's text, so that text must outlive them. An empty step gives
// one empty field, and "42|" gives two, the second empty.
Fields split(std::string_view step)
{
    Fields fields;
    while (fields.count < fields.field.size()) {
        // Searching one byte past the limit still finds the bar after a field of exactly 32 bytes.
        // With no bar in that window the length becomes that of the whole rest, which passes only
        // if it is a short last field.
        const std::size_t bar = step.substr(0, kMaxFieldBytes + 1).find('|');
        const std::size_t length = bar == std::string_view::npos ? step.size() : bar;
        if (length > kMaxFieldBytes)
            break;
        fields.field[fields.count++] = step.substr(0, length);
        if (bar == std::string_view::npos)
            return fields;
        step.remove_prefix(bar + 1);
    }
    // Reached by an overlong field or by a bar after the third field. The fresh result drops the
    // fields already read.
    return {.count = kManyFields};
}

std::int64_t operationKey(std::string_view first, std::string_view second)
{
    // parseInteger saturates at the 64-bit range, so without this bound the multiplication by 100
    // could overflow.
    constexpr std::int64_t kLimit = 1'000'000;
    const std::int64_t a = NumberText::parseInteger(first);
    const std::int64_t b = NumberText::parseInteger(second);
    if (a < -kLimit || a > kLimit || b < -kLimit || b > kLimit)
        return kNoOperation;
    const std::int64_t key = a * 100 + b;
    // Negative keys fold into the one value that callers test for. "43" and "33" give 43 x 100 +
    // 33 = 4333.
    return key < 0 ? kNoOperation : key;
}

std::string threeDigits(std::int64_t line)
{
    char buffer[24];
    const bool negative = line < 0;
    // Negating as unsigned keeps the lowest 64-bit value defined, which has no positive signed
    // counterpart.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(line) : static_cast<std::uint64_t>(line);
    // The longest 64-bit magnitude has 20 digits, so the buffer suffices and the error code needs
    // no check.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    (void)ec;
    std::string digits(buffer, end);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    // The sign goes on after the padding, so it does not count toward the three digits.
    return negative ? "-" + digits : digits;
}

}  // namespace ProgramStep

namespace {

using ProgramStep::Fields;

// The widest display has 17 cells (16 digits and the sign) and room for a separator
// after each. A program line longer than that, from a file, is cut with "…" past all
// a display can show.
constexpr std::size_t kShownLineChars = 2 * (16 + 1) + 1;

// Length in characters, not bytes: a step read from a file may hold any text.
std::size_t charCount(std::string_view text)
{
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "÷", two bytes long,
    // counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string_view oneFieldText(std::int64_t code)
{
    // Built once, on the first call. The views refer to string literals, so they stay valid after
    // the return; an empty view means the code has no text.
    static const std::map<std::int64_t, std::string_view> texts = {
        {10, "[ ÷ ]"},   {11, "[ n ]"},   {12, "[ i ]"},   {13, "[ PV ]"},  {14, "[ PMT ]"},
        {15, "[ FV ]"},  {16, "[ CHS ]"}, {20, "[ x ]"},   {21, "[ y^x ]"}, {22, "[ 1/x ]"},
        {23, "[ %T ]"},  {24, "[ ∆% ]"},  {25, "[ % ]"},   {26, "[ EXX ]"}, {30, "[ - ]"},
        {31, "[ R/S ]"}, {33, "[ R↓ ]"},  {34, "[ X⇄Y ]"}, {35, "[ CLX ]"}, {36, "[ ENTER ]"},
        {40, "[ + ]"},   {48, "[ • ]"},   {49, "[ ∑+ ]"},
    };
    auto it = texts.find(code);
    return it == texts.end() ? std::string_view{} : it->second;
}

// Texts of the f and g functions, keyed by prefix x 100 + key code.
std::string_view prefixedText(std::int64_t key)
{
    static const std::map<std::int64_t, std::string_view> texts = {
        {4211, "[ f ] [ AMORT ]"},   {4212, "[ f ] [ INT ]"},       {4213, "[ f ] [ NPV ]"},
        {4214, "[ f ] [ RND ]"},     {4215, "[ f ] [ IRR ]"},       {4216, "[ f ] [ RPN ]"},
        {4221, "[ f ] [ PRICE ]"},   {4222, "[ f ] [ YTM ]"},       {4223, "[ f ] [ SL ]"},
        {4224, "[ f ] [ SOYD ]"},    {4225, "[ f ] [ DB ]"},        {4226, "[ f ] [ ALG ]"},
        {4232, "[ f ] [ clear ∑ ]"}, {4234, "[ f ] [ clear FIN ]"}, {4235, "[ f ] [ clear REG ]"},
        {4300, "[ g ] [ ẍ ]"},       {4301, "[ g ] [ ẋ,r ]"},       {4302, "[ g ] [ ẏ,r ]"},
        {4303, "[ g ] [ n! ]"},      {4304, "[ g ] [ D.MY ]"},      {4305, "[ g ] [ M.DY ]"},
        {4306, "[ g ] [ ẋ,w ]"},     {4307, "[ g ] [ BEG ]"},       {4308, "[ g ] [ END ]"},
        {4311, "[ g ] [ 12x ]"},     {4312, "[ g ] [ 12÷ ]"},       {4313, "[ g ] [ CFo ]"},
        {4314, "[ g ] [ CFj ]"},     {4315, "[ g ] [ Nj ]"},        {4316, "[ g ] [ DATE ]"},
        {4320, "[ g ] [ x² ]"},      {4321, "[ g ] [ √x ]"},        {4322, "[ g ] [ eˣ ]"},
        {4323, "[ g ] [ LN ]"},      {4324, "[ g ] [ FRAC ]"},      {4325, "[ g ] [ INTG ]"},
        {4326, "[ g ] [ ∆DYS ]"},    {4331, "[ g ] [ PSE ]"},       {4334, "[ g ] [ X<Y? ]"},
        {4335, "[ g ] [ X=0? ]"},    {4336, "[ g ] [ LSTX ]"},      {4340, "[ g ] [ LSTX ]"},
        {4344, "[ g ] [ ( ]"},       {4345, "[ g ] [ ) ]"},         {4348, "[ g ] [ s ]"},
        {4349, "[ g ] [ ∑- ]"},
    };
    auto it = texts.find(key);
    return it == texts.end() ? std::string_view{} : it->second;
}

bool isFinancialKey(std::int64_t code) { return code >= 11 && code <= 15; }

// STO or RCL with a register number as typed, a financial key or its one other key.
std::string registerKeyText(std::string_view label, std::string_view arg, std::int64_t c,
                            std::int64_t lastRegister, std::int64_t otherKey)
{
    // The range is tested on the parsed number but the text is shown as written, so "05" keeps its
    // zero.
    if (c >= 0 && c <= lastRegister)
        return std::string(label) + std::string(arg);
    if (isFinancialKey(c) || c == otherKey)
        return std::string(label) + std::string(oneFieldText(c));
    return {};
}

std::string twoFieldText(const Fields& f)
{
    const std::string_view prefix = f.field[0];
    const std::string_view arg = f.field[1];
    const std::int64_t c = NumberText::parseInteger(arg);
    // The prefix is compared as text, as step execution does, while the second field is compared
    // as a number.
    if (prefix == Calculator::LastFnCode::F) {
        if (c >= 0 && c <= 9)
            return "[ f ] " + std::string(arg);
        // The limit of 99 keeps the key within the f functions: 113 would otherwise give 4313,
        // which is a g function.
        return c > 9 && c <= 99 ? std::string(prefixedText(4200 + c)) : std::string();
    }
    if (prefix == Calculator::LastFnCode::G)
        return c >= 0 && c <= 99 ? std::string(prefixedText(4300 + c)) : std::string();
    if (prefix == Calculator::LastFnCode::Sto)
        return registerKeyText("[ STO ] ", arg, c, 10, 26);
    if (prefix == Calculator::LastFnCode::Rcl)
        return registerKeyText("[ RCL ] ", arg, c, 9, 49);
    return {};
}

// The trailing space separates the operator from the register that follows. An empty result tells
// the caller that the code is no register operator.
std::string_view operatorText(std::int64_t op)
{
    switch (op) {
    case 10: return "[ ÷ ] ";
    case 20: return "[ x ] ";
    case 21: return "[ ^ ] ";
    case 30: return "[ - ] ";
    case 40: return "[ + ] ";
    default: return {};
    }
}

std::string threeFieldText(const std::string& step, const Fields& f)
{
    const std::int64_t k = ProgramStep::operationKey(f.field[0], f.field[1]);
    const std::string third(f.field[2]);
    const std::int64_t t = NumberText::parseInteger(third);
    if (k == 4333)
        return "[ g ] [ GTO ] " + third;
    // The point key stands for ten more, so "44|48|5" reads "[ STO ] 15".
    if (k == 4448)
        return "[ STO ] 1" + third;
    if (k == 4548)
        return "[ RCL ] 1" + third;
    if (k == 4543) {
        if (isFinancialKey(t))
            return "[ RCL ] " + std::string(prefixedText(4300 + t));
        return t == 31 ? "[ RCL ] [ g ] [ R/S ]" : "";
    }
    const std::string_view op = operatorText(k % 100);
    // Division and remainder take the key apart again: "44|40|3" gives 4440, hence 44 and 40, and
    // reads "[ STO ] [ + ] 3". With 11 as the third field it ends in "[ n ]".
    if ((k / 100 == 44 || k / 100 == 45) && !op.empty()) {
        const std::string prefix = std::string(k / 100 == 44 ? "[ STO ] " : "[ RCL ] ") + std::string(op);
        if (t >= 0 && t <= 9)
            return prefix + third;
        if (isFinancialKey(t))
            return prefix + std::string(oneFieldText(t));
        return {};
    }
    // An unknown operation shows its raw step, which the split has already held to three fields of
    // 32 bytes.
    return step;
}

}  // namespace

namespace Calculator {

std::string CodeToKeySeq(const std::string& step)
{
    if (step.empty())
        return {};
    const Fields f = ProgramStep::split(step);
    switch (f.count) {
    case 1: {
        const std::int64_t v = NumberText::parseInteger(step);
        if (v >= 0 && v <= 9)
            return "[ " + step + " ]";
        return std::string(oneFieldText(v));
    }
    case 2: return twoFieldText(f);
    case 3: return threeFieldText(step, f);
    default: return ReportText::cut(step);
    }
}

void DisplayPrg()
{
    // This must come before PrgLst is indexed. It also moves the shared program line, not just the
    // display.
    if (prgLine < 0 || prgLine > Global_Variables::maxlistsize)
        prgLine = 0;
    if (prgLine == 0) {
        dspLine = "+000";
        return;
    }
    // Set before the empty check, so a line without a step still shows its number, such as
    // "+007,", but sends nothing to the tape.
    dspLine = "+" + ProgramStep::threeDigits(prgLine) + ",";
    const std::string& step = PrgLst[static_cast<std::size_t>(prgLine)];
    if (step.empty())
        return;

    const Fields f = ProgramStep::split(step);
    // A step that names no operation shows itself, as much of it as a display holds.
    std::string_view a, b, c = ReportText::prefix(step, kShownLineChars);
    if (f.count == 3) {
        a = f.field[0];
        b = f.field[1];
        c = f.field[2];
    } else if (f.count == 2) {
        b = f.field[0];
        c = f.field[1];
    }
    const std::size_t cLength = charCount(c);
    std::string text;
    // The spacing keeps the last field right-aligned in seven cells when commas take no cell:
    // "43,33,123", "44,40, 11" and "44 40 3".
    if (charCount(a) == 2) {
        const char* s1 = cLength == 3 || cLength == 2 ? "," : " ";
        const char* s2 = cLength == 3 ? "," : (cLength == 2 ? ", " : " ");
        text.append(a).append(s1).append(b).append(s2).append(c);
    } else if (charCount(b) == 2) {
        // The same seven cells with two fields: "42|13" gives two spaces, 42, a space and 13.
        text.append("  ").append(b).append(cLength == 2 ? " " : "  ").append(c);
    } else {
        text.append(cLength == 2 ? "     " : "      ").append(c);
    }
    // Cut again, because the line number, the padding and the other fields came on top of the
    // already limited last field.
    dspLine = ReportText::cut(dspLine + text, kShownLineChars);
    Global_Methods::printTape(CodeToKeySeq(step), dspLine);
}

}  // namespace Calculator

namespace Global_Methods {

std::string PrgmDisplay(std::int64_t line)
{
    if (line < 0 || line > Global_Variables::maxlistsize)
        line = 0;
    const std::string& step = Calculator::PrgLst[static_cast<std::size_t>(line)];
    if (step.empty())
        return {};
    const Fields f = ProgramStep::split(step);
    std::string_view a, b, c;
    switch (f.count) {
    case 1: c = step; break;
    case 2:
        b = f.field[0];
        c = f.field[1];
        break;
    case 3:
        a = f.field[0];
        b = f.field[1];
        c = f.field[2];
        break;
    default: return {};
    }
    const std::size_t aLength = charCount(a), bLength = charCount(b), cLength = charCount(c);
    // Only fields that fit columns of 2, 2 and 3 characters are laid out. The check also protects
    // the padding below, where 3 - cLength would wrap around for a longer field.
    if (aLength > 2 || bLength > 2 || cLength > 3 || cLength == 0)
        return {};
    const std::string right = std::string(3 - cLength, ' ') + std::string(c);
    // All three layouts are nine characters wide: "44|40|3" gives "44,40", three spaces and 3, and
    // "44|40|11" gives "44,40, 11".
    if (aLength == 2 && bLength == 2)
        return std::string(a) + "," + std::string(b) + (cLength == 1 ? " " : ",") + right;
    if (aLength == 0 && bLength == 2)
        return "   " + std::string(b) + " " + right;
    return "      " + right;
}

}  // namespace Global_Methods

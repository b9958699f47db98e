/*
 * Turns the calculator memory and settings into the JSON object of an export, and puts a checked
 * copy back after an import. build() calls one function per ticked group, and registerKey() and
 * programKey() give the writer and the reader the same key names. apply() replaces memory and
 * settings whole, so values the file left out must already be in the staged copy.
 */
#include "memfiles/memory_file.h"

#include <QJsonValue>
#include <QString>

#include "engine/calculator.h"
#include "engine/settings_vars.h"
#include "gui/json_number.h"

namespace MemoryFile {

namespace {

// JSON has no infinity or NaN (the writer would put null, which no import takes).
QJsonValue number(double value) { return jsonNumber(value); }

QJsonValue integer(std::int64_t value) { return QJsonValue(static_cast<qint64>(value)); }

QJsonValue text(const std::string& value) { return QString::fromStdString(value); }

QJsonObject stackGroup()
{
    // Index 0 is LSTx, and 1 to 4 run from X up to T.
    const auto& s = Calculator::Stk;
    return {{"X", number(s[1])},
            {"Y", number(s[2])},
            {"Z", number(s[3])},
            {"T", number(s[4])},
            {"LX", number(s[0])}};
}

QJsonObject finGroup()
{
    const TvmBrain& f = *Calculator::Fin;
    return {{"N", number(f.N)},   {"I", number(f.xI)}, {"PV", number(f.PV)}, {"PMT", number(f.PMT)},
            {"FV", number(f.FV)}, {"BEG", f.Begin},    {"ODD", f.Odd},       {"GRP", integer(f.Group)}};
}

QJsonObject registerGroup()
{
    QJsonObject group;
    for (int i = 0; i < Calculator::kRegisterCount; ++i) {
        group.insert(registerKey('R', i), number(Calculator::StoReg[i]));
        group.insert(registerKey('N', i), integer(Calculator::Nj[i]));
    }
    return group;
}

QJsonObject programGroup()
{
    // Empty lines are left out; the reader clears a line before it looks for its key, so a missing
    // one comes back empty.
    QJsonObject group;
    for (int j = 0; j < Calculator::kProgramLines; ++j)
        if (!Calculator::PrgLst[j].empty())
            group.insert(programKey(j), text(Calculator::PrgLst[j]));
    return group;
}

QJsonObject settingsGroup()
{
    using namespace Settings_Vars;
    return {{"NXX", bDecPer},
            {"DATE", text(fDate)},
            {"FIXM", text(fixMode)},
            {"DECS", integer(nDecs)},
            {"NDIG", integer(nDigits)}};
}

}  // namespace

QString registerKey(char prefix, int index)
{
    // Two digits is the least width, so 12 gives "R12" and 100 would give "R100".
    return QLatin1Char(prefix) + QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

QString programKey(int line) { return QStringLiteral("%1").arg(line, 3, 10, QLatin1Char('0')); }

QJsonObject build(const MemoryGroups& groups)
{
    // parse() refuses another ID or TYPE, and loads a program only when LOGIC is present and says
    // RPN.
    QJsonObject root{{"ID", "Q7X"}, {"TYPE", "MEMORY"}, {"LOGIC", "RPN"}};
    if (groups.stk)
        root.insert("STK", stackGroup());
    if (groups.fin)
        root.insert("FIN", finGroup());
    if (groups.regs)
        root.insert("REG", registerGroup());
    if (groups.prgm)
        root.insert("PRG", programGroup());
    if (groups.pref)
        root.insert("SETT", settingsGroup());
    return root;
}

void apply(const Staged& staged)
{
    Calculator::memory = staged.memory;
    Settings_Vars::settings = staged.settings;
}

}  // namespace MemoryFile

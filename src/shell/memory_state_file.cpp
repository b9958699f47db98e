/*
 * Translates the calculator's memory to and from a flat JSON object and passes that object to
 * UserFile for the disk work. Names have the form group-key, such as "Stk-X" or "REG-05". Writing
 * walks the memory, while reading walks the names found and lets readName route each to its field,
 * so unknown names are ignored and absent ones leave the target as it was. Both directions share
 * the key tables, which keeps their names in step.
 */
#include "shell/memory_state_file.h"

#include <QJsonValue>
#include <algorithm>

#include "gui/json_number.h"

namespace MemoryStateFile {

namespace {
using UserFile::assign;

// The position is the index into Stk, so "LX" is Stk[0] and "T" is Stk[4]. Reordering the list
// would load existing files into the wrong levels.
const char* const kStackKeys[] = {"LX", "X", "Y", "Z", "T"};

// Ties a file key to a member of TvmBrain, so one loop can serve for reading and another for
// writing. Key and member may differ: "I" stands for xI.
struct FinNumber {
    const char* key;
    double TvmBrain::*field;
};
// clang-format off
constexpr FinNumber kFinNumbers[] = {
    {"N", &TvmBrain::N}, {"I", &TvmBrain::xI}, {"PV", &TvmBrain::PV}, {"PMT", &TvmBrain::PMT}, {"FV", &TvmBrain::FV},
};
// clang-format on

QString indexed(const char* group, int index, int width)
{
    // The width is a minimum, filled with zeros: group "PRG", index 7 and width 3 give "PRG-007".
    return QString::fromLatin1(group) + QLatin1Char('-') +
           QStringLiteral("%1").arg(index, width, 10, QLatin1Char('0'));
}

// The index in a name's key: its leading decimal number, -1 outside 0 to last.
int indexOf(const QString& key, int last)
{
    const std::int64_t index = UserFile::truncated(UserFile::leadingNumber(key));
    // The range is tested on the 64-bit value before narrowing, so a huge index cannot wrap round
    // into a valid one.
    return index >= 0 && index <= last ? static_cast<int>(index) : -1;
}

void readStack(const QString& key, const QJsonValue& value, Calculator::Memory& memory)
{
    for (int i = 0; i < Calculator::kStackSize; ++i)
        if (key == QLatin1String(kStackKeys[i]))
            assign(memory.Stk[static_cast<std::size_t>(i)], value, JsonRead::number);
}

void readFin(const QString& key, const QJsonValue& value, TvmBrain& fin)
{
    for (const FinNumber& f : kFinNumbers)
        if (key == QLatin1String(f.key))
            assign(fin.*f.field, value, JsonRead::number);
    // These three are not plain doubles and so stay out of the table. Group is a whole number: 2.7
    // is stored as 2, and a value that is no number leaves it unchanged.
    if (key == QLatin1String("BEG"))
        assign(fin.Begin, value, JsonRead::flag);
    else if (key == QLatin1String("ODD"))
        assign(fin.Odd, value, JsonRead::flag);
    else if (key == QLatin1String("GRP"))
        if (const auto v = JsonRead::number(value))
            fin.Group = UserFile::truncated(*v);
}

void readName(const QString& name, const QJsonValue& value, Calculator::Memory& memory)
{
    // Only the first two parts count, so anything after a second dash is ignored. "TYPE" has no
    // dash and matches no group, so it passes through without effect.
    const QString group = name.section(QLatin1Char('-'), 0, 0);
    const QString key = name.section(QLatin1Char('-'), 1, 1);
    if (group == QLatin1String("Stk")) {
        readStack(key, value, memory);
    } else if (group == QLatin1String("Fin")) {
        readFin(key, value, memory.fin);
    } else if (group == QLatin1String("REG")) {
        if (const int i = indexOf(key, Calculator::kRegisterCount - 1); i >= 0)
            assign(memory.StoReg[static_cast<std::size_t>(i)], value, JsonRead::number);
    } else if (group == QLatin1String("Nj")) {
        // Counts are raised to at least 1 before truncation: 0 and -3 both become 1, and 3.9
        // becomes 3.
        if (const int i = indexOf(key, Calculator::kRegisterCount - 1); i >= 0)
            if (const auto v = JsonRead::number(value))
                memory.Nj[static_cast<std::size_t>(i)] = UserFile::truncated(std::max(*v, 1.0));
    } else if (group == QLatin1String("PRG")) {
        // Kept as written; the core reports a step it cannot run. Line 0 is the
        // program's fixed top: a step there would run unseen from it.
        if (const int i = indexOf(key, Calculator::kProgramLines - 1); i > 0)
            assign(memory.PrgLst[static_cast<std::size_t>(i)], value, JsonRead::text);
    }
}
}  // namespace

QJsonObject toJson(const Calculator::Memory& memory)
{
    QJsonObject object;
    object.insert(QStringLiteral("TYPE"), QStringLiteral("MEMORY"));
    for (int i = 0; i < Calculator::kStackSize; ++i)
        object.insert(QStringLiteral("Stk-") + QLatin1String(kStackKeys[i]),
                      jsonNumber(memory.Stk[static_cast<std::size_t>(i)]));
    for (const FinNumber& f : kFinNumbers)
        object.insert(QStringLiteral("Fin-") + QLatin1String(f.key), jsonNumber(memory.fin.*f.field));
    object.insert(QStringLiteral("Fin-BEG"), memory.fin.Begin);
    object.insert(QStringLiteral("Fin-ODD"), memory.fin.Odd);
    object.insert(QStringLiteral("Fin-GRP"), static_cast<qint64>(memory.fin.Group));
    for (int i = 0; i < Calculator::kRegisterCount; ++i) {
        object.insert(indexed("REG", i, 2), jsonNumber(memory.StoReg[static_cast<std::size_t>(i)]));
        object.insert(indexed("Nj", i, 2), static_cast<qint64>(memory.Nj[static_cast<std::size_t>(i)]));
    }
    // Empty lines are left out of the object. On reading, a line that is left out keeps whatever
    // the target memory already holds there.
    for (int j = 0; j < Calculator::kProgramLines; ++j)
        if (const std::string& line = memory.PrgLst[static_cast<std::size_t>(j)]; !line.empty())
            object.insert(indexed("PRG", j, 3), QString::fromStdString(line));
    return object;
}

void fromJson(const QJsonObject& object, Calculator::Memory& memory)
{
    // Two spellings of one index, such as "REG-5" and "REG-05", reach the same register, and the
    // one visited later wins.
    for (auto it = object.begin(); it != object.end(); ++it)
        readName(it.key(), it.value(), memory);
}

UserFile::ReadResult read(const QString& folder, Calculator::Memory& memory)
{
    UserFile::ReadResult result = UserFile::readObject(folder, kFileName);
    if (result.status == UserFile::ReadResult::Status::Read)
        fromJson(result.object, memory);
    return result;
}

bool write(const QString& folder, const Calculator::Memory& memory)
{
    return UserFile::writeObject(folder, kFileName, toJson(memory));
}

UserFile::ReadResult readIntoState(const QString& folder)
{
    // The copy starts from the live memory, so names the file lacks keep their current values.
    // After a failed read the copy is unchanged, and assigning it back alters nothing.
    Calculator::Memory staged = Calculator::memory;
    const UserFile::ReadResult result = read(folder, staged);
    Calculator::memory = staged;
    return result;
}

}  // namespace MemoryStateFile

/*
 * Carries the user's settings between the program's globals, a JSON object and the settings file.
 * Stored bundles the settings with the face scale and the two pane flags: current() gathers them
 * from the globals and apply() puts them back. Tables pairing a file name with a member drive both
 * toJson and fromJson, so a new plain setting needs just a table row, plus a rule in correct() if
 * it is a text with fixed choices. Reading always works on a Stored, and the globals change only
 * in apply().
 */
#include "shell/settings_file.h"

#include <QJsonValue>
#include <QStringList>
#include <algorithm>

#include "engine/global_variables.h"
#include "gui/global_variables_gui.h"
#include "gui/json_number.h"

namespace SettingsFile {

namespace {
using UserFile::assign;

// The same upper limit as the key indexes of KeyInputField::keyIndexFor.
constexpr int kLastKeyIndex = 38;

// The five integers and their ranges.
struct Ranged {
    // Both bounds are inclusive. They are doubles so that a number from the file can be clamped
    // before it is turned into an integer.
    const char* name;
    std::int64_t Settings_Vars::Settings::*field;
    double low;
    double high;
};
constexpr Ranged kRanged[] = {
    {"VCLK", &Settings_Vars::Settings::iClickVol, 0, 100}, {"BRGH", &Settings_Vars::Settings::iDspBrth, 0, 9},
    {"VEFX", &Settings_Vars::Settings::iEffVol, 0, 100},   {"DECS", &Settings_Vars::Settings::nDecs, 0, 9},
    {"NDIG", &Settings_Vars::Settings::nDigits, 10, 16},
};

struct Flag {
    const char* name;
    bool Settings_Vars::Settings::*field;
};
constexpr Flag kFlags[] = {
    {"BCLK", &Settings_Vars::Settings::bClickSnd},   {"N.XX", &Settings_Vars::Settings::bDecPer},
    {"CLXM", &Settings_Vars::Settings::bDelDigit},   {"BEFX", &Settings_Vars::Settings::bEffSnd},
    {"FAST", &Settings_Vars::Settings::bFast},       {"HIGH", &Settings_Vars::Settings::bHilight},
    {"ONKEY", &Settings_Vars::Settings::bOnKeyQuit}, {"PRGIN", &Settings_Vars::Settings::bPrgIns},
    {"SPEAK", &Settings_Vars::Settings::bSpeak},     {"TRACE", &Settings_Vars::Settings::bTrace},
};

struct Text {
    const char* name;
    std::string Settings_Vars::Settings::*field;
};
constexpr Text kTexts[] = {
    {"DSEP", &Settings_Vars::Settings::decSep},
    {"DATE", &Settings_Vars::Settings::fDate},
    {"FIXM", &Settings_Vars::Settings::fixMode},
};

QString key(const char* name) { return QString::fromLatin1(name); }

// Codes 65 to 10 and 66 to 12 become "65=10//66=12". The map is sorted by code, so equal tables
// give equal text.
QString keyEquivText(const std::map<std::int64_t, std::int64_t>& table)
{
    QStringList pairs;
    for (const auto& [code, index] : table)
        pairs << QString::number(code) + QLatin1Char('=') + QString::number(index);
    return pairs.join(QStringLiteral("//"));
}

// The inverse of keyEquivText. From "65=10//66=39" only 65 is kept, as 39 is above the last index;
// when a code occurs twice, the later valid pair wins.
std::map<std::int64_t, std::int64_t> keyEquivTable(const QString& text)
{
    std::map<std::int64_t, std::int64_t> table;
    // Splitting an empty text would still yield one empty piece to parse, so an empty table is
    // returned first.
    if (text.isEmpty())
        return table;
    for (const QString& piece : text.split(QStringLiteral("//"))) {
        const QStringList fields = piece.split(QLatin1Char('='));
        // value() gives an empty string for a missing field, so a piece without "=" does not index
        // past the end of the list.
        const std::int64_t code = UserFile::truncated(UserFile::leadingNumber(fields.value(0)));
        const std::int64_t index = UserFile::truncated(UserFile::leadingNumber(fields.value(1)));
        // An index no key has would press nothing; it is dropped here.
        if (index >= 0 && index <= kLastKeyIndex)
            table[code] = index;
    }
    return table;
}

bool oneOf(const std::string& value, std::initializer_list<const char*> allowed)
{
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return value == a; });
}

// Brings every text choice and ranged number to a permitted value, including those the file did
// not mention. An unknown text falls to the default assigned here, which is why "M.DY" and "FIX"
// are absent from the lists tested.
void correct(Stored& stored)
{
    Settings_Vars::Settings& s = stored.settings;
    if (!oneOf(s.decSep, {".", ","}))
        s.decSep = ".";
    // The thousands separator is not stored but derived, so it must follow the check of decSep:
    // "," gives ".", and an unknown ";" first becomes "." and then gives ",".
    s.thSep = s.decSep == "." ? "," : ".";
    if (!oneOf(s.fDate, {"D.MY", "Y.MD"}))
        s.fDate = "M.DY";
    if (!oneOf(s.fixMode, {"ALL", "SCI", "ENG"}))
        s.fixMode = "FIX";
    for (const Ranged& r : kRanged) {
        const double v = static_cast<double>(s.*r.field);
        s.*r.field = UserFile::truncated(std::max(r.low, std::min(r.high, v)));
    }
}
}  // namespace

Stored current()
{
    // The order must follow the members of Stored; the two flags are both bool, so swapping them
    // would still compile.
    return {Settings_Vars::settings, Global_Variables::scrScale, Global_Variables::bWinTape,
            Global_Variables::bWinMem};
}

// Sets values only and lays nothing out. MainWindow::Event_Open reads the scale and pane flags
// while the window is being built.
void apply(const Stored& stored)
{
    Settings_Vars::settings = stored.settings;
    Global_Variables::scrScale = stored.scrScale;
    Global_Variables::bWinTape = stored.bWinTape;
    Global_Variables::bWinMem = stored.bWinMem;
}

QJsonObject toJson(const Stored& stored)
{
    const Settings_Vars::Settings& s = stored.settings;
    QJsonObject object;
    for (const Flag& f : kFlags)
        object.insert(key(f.name), s.*f.field);
    for (const Text& t : kTexts)
        object.insert(key(t.name), QString::fromStdString(s.*t.field));
    // The cast picks one QJsonValue constructor: std::int64_t is long on some platforms, which
    // would make the call ambiguous.
    for (const Ranged& r : kRanged)
        object.insert(key(r.name), static_cast<qint64>(s.*r.field));
    object.insert(QStringLiteral("WScale"), stored.scrScale);
    object.insert(QStringLiteral("WTape"), stored.bWinTape);
    object.insert(QStringLiteral("WStkFin"), stored.bWinMem);
    object.insert(QStringLiteral("KEQU"), keyEquivText(s.keyAsciiEquiv));
    return object;
}

void fromJson(const QJsonObject& object, Stored& stored)
{
    Settings_Vars::Settings& s = stored.settings;
    for (const Flag& f : kFlags)
        assign(s.*f.field, object.value(key(f.name)), JsonRead::flag);
    for (const Text& t : kTexts)
        assign(s.*t.field, object.value(key(t.name)), JsonRead::text);
    for (const Ranged& r : kRanged)
        if (const auto v = JsonRead::number(object.value(key(r.name))))
            // Clamped in double first, so that no stored value overflows.
            s.*r.field = UserFile::truncated(std::max(r.low, std::min(r.high, *v)));
    // The scale is taken without a range here; MainWindow::Event_Open bounds it when the window
    // opens.
    assign(stored.scrScale, object.value(QStringLiteral("WScale")), JsonRead::number);
    assign(stored.bWinTape, object.value(QStringLiteral("WTape")), JsonRead::flag);
    assign(stored.bWinMem, object.value(QStringLiteral("WStkFin")), JsonRead::flag);
    correct(stored);
    // A text found here replaces the whole table rather than merging into it, so an empty one
    // clears all pairs. With no text the present table stays. correct() does not touch the table,
    // as keyEquivTable filters its own entries.
    if (const auto v = JsonRead::text(object.value(QStringLiteral("KEQU"))))
        s.keyAsciiEquiv = keyEquivTable(QString::fromStdString(*v));
}

UserFile::ReadResult read(const QString& folder, Stored& state)
{
    UserFile::ReadResult result = UserFile::readObject(folder, kFileName);
    if (result.status == UserFile::ReadResult::Status::Read)
        fromJson(result.object, state);
    return result;
}

bool write(const QString& folder, const Stored& state)
{
    return UserFile::writeObject(folder, kFileName, toJson(state));
}

UserFile::ReadResult readIntoState(const QString& folder)
{
    // Starting from the current values lets settings absent from the file survive. If the read
    // fails, apply() writes the same values back, and the caller learns of it from the result.
    Stored staged = current();
    const UserFile::ReadResult result = read(folder, staged);
    apply(staged);
    return result;
}

}  // namespace SettingsFile

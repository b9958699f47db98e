// Reading a memory file: every value is checked into the staging copy before
// anything is stored, so a bad file changes nothing.
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>

#include "gui/json_number.h"
#include "memfiles/memory_file.h"

namespace MemoryFile {

namespace {

// An absent key passes; a present one must hold exactly this text.
bool matches(const QJsonObject& root, const char* key, const char* text)
{
    const QJsonValue value = root.value(QLatin1String(key));
    return value.isUndefined() || (value.isString() && value.toString() == QLatin1String(text));
}

// One group of the root while it is read; the first value of the wrong type
// names its path and ends the reading.
class Group {
public:
    Group(QJsonObject object, QString name, QString& invalid)
        : object_(std::move(object)), name_(std::move(name)), invalid_(invalid)
    {
    }

    template <typename T>
    void take(const QString& key, T& into, std::optional<T> (*convert)(const QJsonValue&)) const
    {
        const auto value = object_.constFind(key);
        if (value == object_.constEnd() || !invalid_.isEmpty())
            return;
        if (std::optional<T> converted = convert(*value))
            into = std::move(*converted);
        else
            invalid_ = name_ + QLatin1Char('/') + key;
    }

private:
    QJsonObject object_;
    QString name_;
    QString& invalid_;
};

class Import {
public:
    explicit Import(const QJsonObject& root) : root_(root) {}

    Staged staged;
    QString invalid;  // the path of the first value of the wrong type

    bool has(const char* key) const { return root_.contains(QLatin1String(key)); }

    // The group under key, when present; a group that is no object is invalid.
    std::optional<Group> group(const char* key)
    {
        const QJsonValue value = root_.value(QLatin1String(key));
        if (value.isUndefined() || !invalid.isEmpty())
            return std::nullopt;
        if (!value.isObject()) {
            invalid = QLatin1String(key);
            return std::nullopt;
        }
        return Group(value.toObject(), QLatin1String(key), invalid);
    }

    void stack()
    {
        auto& s = staged.memory.Stk;
        if (const auto g = group("STK")) {
            g->take(QStringLiteral("X"), s[1], JsonRead::number);
            g->take(QStringLiteral("Y"), s[2], JsonRead::number);
            g->take(QStringLiteral("Z"), s[3], JsonRead::number);
            g->take(QStringLiteral("T"), s[4], JsonRead::number);
            g->take(QStringLiteral("LX"), s[0], JsonRead::number);
        }
    }

    void financial()
    {
        TvmBrain& f = staged.memory.fin;
        if (const auto g = group("FIN")) {
            g->take(QStringLiteral("N"), f.N, JsonRead::number);
            g->take(QStringLiteral("I"), f.xI, JsonRead::number);
            g->take(QStringLiteral("PV"), f.PV, JsonRead::number);
            g->take(QStringLiteral("PMT"), f.PMT, JsonRead::number);
            g->take(QStringLiteral("FV"), f.FV, JsonRead::number);
            g->take(QStringLiteral("BEG"), f.Begin, JsonRead::flag);
            g->take(QStringLiteral("ODD"), f.Odd, JsonRead::flag);
            g->take(QStringLiteral("GRP"), f.Group, JsonRead::integer);
        }
    }

    // A present group starts from cleared registers and counts of 1.
    void registers()
    {
        if (const auto g = group("REG")) {
            for (int i = 0; i < Calculator::kRegisterCount; ++i) {
                staged.memory.StoReg[i] = 0;
                staged.memory.Nj[i] = 1;
                g->take(registerKey('R', i), staged.memory.StoReg[i], JsonRead::number);
                g->take(registerKey('N', i), staged.memory.Nj[i], JsonRead::integer);
            }
        }
    }

    // A present group replaces the whole program and goes back to its top. Line 0
    // is that top and never holds a step: a step there would run unseen from it.
    void program()
    {
        if (const auto g = group("PRG")) {
            staged.memory.PrgLst[0].clear();
            for (int j = 1; j < Calculator::kProgramLines; ++j) {
                staged.memory.PrgLst[j].clear();
                g->take(programKey(j), staged.memory.PrgLst[j], JsonRead::text);
            }
            staged.memory.prgLine = 0;
        }
    }

    // The start-up reader's corrections keep the settings in the ranges the
    // display is built for.
    void settings()
    {
        auto& s = staged.settings;
        if (const auto g = group("SETT")) {
            g->take(QStringLiteral("NXX"), s.bDecPer, JsonRead::flag);
            g->take(QStringLiteral("DATE"), s.fDate, JsonRead::text);
            g->take(QStringLiteral("FIXM"), s.fixMode, JsonRead::text);
            g->take(QStringLiteral("DECS"), s.nDecs, JsonRead::integer);
            g->take(QStringLiteral("NDIG"), s.nDigits, JsonRead::integer);
            s.nDecs = std::clamp<std::int64_t>(s.nDecs, 0, 9);
            s.nDigits = std::clamp<std::int64_t>(s.nDigits, 10, 16);
            if (s.fixMode != "SCI" && s.fixMode != "ENG" && s.fixMode != "ALL")
                s.fixMode = "FIX";
            if (s.fDate != "D.MY" && s.fDate != "Y.MD")
                s.fDate = "M.DY";
        }
    }

private:
    const QJsonObject& root_;
};

Parsed refused(const QString& title, const QString& message)
{
    return {std::nullopt, Report{title, message}};
}

}  // namespace

Parsed parse(const QByteArray& bytes, const QString& fileName)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return refused(QString::fromLatin1(fileError),
                       QStringLiteral("The '%1' file is not a valid memory file").arg(fileName));
    const QJsonObject root = document.object();
    if (!matches(root, "ID", "Q7X"))
        return refused(QStringLiteral("Wrong calculator File."), QStringLiteral("Not for Q7X calculator."));
    if (!matches(root, "TYPE", "MEMORY"))
        return refused(QStringLiteral("Wrong File Type"), QStringLiteral("The File is not a Memory file.."));
    const bool rpn = root.contains(QStringLiteral("LOGIC")) && matches(root, "LOGIC", "RPN");

    Import import(root);
    import.stack();
    import.financial();
    import.registers();
    std::optional<Report> report;
    // Kept as the import always worked: the groups before the program still load.
    if (import.has("PRG") && !rpn)
        report =
            Report{QStringLiteral("Program Not Loaded ."), QStringLiteral("Not a program with RPN  logic.")};
    else {
        import.program();
        import.settings();
    }
    if (!import.invalid.isEmpty())
        return refused(
            QString::fromLatin1(fileError),
            QStringLiteral("The '%1' file holds an invalid value for '%2'").arg(fileName, import.invalid));
    return {std::move(import.staged), std::move(report)};
}

}  // namespace MemoryFile

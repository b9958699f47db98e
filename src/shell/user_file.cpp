#include "shell/user_file.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>
#include <limits>

namespace UserFile {

namespace {
QString freeBadName(const QString& folder, const QString& fileName)
{
    QString candidate = fileName + QStringLiteral(".bad");
    for (int n = 2; QFile::exists(folder + candidate); ++n)
        candidate = fileName + QStringLiteral(".bad") + QString::number(n);
    return candidate;
}
}  // namespace

ReadResult readObject(const QString& folder, const QString& fileName)
{
    ReadResult result;
    const QString path = folder + fileName;
    if (!QFile::exists(path))
        return result;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        file.close();
        if (error.error == QJsonParseError::NoError && document.isObject()) {
            result.status = ReadResult::Status::Read;
            result.object = document.object();
            return result;
        }
    }
    result.status = ReadResult::Status::Bad;
    result.keptName = freeBadName(folder, fileName);
    result.renamed = QFile::rename(path, folder + result.keptName);
    if (!result.renamed)
        result.keptName = fileName;
    return result;
}

bool writeObject(const QString& folder, const QString& fileName, const QJsonObject& object)
{
    QSaveFile file(folder + fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::string badFileMessage(const QString& subject, const ReadResult& result, const QString& fallback)
{
    return QStringLiteral("Error Reading '%1'\n\nThe file was kept as %2; %3.")
        .arg(subject, result.keptName, fallback)
        .toStdString();
}

std::int64_t truncated(double value)
{
    constexpr double top = 9223372036854775808.0;  // 2^63
    if (std::isnan(value))
        return 0;
    if (value >= top)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -top)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

double leadingNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

std::optional<bool> flag(const QJsonValue& value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<double> number(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

std::optional<QString> text(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

}  // namespace UserFile

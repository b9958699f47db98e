/*
 * Loads and stores a user file as one JSON object and turns loose values into numbers. readObject
 * sorts the outcome into missing, read or bad, and moves a bad file aside; badFileMessage builds
 * its text from the name and rename flag which that result carries.
 */
#include "shell/user_file.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <cmath>
#include <limits>

#include "gui/user_folder.h"

namespace UserFile {

ReadResult readObject(const QString& folder, const QString& fileName)
{
    ReadResult result;
    const UserFolder::FileBytes file = UserFolder::readFile(folder + fileName, kMaxFileSize);
    // The default status is already Missing, and nothing is renamed.
    if (file.status == UserFolder::FileBytes::Status::Missing)
        return result;
    if (file.status == UserFolder::FileBytes::Status::Read) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(file.bytes, &error);
        if (error.error == QJsonParseError::NoError && document.isObject()) {
            result.status = ReadResult::Status::Read;
            result.object = document.object();
            return result;
        }
    }
    // Whatever is neither missing nor a parsed object ends here, for example valid JSON whose top
    // level is an array.
    result.status = ReadResult::Status::Bad;
    const UserFolder::Kept kept = UserFolder::setAside(folder, fileName);
    result.keptName = kept.name;
    result.renamed = kept.renamed;
    return result;
}

bool writeObject(const QString& folder, const QString& fileName, const QJsonObject& object)
{
    QSaveFile file(folder + fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // A short write counts as failure; the target is replaced only by the commit below.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::string badFileMessage(const QString& subject, const ReadResult& result, const QString& fallback)
{
    return UserFolder::keptMessage(QStringLiteral("Error Reading '%1'").arg(subject),
                                   {result.keptName, result.renamed}, fallback)
        .toStdString();
}

std::int64_t truncated(double value)
{
    // The largest int64, 2^63 - 1, has no exact double, so the test uses 2^63 itself.
    constexpr double top = 9223372036854775808.0;  // 2^63
    if (std::isnan(value))
        return 0;
    if (value >= top)
        return std::numeric_limits<std::int64_t>::max();
    // Strictly less, because -2^63 still fits the cast.
    if (value < -top)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

double leadingNumber(const QString& text)
{
    // Exponents are not taken: "12abc" gives 12, "-.5" gives -0.5, "1e5" gives 1.
    static const QRegularExpression pattern(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

}  // namespace UserFile

// What the two per-user files share: one flat JSON object read whole, a bad file
// kept aside under a new name, atomic writing, and forgiving number reading.
#pragma once

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>

#include "memfiles/file_actions.h"

namespace UserFile {

struct ReadResult {
    enum class Status { Missing, Read, Bad };
    Status status = Status::Missing;
    QJsonObject object;
    // A bad file: the name it was kept under ("Settings.txt.bad", ...), or its own
    // name when it could not be renamed; then it must not be rewritten.
    QString keptName;
    bool renamed = false;
};

// No file of ours comes near the size of the largest memory file.
inline constexpr qint64 kMaxFileSize = File_Actions::maxFileSize;

// Reads the file of that name in the folder (which ends with a separator). A file
// that is no regular file, cannot be read, is larger than kMaxFileSize, is no JSON
// or holds no object is renamed at once to the first free of name.bad, name.bad2, ...
ReadResult readObject(const QString& folder, const QString& fileName);

// Writes the object compactly, with no line end, through QSaveFile: a failed write
// keeps the old file. False on any failure.
bool writeObject(const QString& folder, const QString& fileName, const QJsonObject& object);

// The box text for a bad file, e.g. subject "Settings", fallback "the default settings are used".
std::string badFileMessage(const QString& subject, const ReadResult& result, const QString& fallback);

// Toward zero, saturating at the ends of the 64-bit range; NaN gives 0.
std::int64_t truncated(double value);

// The decimal number at the start of a text, 0 when it starts with none.
double leadingNumber(const QString& text);

// Sets target when the value has the target's JSON type (read by a JsonRead reader).
template <typename T, typename Read> void assign(T& target, const QJsonValue& value, Read read)
{
    if (const auto v = read(value))
        target = static_cast<T>(*v);
}

}  // namespace UserFile

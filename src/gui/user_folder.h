// What the three per-user files share: whether their folder can be used, reading one
// only when it is a regular file, and keeping a bad one aside under a new name.
#pragma once

#include <QByteArray>
#include <QString>

namespace UserFolder {

enum class Access {
    Usable,
    Unreadable,  // cannot be made, or cannot be listed or entered
    ReadOnly,    // files can be read but not written
};
Access access(const QString& folder);

struct FileBytes {
    enum class Status { Missing, Read, Unreadable };
    Status status = Status::Missing;
    QByteArray bytes;
};

// Opens the file only when it is a regular file: a named pipe or a device would
// block or never end. More than maxSize bytes (when maxSize >= 0) is unreadable too.
FileBytes readFile(const QString& path, qint64 maxSize = -1);

struct Kept {
    // The name the file was kept under ("Settings.txt.bad", ...), or its own name
    // when it could not be renamed; then it must not be rewritten.
    QString name;
    bool renamed = false;
};

// Renames the folder's file (folder ends with a separator) to the first free of
// name.bad, name.bad2, ...
Kept setAside(const QString& folder, const QString& fileName);

// The box text for a file kept aside: heading, a blank line, where it was kept and
// what the program does instead.
QString keptMessage(const QString& heading, const Kept& kept, const QString& instead);

}  // namespace UserFolder

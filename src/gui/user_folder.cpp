/*
 * Checks a per-user folder, reads files from it with an optional size limit, and renames a bad
 * file so that its contents survive. Failures come back as values, and keptMessage() turns the
 * result of setAside() into text for the user.
 */
#include "gui/user_folder.h"

#include <QFile>
#include <QFileInfo>

namespace UserFolder {

Access access(const QString& folder)
{
    const QFileInfo info(folder);
    // A missing folder also ends here, since isDir() is false for it.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return Access::Unreadable;
    return info.isWritable() ? Access::Usable : Access::ReadOnly;
}

FileBytes readFile(const QString& path, qint64 maxSize)
{
    FileBytes result;
    const QFileInfo info(path);
    if (!info.exists())
        return result;
    // From here each early return means Unreadable, with bytes left empty; Missing is kept for a
    // path that does not exist.
    result.status = FileBytes::Status::Unreadable;
    if (!info.isFile() || (maxSize >= 0 && info.size() > maxSize))
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // One byte past the limit tells a file that grew since it was looked at.
    QByteArray bytes = maxSize >= 0 ? file.read(maxSize + 1) : file.readAll();
    // With maxSize 100 up to 101 bytes are read: 100 pass, 101 are refused.
    if (file.error() != QFileDevice::NoError || (maxSize >= 0 && bytes.size() > maxSize))
        return result;
    result.status = FileBytes::Status::Read;
    result.bytes = std::move(bytes);
    return result;
}

Kept setAside(const QString& folder, const QString& fileName)
{
    QString candidate = fileName + QStringLiteral(".bad");
    // exists() follows links and is false for a dangling one, hence the separate link test. With
    // .bad and .bad2 taken, the loop stops at .bad3.
    for (int n = 2; QFileInfo::exists(folder + candidate) || QFileInfo(folder + candidate).isSymLink(); ++n)
        candidate = fileName + QStringLiteral(".bad") + QString::number(n);
    Kept kept;
    kept.renamed = QFile::rename(folder + fileName, folder + candidate);
    kept.name = kept.renamed ? candidate : fileName;
    return kept;
}

QString keptMessage(const QString& heading, const Kept& kept, const QString& instead)
{
    return QStringLiteral("%1\n\nThe file was kept as %2; %3.").arg(heading, kept.name, instead);
}

}  // namespace UserFolder

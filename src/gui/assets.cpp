#include "gui/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtDebug>

namespace Assets {

namespace {

// The platform's convention: "<program> Resources" beside the executable, then
// "Resources" beside it.
QStringList defaultFolders()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return {dir + QLatin1Char('/') + name + QStringLiteral(" Resources"), dir + QStringLiteral("/Resources")};
}

struct Kept {
    QHash<QString, QPixmap> pictures;      // only pictures that loaded
    QHash<QString, QString> sounds;        // every sound asked for, found or not
    QSet<QString> warned;                  // files already reported missing
};

Kept& kept()
{
    static Kept state;
    return state;
}

QString findFile(const QString& fileName)
{
    for (const QString& folder : searchFolders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

void warnOnce(const QString& fileName)
{
    if (!kept().warned.contains(fileName)) {
        kept().warned.insert(fileName);
        qWarning("Asset file missing or unreadable: %s", qUtf8Printable(fileName));
    }
}

}  // namespace

QStringList& searchFolders()
{
    static QStringList folders = defaultFolders();
    return folders;
}

void resetCache() { kept() = Kept{}; }

QPixmap picture(const QString& fileName)
{
    // A missing picture is looked for again at every use, so one added later shows.
    if (auto it = kept().pictures.constFind(fileName); it != kept().pictures.constEnd())
        return *it;
    const QString path = findFile(fileName);
    QPixmap loaded;
    if (path.isEmpty() || !loaded.load(path)) {
        warnOnce(fileName);
        return {};
    }
    kept().pictures.insert(fileName, loaded);
    return loaded;
}

QString soundFile(const QString& fileName)
{
    // A sound is looked for once per run, found or not.
    if (auto it = kept().sounds.constFind(fileName); it != kept().sounds.constEnd())
        return *it;
    const QString path = findFile(fileName);
    kept().sounds.insert(fileName, path);
    if (path.isEmpty())
        warnOnce(fileName);
    return path;
}

}  // namespace Assets

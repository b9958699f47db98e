#include "gui/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QtDebug>
#include <future>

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
    QHash<QString, QPixmap> pictures;  // only pictures that loaded
    // Pictures being decoded ahead of their first use; a null image if that failed.
    // Forgetting one waits for its decoding to end.
    QHash<QString, std::shared_future<QImage>> decoding;
    QHash<QString, QString> sounds;  // every sound asked for, found or not
    QSet<QString> warned;            // files already reported missing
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

void resetSearchFolders() { searchFolders() = defaultFolders(); }

void resetCache() { kept() = Kept{}; }

// Decodes as QPixmap::load would, premultiplied here so the pixmap takes it as it is.
// By hand: Qt's own conversion of a large image runs on the application's thread pool,
// which a decoding still under way at quit would wait for.
QImage decode(const QString& path)
{
    QImage image = QImageReader(path).read();
    if (image.format() != QImage::Format_ARGB32)
        return image;
    QImage premultiplied(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(premultiplied.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            to[x] = qPremultiply(from[x]);
    }
    return premultiplied;
}

void waitForDecoding() { kept().decoding.clear(); }

void prefetch(const QStringList& fileNames)
{
    static const bool waitsAtQuit = [] {
        // Before the application's own threads and plugins go.
        qAddPostRoutine(waitForDecoding);
        return true;
    }();
    Q_UNUSED(waitsAtQuit);
    for (const QString& fileName : fileNames) {
        if (isFetched(fileName))
            continue;
        const QString path = findFile(fileName);
        if (!path.isEmpty())
            kept().decoding.insert(fileName, std::async(std::launch::async, decode, path).share());
    }
}

bool isFetched(const QString& fileName)
{
    return kept().pictures.contains(fileName) || kept().decoding.contains(fileName);
}

void forget(const QString& fileName)
{
    kept().pictures.remove(fileName);
    kept().decoding.remove(fileName);
}

QPixmap picture(const QString& fileName, const QStringList& followers)
{
    // A missing picture is looked for again at every use, so one added later shows.
    if (auto it = kept().pictures.constFind(fileName); it != kept().pictures.constEnd())
        return *it;
    QPixmap loaded;
    if (auto it = kept().decoding.find(fileName); it != kept().decoding.end()) {
        QImage image = it->get();
        kept().decoding.erase(it);
        if (!image.isNull())
            loaded = QPixmap::fromImage(std::move(image));
    }
    if (loaded.isNull()) {
        const QString path = findFile(fileName);
        if (path.isEmpty() || !loaded.load(path)) {
            warnOnce(fileName);
            return {};
        }
    }
    kept().pictures.insert(fileName, loaded);
    prefetch(followers);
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

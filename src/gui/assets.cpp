#include "gui/assets.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Assets {

QStringList& searchFolders()
{
    static QStringList folders;
    return folders;
}

void resetCache() {}

QPixmap picture(const QString&) { return {}; }

QString soundFile(const QString&) { return {}; }

}  // namespace Assets

// Finding and keeping the picture and sound files that ship beside the program.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace Assets {
// The folders searched, in order; tests replace the list.
QStringList& searchFolders();
// Forgets every kept picture and every warning already given.
void resetCache();
// The named picture, loaded once and kept; a null picture when the file is missing.
QPixmap picture(const QString& fileName);
// The path of the named sound file; empty when the file is missing.
QString soundFile(const QString& fileName);
}  // namespace Assets

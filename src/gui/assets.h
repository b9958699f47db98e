// Finding and keeping the picture and sound files that ship beside the program.
#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace Assets {
// The folders searched, in order: "<exe dir>/<exe name> Resources", then
// "<exe dir>/Resources"; tests replace the list.
QStringList& searchFolders();
// Puts the default folders back.
void resetSearchFolders();
// Forgets every kept picture and sound and every warning already given.
void resetCache();
// The named picture, kept from its first successful load; a null picture while the
// file is missing, looked for again at the next call. One warning per missing file.
// Its first load starts decoding the pictures named to follow it (prefetch).
QPixmap picture(const QString& fileName, const QStringList& followers = {});
// Starts decoding the named pictures on worker threads, so that their first use
// finds them ready; a file missing now is left to that use.
void prefetch(const QStringList& fileNames);
// The named picture is kept or being decoded: its use reads no file.
bool isFetched(const QString& fileName);
// Forgets the named picture, kept or being decoded (waiting for that to end); the
// next use loads it again.
void forget(const QString& fileName);
// The path of the named sound file, looked for once per run; empty when it is missing.
QString soundFile(const QString& fileName);
}  // namespace Assets

// The tape file's lines: "keystroke text<TAB>display text", UTF-8, no byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

struct TapeLine {
    QString keys;
    QString text;
    bool operator==(const TapeLine&) const = default;
};

namespace TapeFile {

// The tape keeps at most this many rows; a full tape drops kDropRows of its oldest.
inline constexpr int kMaxRows = 100000;
inline constexpr int kDropRows = 1000;

// The text before the first tab, and the text from there to a second tab (or the end).
TapeLine parseLine(QStringView line);
// One line without its line end; a tab, CR or LF inside a cell becomes a blank.
QString formatLine(const TapeLine& row);

struct Decoded {
    std::vector<TapeLine> rows;  // the newest kMaxRows good lines
    bool bad = false;            // invalid UTF-8: the rows stop before the bad line
    bool oversized = false;      // more lines than the tape keeps
};
// Reads LF or CR LF lines; the file's byte-order mark is dropped, a U+FEFF that
// starts a later line is text.
Decoded decode(const QByteArray& bytes);
// Every row as one line ended by "\n"; a byte-order mark only before a first row
// that begins with U+FEFF, which the reader would drop otherwise.
QByteArray encode(const std::vector<TapeLine>& rows);

inline const QString kFileName = QStringLiteral("PaperData.txt");

struct Loaded {
    std::vector<TapeLine> rows;
    QString report;         // for a file kept aside: the box to show; else empty
    bool keepFile = false;  // the close must not write: the file or its folder is kept as it is
};
// Reads the folder's tape file (folder ends with a separator). A file the tape cannot
// take whole is kept aside; in a folder that cannot be used, nothing is read or
// written, and nothing is said here (the start-up tells of the folder).
Loaded load(const QString& folder);

}  // namespace TapeFile

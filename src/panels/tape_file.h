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
// Reads LF or CR LF lines; a leading byte-order mark is dropped.
Decoded decode(const QByteArray& bytes);
// Every row as one line ended by "\n".
QByteArray encode(const std::vector<TapeLine>& rows);

}  // namespace TapeFile

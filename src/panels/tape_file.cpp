#include "panels/tape_file.h"

#include <QStringDecoder>

#include "gui/user_folder.h"

namespace TapeFile {

TapeLine parseLine(QStringView line)
{
    const qsizetype tab = line.indexOf(u'\t');
    if (tab < 0)
        return {line.toString(), {}};
    QStringView rest = line.mid(tab + 1);
    const qsizetype second = rest.indexOf(u'\t');
    if (second >= 0)
        rest = rest.left(second);
    return {line.left(tab).toString(), rest.toString()};
}

namespace {

QString blankControls(QString cell)
{
    for (QChar& c : cell)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return cell;
}

// Splits at LF and drops the CR of a CR LF; an end after the last line adds nothing.
std::vector<QByteArrayView> splitLines(QByteArrayView bytes)
{
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace

QString formatLine(const TapeLine& row) { return blankControls(row.keys) + u'\t' + blankControls(row.text); }

Decoded decode(const QByteArray& bytes)
{
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    const std::vector<QByteArrayView> lines = splitLines(data);

    Decoded result;
    std::vector<QString> texts;
    texts.reserve(lines.size());
    // Each line is decoded on its own: without ConvertInitialBom every line would
    // lose a leading U+FEFF as if it were a byte-order mark.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    for (QByteArrayView line : lines) {
        QString text = utf8(line);
        if (utf8.hasError()) {
            result.bad = true;
            break;
        }
        texts.push_back(std::move(text));
    }
    const std::size_t first = texts.size() > std::size_t(kMaxRows) ? texts.size() - kMaxRows : 0;
    result.oversized = first > 0;
    result.rows.reserve(texts.size() - first);
    for (std::size_t i = first; i < texts.size(); ++i)
        result.rows.push_back(parseLine(texts[i]));
    return result;
}

QByteArray encode(const std::vector<TapeLine>& rows)
{
    QString text;
    // The reader drops a byte-order mark at the file's start; a first row that begins
    // with U+FEFF gets one, so that the row's own U+FEFF reads back.
    if (!rows.empty() && rows.front().keys.startsWith(QChar(0xFEFF)))
        text += QChar(0xFEFF);
    for (const TapeLine& row : rows) {
        text += formatLine(row);
        text += u'\n';
    }
    return text.toUtf8();
}

Loaded load(const QString& folder)
{
    Loaded loaded;
    const UserFolder::Access access = UserFolder::access(folder);
    loaded.keepFile = access != UserFolder::Access::Usable;
    if (access == UserFolder::Access::Unreadable)
        return loaded;
    const UserFolder::FileBytes file = UserFolder::readFile(folder + kFileName);
    if (file.status == UserFolder::FileBytes::Status::Missing)
        return loaded;
    Decoded decoded = decode(file.bytes);
    loaded.rows = std::move(decoded.rows);
    if (file.status == UserFolder::FileBytes::Status::Read && !decoded.bad && !decoded.oversized)
        return loaded;
    const UserFolder::Kept kept = UserFolder::setAside(folder, kFileName);
    loaded.keepFile = loaded.keepFile || !kept.renamed;
    loaded.report = UserFolder::keptMessage(QStringLiteral("Error Reading Paper Tape content"), kept,
                                            QStringLiteral("the tape holds the rows that could be read"));
    return loaded;
}

}  // namespace TapeFile

// Choosing, reading and writing memory files, and loading one into the calculator.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

#include "memfiles/ftypes.h"

class QFileDialog;

namespace File_Actions {

// The open and save dialogs; tests install one that answers at once.
class IFileChooser {
public:
    virtual ~IFileChooser() = default;
    // The path picked, or nothing when the user cancelled.
    virtual std::optional<QString> chooseOpen(const Ftypes::FileType& type) = 0;
    virtual std::optional<QString> chooseSave(const Ftypes::FileType& type, const QString& defaultName) = 0;
};

// Runs Qt's file dialogs, narrowed to the one type asked for.
class QtFileChooser final : public IFileChooser {
public:
    std::optional<QString> chooseOpen(const Ftypes::FileType& type) override;
    std::optional<QString> chooseSave(const Ftypes::FileType& type, const QString& defaultName) override;
    // The dialogs as the two calls run them.
    static std::unique_ptr<QFileDialog> openDialog(const Ftypes::FileType& type, QWidget* parent = nullptr);
    static std::unique_ptr<QFileDialog> saveDialog(const Ftypes::FileType& type, const QString& defaultName,
                                                   QWidget* parent = nullptr);
};

// Where the dialogs start: the folder of the last file picked in this run, else the
// user's documents folder, else the home folder, whichever is there.
QString startFolder();
// Forgets the last folder picked.
void forgetFolder();

// The chooser in use; setChooser(nullptr) puts the Qt one back.
IFileChooser& chooser();
void setChooser(IFileChooser* chooser);

// No memory file comes near this size; a bigger file is refused unread.
inline constexpr qint64 maxFileSize = 4 * 1024 * 1024;

struct LoadedFile {
    QString name;  // without its folder, for the reports
    QByteArray bytes;
};

// The bytes of the file the user picks; nothing after a cancel (silent) or a file
// that cannot be read or is too large (reported).
std::optional<LoadedFile> FileLoad(const Ftypes::FileType& type);

// Writes the object's compact JSON text to the file the user picks, replacing it
// whole or not at all. A cancel is reported and counts as done; false only after a
// failed write (reported), so the caller can stay as it was.
bool FileSave(const Ftypes::FileType& type, const QString& defaultName, const QJsonObject& root);

// Asks for a memory file and loads it into the calculator memory; reports a bad
// file and changes nothing then. The callers renew the display afterwards.
void MemoryLoad();

// Fills the error report and shows it at once.
void report(const QString& title, const QString& message);

}  // namespace File_Actions

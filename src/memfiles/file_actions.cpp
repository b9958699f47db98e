/*
 * Moves memory files between disk and calculator. FileLoad() and FileSave() get a path from the
 * current chooser, remember its folder for the next dialog, then read or write, reporting failures
 * through report(). MemoryLoad() builds on FileLoad(): it parses the bytes into a staged result
 * and applies that only if parsing produced one. The chooser and the last folder are shared by all
 * calls in the process.
 */
#include "memfiles/file_actions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

#include "engine/global_methods.h"
#include "memfiles/memory_file.h"

namespace File_Actions {

namespace {

const QString fileError = QString::fromLatin1(MemoryFile::fileError);

QtFileChooser qtChooser;
IFileChooser* current = &qtChooser;

// Empty until a first pick and again after forgetFolder(); startFolder() then falls through to the
// documents folder.
QString lastFolder;  // of the last file picked in this run

void remember(const QString& path) { lastFolder = QFileInfo(path).absolutePath(); }

std::unique_ptr<QFileDialog> fileDialog(const Ftypes::FileType& type, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setNameFilter(type.filter());
    dialog->setDirectory(startFolder());
    return dialog;
}

// Runs the dialog over the window in front; the picked path, or nothing.
std::optional<QString> run(std::unique_ptr<QFileDialog> dialog)
{
    // exec() runs its own event loop, in which the parent can be destroyed and take the dialog
    // with it. The QPointer turns null in that case, and the unique_ptr must then let go, or the
    // dialog would be deleted twice.
    QPointer<QFileDialog> alive(dialog.get());
    const bool picked = dialog->exec() == QDialog::Accepted;
    if (!alive) {  // its parent went away while it ran
        (void)dialog.release();
        return std::nullopt;
    }
    const QStringList files = dialog->selectedFiles();
    if (!picked || files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return files.first();
}

QWidget* front()
{
    // A modal window comes first, because a dialog parented to a window it blocks could end up
    // behind it. The result can be null when no window is active, which gives a dialog without a
    // parent.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

bool write(const QString& path, const QByteArray& text)
{
    // QSaveFile writes to a temporary file and puts it in place only at commit(), so a failed or
    // short write leaves the previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

std::unique_ptr<QFileDialog> QtFileChooser::openDialog(const Ftypes::FileType& type, QWidget* parent)
{
    auto dialog = fileDialog(type, parent);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

std::unique_ptr<QFileDialog> QtFileChooser::saveDialog(const Ftypes::FileType& type,
                                                       const QString& defaultName, QWidget* parent)
{
    auto dialog = fileDialog(type, parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The suffix is passed without its dot, ".q7x" as "q7x", and is added when the user types a
    // name that has none.
    dialog->setDefaultSuffix(type.extension.mid(1));
    dialog->selectFile(defaultName);
    return dialog;
}

std::optional<QString> QtFileChooser::chooseOpen(const Ftypes::FileType& type)
{
    return run(openDialog(type, front()));
}

std::optional<QString> QtFileChooser::chooseSave(const Ftypes::FileType& type, const QString& defaultName)
{
    return run(saveDialog(type, defaultName, front()));
}

// A folder the dialog cannot show would leave it in the process's working folder.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Tried in order of preference. The last folder is tested again because it may have been
    // removed or unmounted since the pick.
    for (const QString& folder : {lastFolder, documents})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}

void forgetFolder() { lastFolder.clear(); }

IFileChooser& chooser() { return *current; }

// Only the pointer is kept, so an installed chooser must outlive its use here or be replaced
// first.
void setChooser(IFileChooser* chooser) { current = chooser ? chooser : &qtChooser; }

void report(const QString& title, const QString& message)
{
    Global_Methods::setError(title.toStdString(), message.toStdString());
    Global_Methods::ShowErrorMessage();
}

std::optional<LoadedFile> FileLoad(const Ftypes::FileType& type)
{
    const std::optional<QString> path = chooser().chooseOpen(type);
    if (!path)
        return std::nullopt;
    // Remembered before reading, so the next dialog opens in this folder even if the load fails.
    remember(*path);
    LoadedFile loaded{fileName(*path), {}};
    QFile file(*path);
    // The file type is tested before opening, so a folder or a named pipe is reported as
    // unreadable instead of being opened.
    const bool opened = QFileInfo(*path).isFile() && file.open(QIODevice::ReadOnly);
    // One byte past the limit tells a file that is too large without reading it all.
    if (opened)
        loaded.bytes = file.read(maxFileSize + 1);
    if (!opened || file.error() != QFileDevice::NoError) {
        report(fileError, QStringLiteral("Can't read the '%1' file").arg(loaded.name));
        return std::nullopt;
    }
    // The limit itself is allowed: 4194304 bytes load, while 4194305, the most that is read, are
    // refused.
    if (loaded.bytes.size() > maxFileSize) {
        report(fileError, QStringLiteral("The '%1' file is too large for a memory file").arg(loaded.name));
        return std::nullopt;
    }
    return loaded;
}

bool FileSave(const Ftypes::FileType& type, const QString& defaultName, const QJsonObject& root)
{
    const std::optional<QString> path = chooser().chooseSave(type, defaultName);
    if (!path) {
        // No path exists after a cancel, so the message uses the default name; a failed write
        // below names the file picked.
        report(fileError, QStringLiteral("Can't save the '%1' file").arg(defaultName));
        return true;
    }
    remember(*path);
    if (!write(*path, QJsonDocument(root).toJson(QJsonDocument::Compact))) {
        report(fileError, QStringLiteral("Can't save the '%1' file").arg(fileName(*path)));
        return false;
    }
    return true;
}

void MemoryLoad()
{
    const std::optional<LoadedFile> file = FileLoad(Ftypes::MemType());
    if (!file)
        return;
    const MemoryFile::Parsed parsed = MemoryFile::parse(file->bytes, file->name);
    // Parsing has finished before anything is applied. The two results are tested separately, so
    // one that carries both is loaded first and reported afterwards.
    if (parsed.staged)
        MemoryFile::apply(*parsed.staged);
    if (parsed.report)
        report(parsed.report->title, parsed.report->message);
}

}  // namespace File_Actions

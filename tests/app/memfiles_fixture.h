// Memory-file tests: the core fixture, a chooser that answers at once, and a
// temporary folder for the files.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <optional>
#include <vector>

#include "gui_fixture.h"
#include "memfiles/file_actions.h"
#include "memfiles/ftypes.h"
#include "memfiles/wfile_data.h"

class RecordingChooser : public File_Actions::IFileChooser {
public:
    std::optional<QString> openAnswer;  // nothing: the user cancels
    std::optional<QString> saveAnswer;
    std::vector<QString> opens;                      // the filter of each open dialog
    std::vector<std::pair<QString, QString>> saves;  // filter and default name

    std::optional<QString> chooseOpen(const Ftypes::FileType& type) override
    {
        opens.push_back(type.filter());
        return openAnswer;
    }
    std::optional<QString> chooseSave(const Ftypes::FileType& type, const QString& defaultName) override
    {
        saves.emplace_back(type.filter(), defaultName);
        return saveAnswer;
    }
};

class MemfilesTest : public GuiTest {
protected:
    QTemporaryDir folder;
    RecordingChooser chooser;

    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        Ftypes::_Initialize();
        File_Actions::setChooser(&chooser);
    }

    void TearDown() override
    {
        delete WFileData::instance();
        GuiTest::TearDown();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    static QByteArray readFile(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    static void writeFile(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    }

    static QJsonObject jsonOf(const QByteArray& bytes) { return QJsonDocument::fromJson(bytes).object(); }

    // Runs the deletions a closed dialog leaves queued.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The messages shown in the error box, each title, line break, text.
    static std::string errorBox(const char* title, const std::string& text)
    {
        return std::string(title) + "\n" + text;
    }
};

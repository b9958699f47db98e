// One QApplication for every GUI test, on the offscreen platform, with the per-user
// folders pointed into a temporary folder so no test ever touches the real user's files.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "face/calc_container.h"

namespace {
QtMessageHandler qtHandler = nullptr;

// The offscreen platform and a machine without a sound server say these of
// themselves; anything else still reaches the output.
void quietPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    for (const char* notice :
         {"This plugin does not support raise()", "This plugin does not support grabbing the keyboard",
          "PulseAudioService: pa_context_connect() failed"})
        if (text == QLatin1String(notice))
            return;
    qtHandler(type, context, text);
}

// The face lives as long as the process; a run one test started must not tick into
// the next test when several run in one process.
class StopFaceTimers : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* face = qobject_cast<CalcContainer*>(widget)) {
                face->stopRunTimer();
                face->stopPauseTimer();
            }
        }
    }
};
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    const QString root = home.path();
    for (const char* sub : {".local/share", ".config", ".cache", "runtime", "Documents"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", root.toUtf8());
    qputenv("XDG_DATA_HOME", (root + "/.local/share").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/.config").toUtf8());
    qputenv("XDG_CACHE_HOME", (root + "/.cache").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    QFile::setPermissions(root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_DOCUMENTS_DIR", (root + "/Documents").toUtf8());

    qtHandler = qInstallMessageHandler(quietPlatformNotices);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StopFaceTimers);
    return RUN_ALL_TESTS();
}

// The export dialog driven as a user drives it: clicks, Return, Esc, the close box.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "memfiles_fixture.h"

namespace {

// Opens the export dialog with a caller's choice of memory groups, works its boxes and buttons,
// and looks at what was written and shown. Ok reads the boxes, asks the chooser for a target and
// writes a JSON file with one key per group. The fixture's chooser, dialogs, tape and speech
// record what reaches the user. After a button or key the tests call settle() before they look at
// instance(), which is null once the dialog has closed.
const MemoryGroups allGroups{true, true, true, true, true};

// The order is the one the brace lists in the tests rely on: stack, financial, registers, program,
// settings. So {false, false, false, true, false} means Program Memory alone.
MemoryGroups boxes(const WFileData& dialog)
{
    return {dialog.cbStk->isChecked(), dialog.cbFin->isChecked(), dialog.cbRegs->isChecked(),
            dialog.cbPrgm->isChecked(), dialog.cbPref->isChecked()};
}

// Joins the group keys that are present in this fixed order, whatever their order in the file: a
// file with program and settings data gives "PRG SETT", and one without groups gives an empty
// string.
std::string groupKeys(const QJsonObject& root)
{
    std::string keys;
    for (const char* group : {"STK", "FIN", "REG", "PRG", "SETT"})
        if (root.contains(QLatin1String(group)))
            keys += std::string(keys.empty() ? "" : " ") + group;
    return keys;
}

// Follows the focus chain past widgets that Tab does not stop at. The chain is a ring, so the
// search ends at the starting widget, which is returned when there is no other stop.
QWidget* nextTabStop(QWidget* widget)
{
    QWidget* next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

}  // namespace

class MemfilesDialog : public MemfilesTest {
protected:
    WFileData* open(const MemoryGroups& groups)
    {
        // Each opening points the chooser at out.q7x again, so a test that wants a cancelled save
        // or another target has to set it after this call.
        chooser.saveAnswer = path("out.q7x");
        WFileData* dialog = WFileData::openFor(groups);
        // An ASSERT cannot be used in a function that returns a value, so a null dialog is only
        // recorded here and still returned.
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    bool written() const { return QFile::exists(path("out.q7x")); }
    std::string exported() const { return groupKeys(jsonOf(readFile(path("out.q7x")))); }
};

TEST_F(MemfilesDialog, DesignedLikeTheTable)
{
    WFileData* dialog = open(allGroups);
    EXPECT_EQ(dialog->windowTitle(), "Untitled");
    EXPECT_EQ(dialog->minimumSize(), QSize(200, 270));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(dialog->maximumSize(), QSize(200, 270));
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
    // The first stop of the tab order has the focus.
    QApplication::processEvents();
    EXPECT_EQ(dialog->focusWidget(), dialog->cbRegs);

    struct Control {
        QWidget* widget;
        QString text;
        QRect geometry;
    };
    const Control controls[] = {
        {dialog->cbRegs, "Storage Registers", {30, 100, 150, 20}},
        {dialog->cbPrgm, "Program Memory", {30, 140, 150, 20}},
        {dialog->cbStk, "Stack Registers", {30, 40, 150, 20}},
        {dialog->cbFin, "Financial Registers", {30, 70, 150, 20}},
        {dialog->cbPref, "Settings Data", {30, 180, 150, 20}},
        {dialog->buOk, "Ok", {110, 230, 80, 20}},
        {dialog->buCancel, "Cancel", {10, 230, 80, 20}},
        {dialog->lblTitle, "Select the data to Save", {0, 0, 200, 30}},
        {dialog->Line4, "", {0, 30, 200, 1}},
        {dialog->Line1, "", {0, 130, 200, 1}},
        {dialog->Line2, "", {0, 170, 200, 1}},
        {dialog->Line3, "", {0, 210, 200, 1}},
    };
    for (const Control& c : controls) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.widget->geometry(), c.geometry);
        // Only buttons and check boxes have their text compared in this loop. For the label and
        // the lines the text serves as the trace, and the label's own text is checked after the
        // loop.
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) {
            EXPECT_EQ(button->text(), c.text);
        }
        if (qobject_cast<QCheckBox*>(c.widget)) {
            EXPECT_EQ(c.widget->font().pixelSize(), 14);
            EXPECT_EQ(c.widget->font().family(), QApplication::font().family());
        }
        if (qobject_cast<QPushButton*>(c.widget)) {
            EXPECT_EQ(c.widget->font(), QApplication::font());
        }
    }
    EXPECT_EQ(dialog->lblTitle->text(), "Select the data to Save");
    EXPECT_EQ(dialog->lblTitle->font().pixelSize(), 16);
    EXPECT_EQ(dialog->lblTitle->font().family(), QApplication::font().family());
    EXPECT_EQ(dialog->lblTitle->alignment(), Qt::AlignCenter);
    EXPECT_EQ(dialog->lblTitle->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(dialog->lblTitle->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(dialog->buOk->isDefault());

    // Tab order is the design's, not top to bottom.
    QWidget* const order[] = {dialog->cbRegs, dialog->cbPrgm, dialog->cbStk,    dialog->cbFin,
                              dialog->cbPref, dialog->buOk,   dialog->buCancel, dialog->cbRegs};
    // Each neighbouring pair in the list is one step. The first box is repeated at the end, so the
    // step from Cancel back to the start is checked too.
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_EQ(nextTabStop(order[i - 1]), order[i]) << i;
}

TEST_F(MemfilesDialog, AsDesignedEveryBoxIsTickedAndNothingShows)
{
    // Constructed directly and not through openFor, so the boxes show the design's own state and
    // not a caller's choice.
    const WFileData fresh;
    EXPECT_FALSE(fresh.isVisible());
    EXPECT_EQ(boxes(fresh), allGroups);
}

TEST_F(MemfilesDialog, OpensWithEachCallersBoxes)
{
    const MemoryGroups callers[] = {allGroups,
                                    {true, false, false, false, false},
                                    {false, true, false, false, false},
                                    {false, false, true, false, false},
                                    {false, false, false, true, false}};
    for (const MemoryGroups& groups : callers) {
        WFileData* dialog = open(groups);
        EXPECT_EQ(boxes(*dialog), groups);
        dialog->buCancel->click();
        // Closing has to be complete before the next round, otherwise openFor would hand back the
        // dialog that is still open.
        settle();
        EXPECT_EQ(WFileData::instance(), nullptr);
    }
}

TEST_F(MemfilesDialog, AskingWhileOpenGivesTheOpenDialogWithTheNewBoxes)
{
    WFileData* first = open(allGroups);
    // The second request must not build a second dialog. It returns the open one, with its boxes
    // replaced by the new choice and not merged with the old.
    WFileData* second = open({false, false, false, true, false});
    EXPECT_EQ(first, second);
    EXPECT_EQ(boxes(*second), (MemoryGroups{false, false, false, true, false}));
}

TEST_F(MemfilesDialog, ABoxTickedBeforeOkJoinsTheExport)
{
    WFileData* dialog = open({false, false, false, true, false});
    // Program Memory comes from the caller and Settings Data from this click, so the file must
    // hold both groups. It shows that Ok reads the boxes as they stand when it is pressed.
    QTest::mouseClick(dialog->cbPref, Qt::LeftButton);
    QTest::mouseClick(dialog->buOk, Qt::LeftButton);
    settle();
    EXPECT_EQ(exported(), "PRG SETT");
    EXPECT_EQ(WFileData::instance(), nullptr);
    EXPECT_TRUE(dialogs.errors.empty());
    ASSERT_EQ(chooser.saves.size(), 1u);
    EXPECT_EQ(chooser.saves[0], std::make_pair(QString("Memory (*.q7x)"), QString("Memory.q7x")));
}

TEST_F(MemfilesDialog, OkWithNoBoxAsksForOneAndStaysOpen)
{
    WFileData* dialog = open({true, false, false, false, false});
    // This clears the only ticked box. Ok must then show its message before any file is asked for,
    // which is why the chooser's list stays empty.
    QTest::mouseClick(dialog->cbStk, Qt::LeftButton);
    QTest::mouseClick(dialog->buOk, Qt::LeftButton);
    settle();
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"At least One data type should be selected"});
    ASSERT_EQ(WFileData::instance(), dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(boxes(*dialog), MemoryGroups{});
    EXPECT_TRUE(chooser.saves.empty());
    EXPECT_FALSE(written());

    // The same dialog has to remain usable after the message: ticking one box and pressing Ok
    // again exports it and closes.
    QTest::mouseClick(dialog->cbFin, Qt::LeftButton);
    QTest::mouseClick(dialog->buOk, Qt::LeftButton);
    settle();
    EXPECT_EQ(exported(), "FIN");
    EXPECT_EQ(WFileData::instance(), nullptr);
}

TEST_F(MemfilesDialog, ReturnPressesOkWhateverHasTheFocus)
{
    // Pointers to members are used because every round has a new dialog; a pointer to a button
    // would not outlive the first one.
    for (auto focus : {&WFileData::buCancel, &WFileData::buOk}) {
        // Without this the second round could read the first round's file and pass although
        // nothing was written.
        QFile::remove(path("out.q7x"));
        WFileData* dialog = open({true, false, false, false, false});
        QWidget* target = dialog->*focus;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        settle();
        EXPECT_EQ(exported(), "STK");
        EXPECT_EQ(WFileData::instance(), nullptr);
    }
    WFileData* dialog = open({false, true, false, false, false});
    dialog->cbRegs->setFocus();
    // This round uses the keypad's Enter from a check box. It exports a different group than
    // before, so the STK file left by the loop cannot satisfy the check.
    QTest::keyClick(dialog->cbRegs, Qt::Key_Enter);
    settle();
    EXPECT_EQ(exported(), "FIN");
}

TEST_F(MemfilesDialog, CancelEscAndTheCloseBoxWriteAndShowNothing)
{
    // Esc is tried on the dialog and on a check box, because a key pressed in a child has to find
    // its way up to the dialog. Calling close() takes the same path as the window's close box.
    const std::function<void(WFileData*)> ways[] = {
        [](WFileData* d) { QTest::mouseClick(d->buCancel, Qt::LeftButton); },
        [](WFileData* d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](WFileData* d) { QTest::keyClick(d->cbPrgm, Qt::Key_Escape); },
        [](WFileData* d) { d->close(); },
    };
    int way = 0;
    for (const auto& leave : ways) {
        SCOPED_TRACE(way++);
        leave(open(allGroups));
        settle();
        EXPECT_EQ(WFileData::instance(), nullptr);
    }
    // Checked once after all four ways, since a file, a question or a message from any one of them
    // would still be there.
    EXPECT_FALSE(written());
    EXPECT_TRUE(chooser.saves.empty());
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MemfilesDialog, AReopeningShowsTheNewCallersBoxesNotTheOldOnes)
{
    WFileData* dialog = open({false, false, true, false, false});
    // The boxes are changed and the dialog is then abandoned. The next opening must show only its
    // own caller's choice, with none of these ticks carried over.
    QTest::mouseClick(dialog->cbStk, Qt::LeftButton);
    QTest::mouseClick(dialog->cbPref, Qt::LeftButton);
    QTest::keyClick(dialog, Qt::Key_Escape);
    settle();
    EXPECT_EQ(boxes(*open({false, true, false, false, false})),
              (MemoryGroups{false, true, false, false, false}));
}

TEST_F(MemfilesDialog, ACancelledSaveIsReportedAndStillClosesTheDialog)
{
    // Printing and speech are switched on so that the error can be followed to each place it is
    // reported: the message box, the tape and the voice.
    printing();
    Settings_Vars::bSpeak = true;
    WFileData* dialog = open(allGroups);
    // An empty answer stands for a cancelled file dialog. No file was picked, so the error names
    // the suggested Memory.q7x.
    chooser.saveAnswer.reset();
    dialog->buOk->click();
    settle();
    const std::string box = errorBox("File Error", "Can't save the 'Memory.q7x' file");
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{box});
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"*File Error*", ""}}));
    EXPECT_EQ(speech.spoken, std::vector<std::string>{box});
    // The failure is reported without putting the calculator itself into its error state.
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(WFileData::instance(), nullptr);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(MemfilesDialog, AFailedWriteKeepsTheOldFileAndTheDialogAsItWas)
{
    // A folder path under a regular file cannot be made, even by root.
    writeFile(path("plain"), "old");
    writeFile(path("out.q7x"), "previous text");
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    // The mixed choice differs from the design's all-ticked boxes, so a dialog that was reset or
    // rebuilt after the failure would be noticed.
    const MemoryGroups chosen{false, true, false, true, false};
    // The first target needs a folder where a regular file stands, and the second is itself an
    // existing folder. Neither can be written as a file.
    for (const QString& target : {path("plain/inside.q7x"), path("sub")}) {
        SCOPED_TRACE(target.toStdString());
        dialogs.errors.clear();
        // In the second round the dialog is still open from the first failure, so this returns the
        // same one.
        WFileData* dialog = open(chosen);
        chooser.saveAnswer = target;
        dialog->buOk->click();
        settle();
        // The message carries only the last part of the path, here "inside.q7x" and then "sub".
        const QString name = QFileInfo(target).fileName();
        EXPECT_EQ(dialogs.errors, std::vector<std::string>{errorBox(
                                      "File Error", "Can't save the '" + name.toStdString() + "' file")});
        EXPECT_EQ(WFileData::instance(), dialog);
        if (WFileData::instance() != dialog)  // it may be gone
            continue;
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(boxes(*dialog), chosen);
    }
    EXPECT_EQ(readFile(path("plain")), "old");
    EXPECT_EQ(readFile(path("out.q7x")), "previous text");
    // The complete listing also catches a temporary or half-written file left behind by a failed
    // save.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              (QStringList{"out.q7x", "plain", "sub"}));
}

TEST_F(MemfilesDialog, LooksWellMade)
{
    WFileData* dialog = open(allGroups);
    const QImage picture = dialog->grab().toImage();
    // On a scaled display the grab has more pixels than the design size, so sizes and sample
    // points are multiplied by this ratio.
    const qreal scale = picture.devicePixelRatio();
    ASSERT_EQ(picture.size(), QSize(200, 270) * scale);
    picture.save(QCoreApplication::applicationDirPath() + "/memfiles_export_dialog.png");
    // The rules are black across the whole width.
    for (int y : {30, 130, 170, 210})
        for (int x : {0, 100, 199})
            EXPECT_EQ(picture.pixelColor(int(x * scale), int(y * scale)), QColor(Qt::black)) << x << "," << y;
}

// The open and save dialogs start in the folder of the last file picked, else in the
// documents folder, else at home: never in the process's working folder.
TEST_F(MemfilesDialog, FileDialogsStartInTheUsersFolders)
{
    // The home variable and the working folder belong to the whole process. The destructor puts
    // them back even when an ASSERT leaves the test early, so later tests are not affected.
    struct Restore {
        QByteArray home = qgetenv("HOME");
        QString working = QDir::currentPath();
        ~Restore()
        {
            qputenv("HOME", home);
            QDir::setCurrent(working);
        }
    } restore;
    QTemporaryDir home;  // a home without a documents folder
    ASSERT_TRUE(home.isValid());
    // The working folder becomes a known folder that differs from the expected ones, so a dialog
    // that starts there by default fails the comparison.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // Builds a new open dialog and a new save dialog on each call and returns their folders in
    // that order. Both must agree, as both() expects the same path twice.
    auto starts = [] {
        std::vector<std::string> folders;
        for (const auto& dialog : {File_Actions::QtFileChooser::openDialog(Ftypes::MemType()),
                                   File_Actions::QtFileChooser::saveDialog(Ftypes::MemType(), "Memory.q7x")})
            folders.push_back(dialog->directory().absolutePath().toStdString());
        return folders;
    };
    auto both = [](const QString& path) {
        return std::vector<std::string>(2, QDir(path).absolutePath().toStdString());
    };

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QFileInfo(documents).isDir());
    EXPECT_EQ(starts(), both(documents));
    // Home now has no documents folder, so the choice falls through to home itself.
    qputenv("HOME", home.path().toUtf8());
    EXPECT_FALSE(QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).exists());
    EXPECT_EQ(starts(), both(home.path()));

    // A file picked in a folder: the next dialogs start there, the open ones too.
    QTemporaryDir picked;
    ASSERT_TRUE(picked.isValid());
    chooser.saveAnswer = picked.filePath("kept.q7x");
    File_Actions::FileSave(Ftypes::MemType(), "Memory.q7x", QJsonObject{});
    EXPECT_EQ(starts(), both(picked.path()));
    // The file does not exist and cannot be loaded, yet its folder becomes the new start: picking
    // a file counts, not reading it.
    chooser.openAnswer = path("missing.q7x");
    dialogs.errors.clear();
    File_Actions::FileLoad(Ftypes::MemType());
    EXPECT_EQ(starts(), both(folder.path()));
    // A folder gone since: back to the user's own.
    QDir(folder.path()).removeRecursively();
    // Once the remembered folder is gone the start is home again, not the folder picked before it,
    // although that one still exists.
    EXPECT_EQ(starts(), both(home.path()));
}

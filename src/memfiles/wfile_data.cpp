/*
 * Lets the user tick groups of the calculator memory and saves them as one file. openFor() makes
 * the dialog or takes the open one, sets its boxes and shows it; Ok reads the boxes back, has
 * MemoryFile::build() make the object and hands it to File_Actions::FileSave. Closing deletes the
 * dialog, after which the next openFor() makes a new one.
 */
#include "memfiles/wfile_data.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "engine/global_variables.h"
#include "gui/guarded.h"
#include "memfiles/file_actions.h"
#include "memfiles/memory_file.h"

namespace {

// A QPointer turns null by itself when the dialog is destroyed, which is how openFor() and
// instance() learn that it is gone.
QPointer<WFileData> openDialog;

// Pixels rather than points, since the widgets have fixed pixel geometry that the text must fit.
QFont systemFont(int pixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

QCheckBox* checkBox(QWidget* parent, const char* text, int top)
{
    auto* box = new QCheckBox(QString::fromLatin1(text), parent);
    box->setGeometry(30, top, 150, 20);
    box->setFont(systemFont(14));
    box->setChecked(true);
    return box;
}

// A black rule one pixel high across the dialog.
QFrame* line(QWidget* parent, int y)
{
    auto* rule = new QFrame(parent);
    rule->setGeometry(0, y, 200, 1);
    rule->setFrameShape(QFrame::NoFrame);
    // With no frame drawn, the filled background is the whole rule; without this the black Window
    // color below would not be painted.
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, Qt::black);
    rule->setPalette(palette);
    return rule;
}

QLabel* title(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("Select the data to Save"), parent);
    label->setGeometry(0, 0, 200, 30);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(systemFont(16));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

QPushButton* button(QWidget* parent, const char* text, int left)
{
    auto* push = new QPushButton(QString::fromLatin1(text), parent);
    push->setGeometry(left, 230, 80, 20);
    // Only Ok answers Return, whichever button has the focus.
    push->setAutoDefault(false);
    return push;
}

}  // namespace

// The widgets are made in the order the header declares the members, whatever the order written
// here. Each has the dialog as its parent, which deletes it.
WFileData::WFileData(QWidget* parent)
    : QDialog(parent), cbRegs(checkBox(this, "Storage Registers", 100)),
      cbPrgm(checkBox(this, "Program Memory", 140)), cbStk(checkBox(this, "Stack Registers", 40)),
      cbFin(checkBox(this, "Financial Registers", 70)), cbPref(checkBox(this, "Settings Data", 180)),
      lblTitle(title(this)), Line4(line(this, 30)), buOk(button(this, "Ok", 110)),
      buCancel(button(this, "Cancel", 10)), Line1(line(this, 130)), Line2(line(this, 170)),
      Line3(line(this, 210))
{
    setWindowTitle(QStringLiteral("Untitled"));
    setFixedSize(200, 270);
    // Accepting and rejecting delete the dialog too, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint) & ~Qt::WindowContextHelpButtonHint);
    buOk->setDefault(true);

    // Tab follows this list, not the layout: Storage Registers comes first although Stack
    // Registers sits at the top.
    QWidget* const order[] = {cbRegs, cbPrgm, cbStk, cbFin, cbPref, buOk, buCancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(buOk, &QPushButton::clicked, this, [this] { guarded([this] { buOk_Action(); }); });
    connect(buCancel, &QPushButton::clicked, this, [this] { buCancel_Action(); });
}

WFileData* WFileData::instance() { return openDialog.data(); }

WFileData* WFileData::openFor(const MemoryGroups& groups)
{
    if (!openDialog)
        openDialog = new WFileData(QApplication::activeWindow());
    // The boxes are set before the dialog shows, so the user never acts on others.
    openDialog->setGroups(groups);
    openDialog->setWindowModality(Qt::ApplicationModal);
    openDialog->show();
    openDialog->activateWindow();
    return openDialog;
}

MemoryGroups WFileData::groups() const
{
    // Filled by position, so this order must stay that of the fields in MemoryGroups.
    return {cbStk->isChecked(), cbFin->isChecked(), cbRegs->isChecked(), cbPrgm->isChecked(),
            cbPref->isChecked()};
}

void WFileData::setGroups(const MemoryGroups& groups)
{
    cbStk->setChecked(groups.stk);
    cbFin->setChecked(groups.fin);
    cbRegs->setChecked(groups.regs);
    cbPrgm->setChecked(groups.prgm);
    cbPref->setChecked(groups.pref);
}

void WFileData::buOk_Action()
{
    const MemoryGroups chosen = groups();
    if (chosen == MemoryGroups{}) {
        Global_Variables::objDialogs->showMessage("At least One data type should be selected");
        return;
    }
    // The dialog closes only when FileSave reports success; otherwise it stays open with its ticks
    // for another try.
    if (File_Actions::FileSave(Ftypes::MemType(), QString::fromLatin1(MemoryFile::defaultName),
                               MemoryFile::build(chosen)))
        accept();
}

void WFileData::buCancel_Action() { reject(); }

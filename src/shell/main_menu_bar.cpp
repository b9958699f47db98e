/*
 * Builds the menu tree once, in the constructor, through three builder methods that share the add
 * helpers. Each menu, entry and separator gets an object name as it is made, and item() and menu()
 * later walk the tree comparing those names, so the name strings are what callers depend on.
 * Nothing is connected to the actions here; a caller fetches an action by name first.
 */
#include "shell/main_menu_bar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MainMenuBar"));
    // Keeps the bar inside the window even where the platform has a shared one, as macOS does;
    // MainWindow counts the bar's height in its sizes.
    setNativeMenuBar(false);
    // The call order is the order of the titles. All three must run before the size hint is taken
    // below, since the hint is worked out from the titles.
    Untitled0();
    Untitled1();
    Untitled2();
    // The bar keeps its height while the calculator is off and the titles are hidden.
    setMinimumHeight(sizeHint().height());
}

void MainMenuBar::Untitled0()
{
    QMenu* file = addNamedMenu(QStringLiteral("MenuFile"), QStringLiteral("&File"));
    addItem(file, QStringLiteral("mFileAbout"), QStringLiteral("About..."));
    addSeparator(file, QStringLiteral("mFileSep3"));
    addItem(file, QStringLiteral("mFileLoad"), QStringLiteral("Open..."), QStringLiteral("Ctrl+O"));
    addItem(file, QStringLiteral("mFileSave"), QStringLiteral("Save..."), QStringLiteral("Ctrl+S"));
    addSeparator(file, QStringLiteral("UntitledSeparator"));
    addItem(file, QStringLiteral("mFileSettings"), QStringLiteral("Settings..."));
    addSeparator(file, QStringLiteral("mFileSep4"));
    addItem(file, QStringLiteral("mFileQuit"), QStringLiteral("E&xit"), QStringLiteral("Ctrl+E"));
}

void MainMenuBar::Untitled1()
{
    QMenu* edit = addNamedMenu(QStringLiteral("MenuEdit"), QStringLiteral("&Edit"));
    addItem(edit, QStringLiteral("mEditUndo"), QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
    addSeparator(edit, QStringLiteral("mEditSep1"));
    addItem(edit, QStringLiteral("mEditCopy"), QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
    addItem(edit, QStringLiteral("mEditPaste"), QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
    addSeparator(edit, QStringLiteral("mEditSep2"));
    addItem(edit, QStringLiteral("mEditReset"), QStringLiteral("Reset Calculator"));
}

void MainMenuBar::Untitled2()
{
    QMenu* view = addNamedMenu(QStringLiteral("MenuView"), QStringLiteral("&View"));
    addItem(view, QStringLiteral("mViewTape"), QStringLiteral("Paper Tape"), QStringLiteral("Ctrl+T"));
    addSeparator(view, QStringLiteral("mViewSep1"));
    addItem(view, QStringLiteral("mViewMem"), QStringLiteral("Memory Content"), QStringLiteral("Ctrl+M"));
    addSeparator(view, QStringLiteral("mViewSep2"));
    addItem(view, QStringLiteral("mViewSmall"), QStringLiteral("Minimum Size"), QStringLiteral("Ctrl+1"));
    addItem(view, QStringLiteral("mViewMedium"), QStringLiteral("Medium Size"), QStringLiteral("Ctrl+2"));
    addItem(view, QStringLiteral("mViewLarge"), QStringLiteral("Large Size"), QStringLiteral("Ctrl+3"));
    addItem(view, QStringLiteral("mViewFull"), QStringLiteral("Maximum Size"));
    addSeparator(view, QStringLiteral("mViewSep3"));
    // The single shortcut given here is replaced by the pair set at the end of this method.
    addItem(view, QStringLiteral("mViewPlus5"), QStringLiteral("Increase Size"), QStringLiteral("Ctrl++"));
    addItem(view, QStringLiteral("mViewMinus5"), QStringLiteral("Decrease Size"), QStringLiteral("Ctrl+-"));
    for (const char* name : {"mViewTape", "mViewMem", "mViewSmall", "mViewMedium", "mViewLarge"})
        item(QString::fromLatin1(name))->setCheckable(true);
    // Ctrl++ is Shift+= on most keyboards; Ctrl+= grows the face as well.
    item(QStringLiteral("mViewPlus5"))
        ->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
}

// Menu and title action carry the same name: item() compares action names, and menu() goes from
// the title it finds to the menu behind it. The bar is the menu's parent and deletes it.
QMenu* MainMenuBar::addNamedMenu(const QString& name, const QString& caption)
{
    auto* menu = new QMenu(caption, this);
    menu->setObjectName(name);
    QAction* title = addMenu(menu);
    title->setObjectName(name);
    return menu;
}

void MainMenuBar::addItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut));
}

// A separator is an action too, so its name lets item() find it like an entry.
void MainMenuBar::addSeparator(QMenu* menu, const QString& name)
{
    menu->addSeparator()->setObjectName(name);
}

// Compares exactly, case included, and returns the first match, testing a title before its
// entries. "mEditCopy" passes the File title and its eight actions, then the Edit title, and is
// found among Edit's entries. Only one level of menu is searched.
QAction* MainMenuBar::item(const QString& name) const
{
    for (QAction* title : actions()) {
        if (title->objectName() == name)
            return title;
        if (QMenu* sub = title->menu())
            for (QAction* action : sub->actions())
                if (action->objectName() == name)
                    return action;
    }
    return nullptr;
}

// Also null for an entry that opens no menu, such as "mFileLoad".
QMenu* MainMenuBar::menu(const QString& name) const
{
    QAction* title = item(name);
    return title ? title->menu() : nullptr;
}

void MainMenuBar::setMenusVisible(bool visible)
{
    // The result of item() is used unchecked, so these names must match those given to
    // addNamedMenu.
    for (const char* name : {"MenuFile", "MenuEdit", "MenuView"})
        item(QString::fromLatin1(name))->setVisible(visible);
}

// The one menu bar: File, Edit, View, each item found by its name (objectName).
#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

class MainMenuBar final : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(QWidget* parent = nullptr);

    // The menu or item of that name, anywhere in the bar; null when there is none.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;

    // Hides or shows the three menu titles; the bar itself stays.
    void setMenusVisible(bool visible);

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    QMenu* addNamedMenu(const QString& name, const QString& caption);
    void addItem(QMenu* menu, const QString& name, const QString& caption, const QString& shortcut = {});
    void addSeparator(QMenu* menu, const QString& name);
};

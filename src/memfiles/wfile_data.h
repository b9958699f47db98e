// The export dialog: which groups of the calculator memory go into the memory file.
#pragma once

#include <QDialog>

#include "gui/memory_groups.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class WFileData : public QDialog {
    Q_OBJECT
public:
    explicit WFileData(QWidget* parent = nullptr);
    // Shows the one dialog (made when none is open) with these groups ticked.
    static WFileData* openFor(const MemoryGroups& groups);
    // The open dialog, or null; a closed dialog is gone.
    static WFileData* instance();

    MemoryGroups groups() const;
    void setGroups(const MemoryGroups& groups);

    // Exports the ticked groups and closes; with none ticked it asks for one.
    void buOk_Action();
    void buCancel_Action();

    // In the order they are made (the later above the earlier).
    QCheckBox* const cbRegs;
    QCheckBox* const cbPrgm;
    QCheckBox* const cbStk;
    QCheckBox* const cbFin;
    QCheckBox* const cbPref;
    QLabel* const lblTitle;
    QFrame* const Line4;
    QPushButton* const buOk;
    QPushButton* const buCancel;
    QFrame* const Line1;
    QFrame* const Line2;
    QFrame* const Line3;
};

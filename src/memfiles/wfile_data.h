// The export dialog: which groups of the calculator memory go into the memory file.
#pragma once

#include <QDialog>

#include "gui/memory_groups.h"

class WFileData : public QDialog {
    Q_OBJECT
public:
    explicit WFileData(QWidget* parent = nullptr);
    // Shows the one dialog (made when none is open) with these groups ticked.
    static WFileData* openFor(const MemoryGroups& groups);
};

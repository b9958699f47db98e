// The memory panel: stack, financial registers, storage registers, program.
#pragma once

#include <QWidget>

#include "engine/gui_interfaces.h"

class MemoryContainer : public QWidget, public IMemoryView {
    Q_OBJECT
public:
    explicit MemoryContainer(QWidget* parent = nullptr);
    ~MemoryContainer() override;
    // The application's memory panel, made on the first call.
    static MemoryContainer* getInstance();

    void Event_Open();
    // Writes every cell from the calculator state.
    void UpdValues();
    // Places the four lists for the panel's current size.
    void UpdLayout();

    void refresh() override { UpdValues(); }
    void repaintRows() override;
};

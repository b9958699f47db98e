// The paper-tape panel.
#pragma once

#include <QWidget>

#include "engine/gui_interfaces.h"

class TapeContainer : public QWidget, public ITape {
    Q_OBJECT
public:
    explicit TapeContainer(QWidget* parent = nullptr);
    ~TapeContainer() override;
    // The application's tape panel, made on the first call.
    static TapeContainer* getInstance();

    // Open and close events: the tape file is read at open and written at close.
    void Event_Open();
    void Event_Close();
    void UpdLayout();

    void PrintKey(const std::string& keys, const std::string& text) override;
    void repaintRows() override;
};

#include "panels/tape_container.h"

#include "engine/global_variables.h"

TapeContainer::TapeContainer(QWidget* parent) : QWidget(parent) {}

TapeContainer::~TapeContainer()
{
    if (Global_Variables::objTape == this)
        Global_Variables::objTape = &Global_Variables::detail::nullTape;
}

TapeContainer* TapeContainer::getInstance()
{
    static TapeContainer* instance = new TapeContainer;
    return instance;
}

void TapeContainer::Event_Open() {}
void TapeContainer::Event_Close() {}
void TapeContainer::UpdLayout() {}
void TapeContainer::PrintKey(const std::string&, const std::string&) {}
void TapeContainer::repaintRows() {}

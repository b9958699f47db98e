#include "panels/memory_container.h"

#include "engine/global_variables.h"

MemoryContainer::MemoryContainer(QWidget* parent) : QWidget(parent) {}

MemoryContainer::~MemoryContainer()
{
    if (Global_Variables::objMem == this)
        Global_Variables::objMem = &Global_Variables::detail::nullMem;
}

MemoryContainer* MemoryContainer::getInstance()
{
    static MemoryContainer* instance = new MemoryContainer;
    return instance;
}

void MemoryContainer::Event_Open() {}
void MemoryContainer::UpdValues() {}
void MemoryContainer::UpdLayout() {}
void MemoryContainer::repaintRows() {}

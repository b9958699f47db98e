#include "keyequiv/key_equiv_container.h"

KeyEquivContainer::KeyEquivContainer(QWidget* parent) : QWidget(parent) { resize(600, 280); }

void KeyEquivContainer::Event_Open() {}
void KeyEquivContainer::BuildCurrentEquiv() {}

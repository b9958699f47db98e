#include "face/calc_container.h"

#include "decoder/decoder.h"
#include "engine/global_variables.h"

CalcContainer::CalcContainer(QWidget* parent) : QWidget(parent) {}

CalcContainer::~CalcContainer()
{
    if (Global_Variables::objCalc == this)
        Global_Variables::objCalc = &Global_Variables::detail::nullFace;
}

CalcContainer* CalcContainer::getInstance()
{
    static CalcContainer* instance = new CalcContainer;
    return instance;
}

void CalcContainer::Event_Open() {}
void CalcContainer::UpdateLayout() {}
void CalcContainer::kbdDown(int keyIndex) { Decoder::kbdDown(keyIndex); }
void CalcContainer::kbdUp(int keyIndex) { Decoder::kbdUp(keyIndex); }
KbdKeyMaster* CalcContainer::Key(int) const { return nullptr; }
void CalcContainer::DspNumber(const std::string&) {}
void CalcContainer::UpdateDisplay() {}
void CalcContainer::startRunTimer() {}
void CalcContainer::stopRunTimer() {}
void CalcContainer::startPauseTimer() {}
void CalcContainer::stopPauseTimer() {}
void CalcContainer::setDisplayVisible(bool visible) { displayVisible_ = visible; }
bool CalcContainer::isDisplayVisible() const { return displayVisible_; }
void CalcContainer::drawKey(int, bool) {}
void CalcContainer::redrawKeyboard() {}
void CalcContainer::setDisplayColor(int, int, int) {}
void CalcContainer::repaintFrame() {}
void CalcContainer::UpdHelpTagKeyEq() {}

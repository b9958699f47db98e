/*
 * Carries out the press and release of a key. A press looks up the row for the key code and the
 * prefix pending in LastFn, then records a step, runs it, stores a new prefix or calls the row's
 * action. Work that waits for the release, such as executing the step SST shows, is flagged in
 * buUpEvent and done by kbdUp.
 */
#include "decoder/decoder.h"

#include <algorithm>
#include <string_view>

#include "decoder/key_codes.h"
#include "decoder/key_rows.h"
#include "engine/calculator.h"
#include "engine/display_line.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/gui_interfaces.h"
#include "engine/last_fn_codes.h"
#include "engine/program_exec.h"
#include "engine/program_memory.h"
#include "engine/program_text.h"
#include "engine/settings_vars.h"

namespace Decoder {

namespace {

using namespace detail;

std::string codeText(int code)
{
    if (code < 10)
        return std::string(1, static_cast<char>('0' + code));
    return {static_cast<char>('0' + code / 10), static_cast<char>('0' + code % 10)};
}

void speakName(const Row& row, const Press& press)
{
    if (!Settings_Vars::bSpeak)
        return;
    // A # in the name stands for the key: with digit 4, "Set Fix format to # decimals" is spoken
    // with a 4.
    std::string_view name = Calculator::bPrgMode && row.spokenInProgram ? row.spokenInProgram : row.spoken;
    std::string text;
    for (char c : name) {
        if (c == '#')
            text += press.codeText;
        else
            text += c;
    }
    speak(text);
}

bool endsWithRepaint(const Row& row, int code)
{
    if (!row.isLastRow())
        return false;
    // In program mode a digit or CLx ends its press without the repaint; kbdUp renews the keyboard
    // anyway.
    return !(Calculator::bPrgMode && (code <= 9 || code == 35));
}

void perform(const Row& row, const Press& press)
{
    switch (row.kind) {
    case Kind::Record:
        // The mode is tested before row.action, so a digit in program mode becomes a step and does
        // not reach enterDigit.
        if (Calculator::bPrgMode)
            Calculator::PrgCodeEntry(recordedStep(row, press));
        else if (row.action)
            row.action(press);
        else
            Calculator::runStepText(recordedStep(row, press));
        break;
    case Kind::Prefix:
        Calculator::LastFn = row.prefix;
        Calculator::lblSeq = row.annunciator;
        break;
    case Kind::Act: row.action(press); break;
    }
}

void keyUpAction()
{
    Global_Methods::PlaySound(1);
    Global_Variables::buUpEvent = false;
    const bool stepping = Calculator::LastFn == Calculator::LastFnCode::Sst;
    // Taken off before the step runs, so that the mark is not left pending for the next key.
    if (stepping)
        Calculator::LastFn.clear();
    if (Calculator::bPrgMode) {
        // Saturated: a line from a file may be the highest there is.
        if (stepping)
            Calculator::prgLine = std::min(Calculator::prgLine, Global_Variables::maxlistsize) + 1;
        Calculator::DisplayPrg();
    } else {
        if (stepping)
            Calculator::ExecuteCommand();
        Calculator::DisplayX();
    }
}

}  // namespace

void kbdDown(std::int64_t keyIndex)
{
    // Only a key table read from a settings file can name a key that does not exist.
    const int code = keyCode(keyIndex);
    if (code < 0)
        return;
    // A press during a run is used up by stopping it: no click, no drawing, and the key's own
    // function does not run.
    if (Calculator::bPrgRun) {
        Calculator::bPrgRun = false;
        return;
    }
    Global_Methods::PlaySound(0);
    Calculator::lblSeq.clear();
    if (Global_Variables::bOFF && code != 41)
        return;
    Global_Variables::objCalc->drawKey(static_cast<int>(keyIndex), true);

    const Press press{keyIndex, code, codeText(code)};
    const Row* row = findRow(code, Calculator::LastFn);
    if (row == nullptr) {
        Global_Variables::objCalc->redrawKeyboard();
        return;
    }
    // Worked out first, so it goes by the mode at the press, whatever perform does to bPrgMode.
    const bool repaint = endsWithRepaint(*row, code);
    speakName(*row, press);
    perform(*row, press);
    if (repaint)
        Global_Variables::objCalc->redrawKeyboard();
}

void kbdUp(std::int64_t keyIndex)
{
    if (keyCode(keyIndex) < 0)
        return;
    Global_Variables::objCalc->drawKey(static_cast<int>(keyIndex), false);
    if (Global_Variables::buUpEvent)
        keyUpAction();
    Global_Variables::objCalc->UpdateDisplay();
    Global_Variables::objCalc->redrawKeyboard();
    // Comes last, so the face has been renewed before the report appears.
    if (Global_Variables::bError)
        Global_Methods::ShowErrorMessage();
}

Rgb displayColor(std::int64_t brightness)
{
    // Runs from 0.5 at brightness 0 to 1 at 9, so the colour goes from 105, 115, 90 up to 210,
    // 230, 180.
    const double k = static_cast<double>(std::clamp<std::int64_t>(brightness, 0, 9)) * 0.5 / 9 + 0.5;
    return {static_cast<int>(210 * k), static_cast<int>(230 * k), static_cast<int>(180 * k)};
}

void applyBrightness(ICalcFace& face)
{
    const Rgb color = displayColor(Settings_Vars::iDspBrth);
    face.setDisplayColor(color.red, color.green, color.blue);
}

}  // namespace Decoder

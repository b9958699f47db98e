// A long random key sequence: the decoder and every handler behind it stay within
// their state, whatever the user presses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <random>

#include "core_fixture.h"
#include "decoder/decoder.h"
#include "engine/program_run.h"

namespace {

using DecoderReliability = CoreTest;

TEST_F(DecoderReliability, MillionRandomPressesKeepTheStateSound)
{
    constexpr int kPresses = 1'000'000;
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> key(0, 38);
    std::uniform_int_distribution<int> roll(0, 999);

    const int onKey = 32;
    int acting = 0;     // presses with the calculator on and no run to stop
    int recording = 0;  // of those, in program mode
    int runs = 0;
    int errorsShown = 0;
    const auto start = std::chrono::steady_clock::now();
    int press = 0;
    try {
        for (; press < kPresses; ++press) {
            const int chance = roll(random);
            std::int64_t index = key(random);
            if (chance == 0)
                index = (press % 2) ? -1 : 39;  // keys a settings file may name
            // Off, only ON acts: switch on again soon, so most presses reach a handler.
            if (Global_Variables::bOFF && chance < 200)
                index = onKey;
            if (chance == 1)
                Settings_Vars::bDelDigit = !Settings_Vars::bDelDigit;
            if (chance == 2)
                Settings_Vars::bOnKeyQuit = !Settings_Vars::bOnKeyQuit;
            if (chance < 40 && Calculator::bPrgRun)
                ProgramRun::RSTimer_Action();

            const bool running = Calculator::bPrgRun;
            if (!Global_Variables::bOFF && !running) {
                ++acting;
                recording += Calculator::bPrgMode ? 1 : 0;
            }
            Decoder::kbdDown(index);
            Decoder::kbdUp(index);
            runs += !running && Calculator::bPrgRun ? 1 : 0;

            if (!Calculator::PrgLst[0].empty())
                FAIL() << "a step went into line 0 at press " << press;
            if (Settings_Vars::nDecs < 0 || Settings_Vars::nDecs > 9 || Settings_Vars::nDigits < 10 ||
                Settings_Vars::nDigits > 16)
                FAIL() << "nDecs " << Settings_Vars::nDecs << " nDigits " << Settings_Vars::nDigits
                       << " at press " << press;
            if (press % 4096 == 0) {  // the fakes record every call
                errorsShown += static_cast<int>(dialogs.errors.size());
                face = {};
                sound = {};
                speech = {};
                dialogs = {};
                app = {};
                tape = {};
            }
        }
    } catch (const std::exception& error) {
        FAIL() << "exception at press " << press << ": " << error.what();
    } catch (...) {
        FAIL() << "exception at press " << press;
    }
    EXPECT_EQ(press, kPresses);
    // The sequence reached the handlers in both modes, started runs and met errors.
    EXPECT_GT(acting, kPresses / 2);
    EXPECT_GT(recording, kPresses / 20);
    EXPECT_GT(runs, 100);
    EXPECT_GT(errorsShown, 100);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("seconds", std::to_string(seconds));
    RecordProperty("acting", acting);
    RecordProperty("recording", recording);
    RecordProperty("runs", runs);
    RecordProperty("errors", errorsShown);
}

}  // namespace

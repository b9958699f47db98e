// The base of every GUI fixture: the core fixture's fresh calculator and recording
// fakes, with the GUI's own process state put back before each test and again after
// it (the fixtures' hosts and choosers go with the test).
#pragma once

#include "core/core_fixture.h"
#include "shell/gui_state.h"

class GuiTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        GuiState::resetProcessState();
    }

    void TearDown() override
    {
        GuiState::resetProcessState();
        CoreTest::TearDown();
    }
};

// The five groups of the calculator memory that a memory file can carry.
#pragma once

struct MemoryGroups {
    bool stk = false;   // stack with LSTx
    bool fin = false;   // financial registers and modes
    bool regs = false;  // storage registers with their repeat counts
    bool prgm = false;  // program lines
    bool pref = false;  // five settings
    bool operator==(const MemoryGroups&) const = default;
};

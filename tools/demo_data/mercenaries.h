#pragma once
// The demo's mercenary system: pools of neighbouring provinces (and a few
// without regions), mercenary units of their own, and mercenaries offered in
// their home pool and its neighbours, a few of them almost everywhere.
//
// It is built with the program's own model and written through the very
// table contents the program exports, so the program loads it back as it was
// made.

#include <string>
#include <vector>

#include "world.h"

struct DemoMercenaries {
    // The mercenary units, for table `unitnames` (EDU numbers after the
    // world's own units).
    std::vector<DemoUnitType> types;
    // Statements that create and fill `mercenaries` and `Pools`.
    std::string tables;
};

// False, with the reason, when the tables cannot hold what was made.
bool MakeMercenaries(const DemoWorld& world, DemoMercenaries& out, std::string& error);

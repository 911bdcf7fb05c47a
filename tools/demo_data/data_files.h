#pragma once
// The demo world in both forms Levyscope reads: the four local data files
// (written through the program's own save functions) and an SQL script that
// creates and fills the same tables.

#include <string>

#include "world.h"

// Writes Data/province.pd, Data/factions.fd, Data/gov.gd and Data/unit.ud
// into the folder (Data/ must exist).
bool WriteLocalFiles(const DemoWorld& world, const std::string& folder, std::string& error);

// The SQL script as ISO-8859-1 bytes: the same data, the unit names, the
// mercenary system (mercenaries.h) and its data version 1.
bool SqlScript(const DemoWorld& world, std::string& sql, std::string& error);

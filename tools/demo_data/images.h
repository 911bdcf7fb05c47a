#pragma once
// The demo's pictures: the shown map, the data map at half size with every
// province in its identifying colour, the label overlay, the about picture
// and a few unit cards.

#include <string>

#include "world.h"

// Writes showmap.png, datamap.png, maptext.png, about.bmp and UnitCards/
// (which must exist) into the folder; false with the reason on failure.
bool WriteImages(const DemoWorld& world, const std::string& folder, std::string& error);

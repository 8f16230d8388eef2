// Contact sheets for reviewing art: many sprites on one PNG, each labelled.
#pragma once

#include <string>
#include <vector>

namespace art {

// True when name matches pattern; '*' matches any run of characters (including '/'), '?' one.
bool globMatch(const std::string& pattern, const std::string& name);

// Draws the manifest's sprites whose names match any pattern, in name order, each scaled into a
// cell on a checkerboard (so cut-outs show) with its name underneath. Throws if nothing matches.
void writeSheet(const std::string& outPng, const std::string& manifestPath, const std::vector<std::string>& patterns,
                int cellPx = 220, int columns = 0);

// The truck review sheet: every truck of the catalogue, picture A and B side by side, dressed with
// a wheel set and an antenna at its mount point, so that wheel wells and mounts can be checked by eye.
// FIRST/COUNT pick a stretch of the catalogue (count < 0: to the end).
void writeTruckSheet(const std::string& outPng, const std::string& manifestPath, const std::string& carsPath, int first = 0,
                     int count = -1);

} // namespace art

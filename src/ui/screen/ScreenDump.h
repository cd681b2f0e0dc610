#pragma once

#include <ostream>

// Writes what a player would see: the navigation stack, then for each canvas layer the screens
// open on it in draw order with each screen's widget tree. Writes "no screen manager" when the
// scene has none.
void DumpOpenScreens(std::ostream& out);

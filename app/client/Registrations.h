#pragma once

#include <iosfwd>

// `client --registrations`: builds the game facade and prints every registration in order, one
// line each (kind, position, registration name, class, built or placeholder), then the classes
// that are still placeholders, then a last line with the counts. Returns the exit status.
int RunRegistrations(std::ostream& out);

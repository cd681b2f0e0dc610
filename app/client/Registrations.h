#pragma once

#include <iosfwd>

// `client --registrations`: builds the game facade and prints every registration in order, one
// line each (kind, position, registration name, class, built or placeholder), then the classes
// that are still placeholders, then a last line with the counts. Returns the exit status; a facade
// that cannot be built is reported on err.
int RunRegistrations(std::ostream& out, std::ostream& err);

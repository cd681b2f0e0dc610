#pragma once

#include <iosfwd>

class GameFacade;

// `client --registrations`: builds the game facade and prints every registration in order, one
// line each (kind, position, registration name, class, built or placeholder), then the classes
// that are still placeholders, then a last line with the counts. Returns the exit status; a facade
// that cannot be built is reported on err.
int RunRegistrations(std::ostream& out, std::ostream& err);

// Fills the class catalog (once) and builds the game facade. Returns nullptr, with the reason on
// err, when the facade cannot be built.
const GameFacade* BuildClientFacade(std::ostream& err);

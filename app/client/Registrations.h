#pragma once

#include <iosfwd>

class GameFacade;

// `client --registrations`: builds the game facade and prints a header line, a line with the
// counts, then every registration in order, one line each (kind, position, registration name,
// class, built or placeholder), then the classes that are still placeholders. With builtOnly
// (`--built`) the rows are only those of built classes and the placeholder list is left out; the
// counts stay those of the whole facade. Returns the exit status; a facade that cannot be built is
// reported on err.
int RunRegistrations(std::ostream& out, std::ostream& err, bool builtOnly = false);

// Fills the class catalog (once), checks it against the registration table and builds the game
// facade. Returns nullptr, with every wrong row or the reason on err, when the facade cannot be
// built.
const GameFacade* BuildClientFacade(std::ostream& err);

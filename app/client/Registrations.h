#pragma once

#include <iosfwd>

class GameFacade;

// `client --registrations`: builds the game facade and prints a header line, a line with the
// counts, then every registration in order, one line each (kind, position, registration name,
// class, "built", and "ignored (name taken)" for a name registered before). Returns the exit
// status; a row whose class the catalog lacks, or any other reason the facade fails, is reported
// on err and lists nothing.
int RunRegistrations(std::ostream& out, std::ostream& err);

// Fills the class catalog (once), checks it against the registration table and builds the game
// facade. Returns nullptr, with every wrong row or the reason on err, when the facade cannot be
// built.
const GameFacade* BuildClientFacade(std::ostream& err);

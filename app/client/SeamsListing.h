#pragma once

#include <iosfwd>

// `client --seams`: lets every subsystem register (which fills the seams it provides) and the asset
// manager fill the entries it fills when it starts, then prints a header line, a line with the
// counts, every seam entry (owner, entry, provider, filled or empty), the provider table (name,
// folder, built or not built, what it is), and last every entry that is empty, each with the reason:
// its provider is not built, or "gap" when it is. Returns the exit status; a facade that cannot be
// built is reported on err.
int RunSeams(std::ostream& out, std::ostream& err);

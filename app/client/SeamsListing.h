#pragma once

#include <iosfwd>

// `client --seams`: lets every subsystem register (which fills the seams it provides) and the asset
// manager fill the entries it fills when it starts, then lists the seams as WriteSeamsListing does.
// Returns the exit status; a facade that cannot be built is reported on err.
int RunSeams(std::ostream& out, std::ostream& err);

// The seam entries as they stand: a header line, a line with the counts, every entry (owner,
// entry, provider, filled with the place that filled it, or empty), the provider table (name,
// folder, what it is), and last every entry that is empty. Every provider fills what it answers,
// so an empty entry is an error: each is also named on err, and the status is then 1.
int WriteSeamsListing(std::ostream& out, std::ostream& err);

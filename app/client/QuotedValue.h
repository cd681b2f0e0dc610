#pragma once

#include <string>

// A value the command line or a script could not use, as its error message quotes it: in single
// quotes, line breaks and other control bytes written out as escapes, and a long value cut at a
// whole character with "…" so that one pasted file does not fill the terminal.
std::string QuotedValue(const std::string& value);

#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace host {

// How a line goes out to standard error or a log: whatever bytes a server or a player put in it,
// it shows them and never lets them act on the terminal, and it goes out whole, so that a line of
// another process writing to the same terminal never lands inside it.
class ConsoleLine {
public:
    // The text with each control byte written out: NUL as "\0", the others of C0, DEL and the
    // bytes of an ill-formed sequence as "\x1b", C1 characters as "\u009b". The tab stays, and so do
    // line breaks when `keepLineBreaks` (a stack trace, a log file's lines); otherwise they read
    // "\n" and "\r", and the text stays one line.
    static std::string Escaped(std::string_view text, bool keepLineBreaks = false);
    // prefix + Escaped(text) + a line break, handed to `out` in one write.
    static void Write(std::ostream& out, std::string_view prefix, std::string_view text);
    // The same line on standard error, in one system call (a terminal shared with another
    // process then never shows half of it).
    static void WriteToStandardError(std::string_view prefix, std::string_view text);
};

}  // namespace host

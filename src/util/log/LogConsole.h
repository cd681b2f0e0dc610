#pragma once

#include <ostream>

// The executable's --log: opens both log gates and copies every line of the host's log to a stream
// (standard error by default), one line per message, "<kind>: <message>", then the stack trace when
// there is one.
class LogConsole {
public:
    // Opening twice keeps one copy. The stream must outlive the console.
    static void Open(std::ostream& out);
    static void Open();
    // Closes the gates again and stops copying.
    static void Close();
    static bool IsOpen();
};

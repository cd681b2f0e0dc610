#pragma once

#include <iosfwd>

// What the end of a run knows of the game server, read before the run closes its connection.
struct RunEnd {
    // The server went away and was not back when the run ended.
    bool serverLost = false;
    // The server said the account logged in elsewhere and put this client off.
    bool pushedOut = false;
};

// The exit statuses of such runs (the usage's list names them).
inline constexpr int kStatusServerLost = 3;
inline constexpr int kStatusPushedOut = 4;

RunEnd RunEndNow();
// Says on `err` why the run did not play on to its end, once; the status it gives (0 when it
// played on).
int TellRunEnd(const RunEnd& end, std::ostream& err);

#pragma once

#include <cstddef>
#include <functional>

namespace host {

// The host's log (Log.h) counts repeats: the same message (kind, text and stack trace) written
// more than kDeliveredPerWindow times within kRepeatWindow seconds of its first writing is
// counted past those instead of delivered. Once that window is over, the next Write or Pump
// delivers it once more with the count ("… (repeated 41 more times)"), so that a message storm or
// a table missing at every frame writes at most a hundred and one lines of it a second instead of
// millions. Beyond kMostCounted distinct messages in a window, further ones are delivered without
// counting.
struct LogRepeats {
    static constexpr double kRepeatWindow = 1.0;
    // A message repeated now and then (a refusal per bad row, a retry, one line per case of a
    // table) is still told each time.
    static constexpr std::size_t kDeliveredPerWindow = 100;
    static constexpr std::size_t kMostCounted = 512;

    // The seconds the windows are measured in (a test's manual clock); the steady clock by default.
    // Log::ResetForTests drops it, and the windows open.
    static void SetClockForTests(std::function<double()> now);
};

}  // namespace host

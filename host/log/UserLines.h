#pragma once

#include <functional>
#include <string>

namespace host {

// The few lines a user must see whatever the log settings (a connection refused or lost and why,
// a dialog put in front of them). They go to one sink: the executable prints them on standard
// error, a test captures them; with no sink they are dropped. Any thread may write; the sink
// runs on the writer's thread, one line at a time. Live Secrets are masked in each line first.
class UserLines {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void Say(const std::string& line);
    // Replaces the sink and returns the one it replaced.
    static Sink SetSink(Sink sink);
    // Drops the sink (tests).
    static void ResetForTests() { SetSink(nullptr); }
};

}  // namespace host

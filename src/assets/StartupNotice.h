#pragma once

#include <functional>
#include <string>

// What the player must be told on the start-up road even without a log: each progress tip with
// its percentage and each file fetched with its outcome. One call, so that the executable decides
// where such lines go.
class StartupNotice {
public:
    using Sink = std::function<void(const std::string&)>;

    // Writes one line (standard error unless a sink is set).
    static void Say(const std::string& text);
    // Replaces where the lines go; an empty sink means standard error again.
    static void SetSink(Sink sink);
};

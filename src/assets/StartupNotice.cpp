/*
 * Sends each line to the installed sink or, while that is empty, to standard error, flushed at
 * once.
 */
#include "assets/StartupNotice.h"

#include <iostream>

namespace {
StartupNotice::Sink& TheSink() {
    static auto* sink = new StartupNotice::Sink;  // never destroyed: lines may come from destructors
    return *sink;
}
}  // namespace

void StartupNotice::Say(const std::string& text) {
    if (const Sink& sink = TheSink()) {
        sink(text);
        return;
    }
    std::cerr << text << std::endl;
}

void StartupNotice::SetSink(Sink sink) { TheSink() = std::move(sink); }

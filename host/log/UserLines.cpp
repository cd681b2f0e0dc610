#include "host/log/UserLines.h"

#include "host/log/Secret.h"

#include <mutex>
#include <utility>

namespace host {

namespace {

struct State {
    std::mutex mutex;
    UserLines::Sink sink;
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

void UserLines::Say(const std::string& line) {
    const std::string masked = Secret::MaskLive(line);
    // Held while the sink runs, so that lines from two threads never interleave.
    std::lock_guard lock(state().mutex);
    if (state().sink) state().sink(masked);
}

UserLines::Sink UserLines::SetSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    return std::exchange(state().sink, std::move(sink));
}

}  // namespace host

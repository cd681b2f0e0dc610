/*
 * Keeps every analytics call in one process-wide record and hands it to the registered sinks
 * before Send returns. The same state holds the record, the sinks and the logging switch, with no
 * lock around any of it.
 */
#include "host/analytics/Analytics.h"

#include <map>

#include "host/log/Log.h"

namespace host {

namespace {

struct State {
    std::vector<Analytics::Call> sent;
    std::map<int, Analytics::Sink> sinks;
    // Starts at 1 and is not rewound by ResetForTests, so an id from before a reset cannot remove
    // a sink added after it.
    int nextId = 1;
    bool logging = false;
};

State& TheState() {
    static State* state = new State;  // never destroyed: reports may come from destructors
    return *state;
}

}  // namespace

void Analytics::Send(std::string name, Fields fields) {
    State& state = TheState();
    state.sent.push_back(Call{std::move(name), std::move(fields)});
    const Call& call = state.sent.back();
    if (state.logging) {
        std::string line = "analytics: " + call.name;
        for (const auto& [key, value] : call.fields) line += " " + key + "=" + value;
        Log::Info(line);
    }
    // Iterates a copy so that a sink may add or remove sinks while it runs; one removed midway
    // still gets this call, one added waits for the next.
    for (const auto& [id, sink] : std::map<int, Sink>(state.sinks)) sink(call);
}

std::string Analytics::DeviceId() { return "headless-device"; }

int Analytics::AddSink(Sink sink) {
    State& state = TheState();
    state.sinks.emplace(state.nextId, std::move(sink));
    return state.nextId++;
}

void Analytics::RemoveSink(int id) { TheState().sinks.erase(id); }

void Analytics::SetLogging(bool on) { TheState().logging = on; }

const std::vector<Analytics::Call>& Analytics::Sent() { return TheState().sent; }

void Analytics::ResetForTests() {
    State& state = TheState();
    state.sent.clear();
    state.sinks.clear();
    state.logging = false;
}

}  // namespace host

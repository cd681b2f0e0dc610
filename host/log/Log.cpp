#include "host/log/Log.h"

#include "host/log/Secret.h"

#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace host {

namespace {

struct Entry {
    LogType type;
    std::string message;
    std::string stackTrace;
};

struct State {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Handler>> handlers;
    int nextId = 1;
    std::optional<std::thread::id> mainThread;
    std::vector<Entry> queued;
};

State& state() {
    static State instance;
    return instance;
}

void Deliver(const Entry& entry) {
    std::vector<std::pair<int, Log::Handler>> handlers;
    {
        std::lock_guard lock(state().mutex);
        handlers = state().handlers;
    }
    for (const auto& [id, handler] : handlers) handler(entry.message, entry.stackTrace, entry.type);
}

}  // namespace

int Log::Subscribe(Handler handler) {
    std::lock_guard lock(state().mutex);
    const int id = state().nextId++;
    state().handlers.emplace_back(id, std::move(handler));
    return id;
}

void Log::Unsubscribe(int id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().handlers, [id](const auto& entry) { return entry.first == id; });
}

void Log::Write(LogType type, const std::string& message, const std::string& stackTrace) {
    // Masked before anyone sees or queues the line.
    Entry entry{type, Secret::MaskLive(message), Secret::MaskLive(stackTrace)};
    {
        std::lock_guard lock(state().mutex);
        if (state().mainThread && *state().mainThread != std::this_thread::get_id()) {
            state().queued.push_back(std::move(entry));
            return;
        }
    }
    Deliver(entry);
}

void Log::BindMainThread() {
    std::lock_guard lock(state().mutex);
    state().mainThread = std::this_thread::get_id();
}

void Log::Pump() {
    std::vector<Entry> queued;
    {
        std::lock_guard lock(state().mutex);
        queued.swap(state().queued);
    }
    for (const Entry& entry : queued) Deliver(entry);
}

std::string_view Log::TypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Log::ResetForTests() {
    std::lock_guard lock(state().mutex);
    state().handlers.clear();
    state().queued.clear();
    state().mainThread.reset();
}

}  // namespace host

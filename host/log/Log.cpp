/*
 * Masks, counts and hands out log messages, with one mutex-guarded state shared by writers, the
 * pump and the repeat counter. Write masks the text, closes windows that are over, then delivers,
 * queues or merely counts the message. Pump empties the queue on the main thread and also closes
 * windows. Handlers run with the mutex released, so they may call back into the log.
 */
#include "host/log/Log.h"

#include "host/log/LogRepeats.h"
#include "host/log/Secret.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

namespace {

struct Entry {
    LogType type;
    std::string message;
    std::string stackTrace;
};

// A message's window: when it opened, how often the message was delivered in it and the repeats
// counted past those.
struct Repeats {
    double since = 0;
    std::size_t delivered = 1;
    std::size_t more = 0;
    Entry entry;
};

// The mutex guards every other field.
struct State {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Handler>> handlers;
    int nextId = 1;
    std::optional<std::thread::id> mainThread;
    std::vector<Entry> queued;
    std::unordered_map<std::string, Repeats> repeats;
    // When the earliest window open is over; nothing to close before.
    double nextClose = 0;
    std::function<double()> clock;
};

State& state() {
    static State instance;
    return instance;
}

// Must be called without the mutex, which it takes itself to copy the handlers. A handler
// unsubscribed during a delivery may still get that message from the copy.
void Deliver(const Entry& entry) {
    std::vector<std::pair<int, Log::Handler>> handlers;
    {
        std::lock_guard lock(state().mutex);
        handlers = state().handlers;
    }
    for (const auto& [id, handler] : handlers) handler(entry.message, entry.stackTrace, entry.type);
}

// Called with the mutex held, so a test clock must not call into the log.
double Now(const State& s) {
    if (s.clock) return s.clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The NUL separators keep message "ab" with trace "c" apart from message "a" with trace "bc".
std::string KeyOf(const Entry& entry) {
    std::string key(Log::TypeName(entry.type));
    key += '\0';
    key += entry.message;
    key += '\0';
    key += entry.stackTrace;
    return key;
}

// Ends the windows that are over (mutex held): each with repeats gives its message once more with
// the count, into `out`.
void CloseWindows(State& s, double now, std::vector<Entry>& out) {
    // Spares most writes the scan. With windows opened at 10.0 and 10.4, nextClose is 11.0; the
    // scan at 11.0 ends the first and moves it to 11.4.
    if (s.repeats.empty() || now < s.nextClose) return;
    std::optional<double> earliest;
    for (auto it = s.repeats.begin(); it != s.repeats.end();) {
        if (now - it->second.since < LogRepeats::kRepeatWindow) {
            if (!earliest || it->second.since < *earliest) earliest = it->second.since;
            ++it;
            continue;
        }
        // Of 141 equal writes in one window, 100 were delivered and 41 counted here, giving
        // "(repeated 41 more times)". Summaries of windows closed together come in no fixed order.
        if (it->second.more > 0) {
            Entry summary = it->second.entry;
            summary.message += " (repeated " + std::to_string(it->second.more) + " more times)";
            out.push_back(std::move(summary));
        }
        it = s.repeats.erase(it);
    }
    // With no window left the old value stays, which is harmless: the empty check above comes
    // first, and Write sets it anew with the next window.
    if (earliest) s.nextClose = *earliest + LogRepeats::kRepeatWindow;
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
    std::vector<Entry> out;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        const double now = Now(s);
        // Before the lookup, so that a message whose own window is over gives its summary first
        // and then opens a new window.
        CloseWindows(s, now, out);
        std::string key = KeyOf(entry);
        if (const auto found = s.repeats.find(key); found != s.repeats.end()) {
            if (found->second.delivered < LogRepeats::kDeliveredPerWindow) {
                ++found->second.delivered;
                out.push_back(std::move(entry));
            } else {
                ++found->second.more;
            }
        } else {
            if (s.repeats.size() < LogRepeats::kMostCounted) {
                if (s.repeats.empty()) s.nextClose = now + LogRepeats::kRepeatWindow;
                // The entry is copied, not moved, because it is still delivered below; the copy
                // later serves as the summary's text.
                s.repeats.emplace(std::move(key), Repeats{now, 1, 0, entry});
            }
            out.push_back(std::move(entry));
        }
        // Queued under the same lock as the counting, so a summary stays ahead of the message that
        // triggered it.
        if (s.mainThread && *s.mainThread != std::this_thread::get_id()) {
            for (Entry& waiting : out) s.queued.push_back(std::move(waiting));
            return;
        }
    }
    for (const Entry& delivered : out) Deliver(delivered);
}

void Log::BindMainThread() {
    std::lock_guard lock(state().mutex);
    state().mainThread = std::this_thread::get_id();
}

// The swap takes what is waiting now; messages other threads write during delivery wait for the
// next call. Closing windows here lets a summary out even when nothing more is written.
void Log::Pump() {
    std::vector<Entry> queued;
    {
        State& s = state();
        std::lock_guard lock(s.mutex);
        queued.swap(s.queued);
        CloseWindows(s, Now(s), queued);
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

// nextId keeps counting, so an id from before the reset never matches a later subscriber.
void Log::ResetForTests() {
    std::lock_guard lock(state().mutex);
    state().handlers.clear();
    state().queued.clear();
    state().mainThread.reset();
    state().repeats.clear();
    state().nextClose = 0;
    state().clock = nullptr;
}

// Windows already open keep start times from the previous clock, so set it before the first write.
void LogRepeats::SetClockForTests(std::function<double()> now) {
    std::lock_guard lock(state().mutex);
    state().clock = std::move(now);
}

}  // namespace host

#include "host/android/AndroidBridge.h"

#include <charconv>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "host/log/Log.h"

namespace host {

namespace {

struct Message {
    std::string object;
    std::string method;
    std::string text;
};

struct State {
    std::vector<AndroidBridge::Call> calls;
    std::map<std::string, AndroidBridge::Answer> answers;
    std::map<std::string, AndroidBridge::Receiver> receivers;
    std::mutex queueMutex;  // the queue alone is reached from other threads
    std::deque<Message> queue;
};

State& TheState() {
    static auto* state = new State;  // never destroyed
    return *state;
}

std::string Target(const std::string& object) { return object.empty() ? std::string("activity") : object; }

// Records the call and runs the scripted answer; none (the failure logged) when there is no answer
// or it failed.
std::optional<std::string> Invoke(std::string object, std::string method, std::vector<std::string> arguments,
                                  bool needsAnswer) {
    State& state = TheState();
    const std::string where = Target(object) + "." + method;
    Log::Info("android: " + where);
    state.calls.push_back(AndroidBridge::Call{std::move(object), method, arguments});
    auto it = state.answers.find(method);
    if (it == state.answers.end()) {
        if (needsAnswer) Log::Error("android: " + where + " failed: no such method");
        return std::nullopt;
    }
    // A copy: the answer may replace itself.
    AndroidBridge::Answer answer = it->second;
    try {
        return answer(arguments);
    } catch (const std::exception& error) {
        Log::Error("android: " + where + " failed: " + error.what());
    } catch (...) {
        Log::Error("android: " + where + " failed");
    }
    return std::nullopt;
}

}  // namespace

void AndroidBridge::CallMethod(std::string object, std::string method, std::vector<std::string> arguments) {
    Invoke(std::move(object), std::move(method), std::move(arguments), false);
}

std::string AndroidBridge::QueryString(const std::string& method, std::string fallback,
                                       std::vector<std::string> arguments) {
    std::optional<std::string> answer = Invoke({}, method, std::move(arguments), true);
    return answer ? std::move(*answer) : std::move(fallback);
}

int AndroidBridge::QueryInt(const std::string& method, int fallback, std::vector<std::string> arguments) {
    std::optional<std::string> answer = Invoke({}, method, std::move(arguments), true);
    if (!answer) return fallback;
    int value = 0;
    const char* end = answer->data() + answer->size();
    const auto [stop, error] = std::from_chars(answer->data(), end, value);
    if (error != std::errc() || stop != end) {
        Log::Error("android: activity." + method + " failed: \"" + *answer + "\" is not a whole number");
        return fallback;
    }
    return value;
}

bool AndroidBridge::QueryBool(const std::string& method, bool fallback, std::vector<std::string> arguments) {
    std::optional<std::string> answer = Invoke({}, method, std::move(arguments), true);
    if (!answer) return fallback;
    if (*answer == "true" || *answer == "1") return true;
    if (*answer == "false" || *answer == "0") return false;
    Log::Error("android: activity." + method + " failed: \"" + *answer + "\" is not true or false");
    return fallback;
}

const std::vector<AndroidBridge::Call>& AndroidBridge::Calls() { return TheState().calls; }

void AndroidBridge::SetAnswer(const std::string& method, Answer answer) {
    TheState().answers.insert_or_assign(method, std::move(answer));
}

void AndroidBridge::ClearAnswer(const std::string& method) { TheState().answers.erase(method); }

void AndroidBridge::SetReceiver(const std::string& object, Receiver receiver) {
    TheState().receivers.insert_or_assign(object, std::move(receiver));
}

void AndroidBridge::RemoveReceiver(const std::string& object) { TheState().receivers.erase(object); }

void AndroidBridge::SendMessage(std::string object, std::string method, std::string text) {
    State& state = TheState();
    std::lock_guard lock(state.queueMutex);
    state.queue.push_back(Message{std::move(object), std::move(method), std::move(text)});
}

std::size_t AndroidBridge::DeliverMessages() {
    State& state = TheState();
    std::deque<Message> batch;
    {
        std::lock_guard lock(state.queueMutex);
        batch.swap(state.queue);
    }
    std::size_t delivered = 0;
    for (const Message& message : batch) {
        auto it = state.receivers.find(message.object);
        if (it == state.receivers.end()) {
            Log::Warning("android: no receiver " + message.object + " for " + message.method + "; dropped");
            continue;
        }
        Receiver receiver = it->second;  // a receiver may remove or replace itself
        try {
            receiver(message.method, message.text);
            ++delivered;
        } catch (const std::exception& error) {
            Log::Error("android: " + message.object + "." + message.method + " failed: " + error.what());
        } catch (...) {
            Log::Error("android: " + message.object + "." + message.method + " failed");
        }
    }
    return delivered;
}

std::size_t AndroidBridge::PendingMessages() {
    State& state = TheState();
    std::lock_guard lock(state.queueMutex);
    return state.queue.size();
}

void AndroidBridge::ResetForTests() {
    State& state = TheState();
    state.calls.clear();
    state.answers.clear();
    state.receivers.clear();
    std::lock_guard lock(state.queueMutex);
    state.queue.clear();
}

}  // namespace host

/*
 * Plays the Android side of the application inside the process. Outgoing calls and queries meet in
 * Invoke, which records the call, runs the scripted answer stored under the method name and turns
 * a throw into an empty result; the typed queries then parse the text or fall back. A scripted
 * answer may also queue messages, which stay in the queue until DeliverMessages passes them to the
 * receivers. Script files are parsed into the same answers that SetScript installs. All of this
 * shares one State, of which the mutex guards the queue alone.
 */
#include "host/android/AndroidBridge.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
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
    // Deliveries still to sit out; the message is handed over by the first delivery that finds 0
    // here.
    int frames = 0;
};

// A scripted answer without a value, called as a query.
struct NoValue {};

// Answers see text only, while the recorded call keeps the original type: the int 7 reaches an
// answer as "7".
std::string TextOf(const AndroidBridge::Argument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    return std::to_string(std::get<int>(argument));
}

// Keeps empty fields, so the field count is separators plus one: a line ending in a tab yields an
// empty last part, which is how a script writes a message or a value with empty text.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(line.substr(start));
            return parts;
        }
        parts.push_back(line.substr(start, at - start));
        start = at + 1;
    }
}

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
std::optional<std::string> Invoke(std::string object, std::string method,
                                  std::vector<AndroidBridge::Argument> typed, bool needsAnswer) {
    State& state = TheState();
    // Built before the record below moves the object name away; the failure messages still need
    // it.
    const std::string where = Target(object) + "." + method;
    Log::Info("android: " + where);
    std::vector<std::string> arguments;
    arguments.reserve(typed.size());
    for (const auto& argument : typed) arguments.push_back(TextOf(argument));
    // Recorded before the answer is looked up, so calls that fail or have no answer show up in
    // Calls() too. The method is copied, not moved, because the lookup below uses it.
    state.calls.push_back(AndroidBridge::Call{std::move(object), method, std::move(typed)});
    // The key is the method alone: calls of the same method on two objects share one answer, and
    // one position in its table.
    auto it = state.answers.find(method);
    if (it == state.answers.end()) {
        if (needsAnswer) Log::Error("android: " + where + " failed: no such method");
        return std::nullopt;
    }
    // A copy: the answer may replace itself.
    AndroidBridge::Answer answer = it->second;
    try {
        return answer(arguments);
    } catch (const NoValue&) {
        // Having no value matters only to a query; for CallMethod it is a normal outcome and stays
        // silent. The failures below are logged for both.
        if (needsAnswer) Log::Error("android: " + where + " failed: no value");
    } catch (const std::exception& error) {
        Log::Error("android: " + where + " failed: " + error.what());
    } catch (...) {
        Log::Error("android: " + where + " failed");
    }
    return std::nullopt;
}

}  // namespace

std::string AndroidBridge::Call::Text(std::size_t index) const {
    return index < arguments.size() ? TextOf(arguments[index]) : std::string();
}

void AndroidBridge::CallMethod(std::string object, std::string method, std::vector<Argument> arguments) {
    Invoke(std::move(object), std::move(method), std::move(arguments), false);
}

std::string AndroidBridge::QueryString(const std::string& method, std::string fallback,
                                       std::vector<std::string> arguments) {
    std::optional<std::string> answer = Invoke({}, method, {arguments.begin(), arguments.end()}, true);
    // An empty text is still an answer and is returned as such; the fallback stands in only when
    // Invoke gave nothing.
    return answer ? std::move(*answer) : std::move(fallback);
}

int AndroidBridge::QueryInt(const std::string& method, int fallback, std::vector<std::string> arguments) {
    std::optional<std::string> answer = Invoke({}, method, {arguments.begin(), arguments.end()}, true);
    if (!answer) return fallback;
    int value = 0;
    const char* end = answer->data() + answer->size();
    const auto [stop, error] = std::from_chars(answer->data(), end, value);
    // The whole text must be one decimal int: "12" gives 12, while "12a" stops early, "" and " 12"
    // find no digits and a number too large for int reports an error, so each of these yields the
    // fallback.
    if (error != std::errc() || stop != end) {
        Log::Error("android: activity." + method + " failed: \"" + *answer + "\" is not a whole number");
        return fallback;
    }
    return value;
}

bool AndroidBridge::QueryBool(const std::string& method, bool fallback, std::vector<std::string> arguments) {
    std::optional<std::string> answer = Invoke({}, method, {arguments.begin(), arguments.end()}, true);
    if (!answer) return fallback;
    // Exact match, so "True" or "yes" ends in the error and the fallback below.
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

void AndroidBridge::SetScript(const std::string& method, Script script) {
    SetScript(method, std::move(script), {});
}

void AndroidBridge::SetScript(const std::string& method, Script script, AnswerTable table) {
    // The row reached: shared, since every call runs a copy of the answer.
    auto row = std::make_shared<std::size_t>(0);
    Answer answer = [script = std::move(script), table = std::move(table),
                     row](const std::vector<std::string>&) -> std::string {
        // Queued before the outcome is decided, so a call that then fails has still sent its
        // messages. The script is left intact, and the next call sends them again.
        for (const ScriptedMessage& message : script.messages)
            SendMessage(message.object, message.method, message.text, message.frames);
        if (!table.empty()) {
            // With three rows, successive calls read rows 0, 1, 2, 2 and so on. The size minus one
            // is sound only because the table is known not to be empty here. Installing a script
            // again starts at row 0.
            const std::optional<std::string>& reading = table[std::min(*row, table.size() - 1)];
            // Advanced before the throw below, so that a failing row is used up like any other and
            // the next call moves on.
            ++*row;
            if (!reading) throw std::runtime_error("scripted failure");
            return *reading;
        }
        // Reached only without a table; a failure takes precedence over a value.
        if (script.fails) throw std::runtime_error("scripted failure");
        if (!script.value) throw NoValue{};
        return *script.value;
    };
    SetAnswer(method, std::move(answer));
}

void AndroidBridge::SetAnswers(const std::string& method, AnswerTable table) {
    SetScript(method, {}, std::move(table));
}

bool AndroidBridge::LoadScript(const std::string& text, std::string* error) {
    // Everything is parsed into locals first and installed only after the last line passed, so an
    // error on any line leaves the current answers as they were.
    std::map<std::string, Script> scripts;
    // Each method's value and fail lines in order; one line keeps its plain meaning.
    std::map<std::string, AnswerTable> rows;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    const auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() < 2 || fields[0].empty()) return fail("expected METHOD<tab>KIND");
        // Creates the entry even when the method has only message lines, so the install loop below
        // finds every method named in the text.
        Script& script = scripts[fields[0]];
        const std::string& kind = fields[1];
        if (kind == "value" && fields.size() == 3) {
            rows[fields[0]].emplace_back(fields[2]);
        } else if (kind == "fail" && fields.size() == 2) {
            rows[fields[0]].emplace_back(std::nullopt);
        } else if (kind == "message" && fields.size() == 6) {
            int frames = 0;
            const char* end = fields[2].data() + fields[2].size();
            const auto [stop, bad] = std::from_chars(fields[2].data(), end, frames);
            // The number must fill the field and not be negative: "2" passes, "2x", "-1" and an
            // empty field are refused.
            if (bad != std::errc() || stop != end || frames < 0) return fail("frames is no count");
            if (fields[3].empty() || fields[4].empty()) return fail("a message needs an object and a callback");
            script.messages.push_back(ScriptedMessage{fields[3], fields[4], fields[5], frames});
        } else {
            return fail("unknown answer \"" + kind + "\" or wrong field count");
        }
    }
    for (auto& [method, script] : scripts) {
        AnswerTable table;
        if (auto it = rows.find(method); it != rows.end()) table = std::move(it->second);
        // A single row becomes a plain value or failure, which answers every call the same way.
        // Two lines, value 5 and then fail, stay a table: the first call reads "5" and all later
        // ones fail.
        if (table.size() == 1) {
            if (table.front())
                script.value = std::move(table.front());
            else
                script.fails = true;
            table.clear();
        }
        // Replaces the answers of the methods named in the text; those of other methods stay.
        SetScript(method, std::move(script), std::move(table));
    }
    return true;
}

bool AndroidBridge::LoadScriptFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadScript(text.str(), error);
}

std::vector<AndroidBridge::Call> AndroidBridge::CallsOf(const std::string& method) {
    std::vector<Call> found;
    for (const Call& call : TheState().calls)
        if (call.method == method) found.push_back(call);
    return found;
}

void AndroidBridge::SetReceiver(const std::string& object, Receiver receiver) {
    TheState().receivers.insert_or_assign(object, std::move(receiver));
}

void AndroidBridge::RemoveReceiver(const std::string& object) { TheState().receivers.erase(object); }

void AndroidBridge::SendMessage(std::string object, std::string method, std::string text, int frames) {
    State& state = TheState();
    std::lock_guard lock(state.queueMutex);
    // A negative wait counts as 0, the next delivery.
    state.queue.push_back(Message{std::move(object), std::move(method), std::move(text), frames < 0 ? 0 : frames});
}

std::size_t AndroidBridge::DeliverMessages() {
    State& state = TheState();
    {
        // Every frame asks and most find nothing: that costs no queues of their own.
        std::lock_guard lock(state.queueMutex);
        if (state.queue.empty()) return 0;
    }
    std::deque<Message> batch;
    {
        std::lock_guard lock(state.queueMutex);
        // Takes the whole queue at once, so a message sent by a receiver lands in the emptied
        // queue and waits for the next call. The lock is released before any receiver runs; held,
        // it would deadlock a receiver that calls SendMessage.
        batch.swap(state.queue);
    }
    std::size_t delivered = 0;
    std::deque<Message> later;
    for (Message& message : batch) {
        // A message sent with 2 is put back by two deliveries, as 1 and then 0, and handed over by
        // the third.
        if (message.frames > 0) {
            --message.frames;
            later.push_back(std::move(message));
            continue;
        }
        // Looked up for each message as it falls due, so a receiver registered by an earlier
        // message of this batch already gets the later ones.
        auto it = state.receivers.find(message.object);
        if (it == state.receivers.end()) {
            Log::Warning("android: no receiver " + message.object + " for " + message.method + "; dropped");
            continue;
        }
        Receiver receiver = it->second;  // a receiver may remove or replace itself
        try {
            receiver(message.method, message.text);
            // Counted only after the receiver returned; dropped messages and those whose receiver
            // threw are left out.
            ++delivered;
        } catch (const std::exception& error) {
            Log::Error("android: " + message.object + "." + message.method + " failed: " + error.what());
        } catch (...) {
            Log::Error("android: " + message.object + "." + message.method + " failed");
        }
    }
    if (!later.empty()) {
        // Those waiting go before any sent while this delivery ran.
        std::lock_guard lock(state.queueMutex);
        // Inserting at the front keeps the order sent: with A still waiting and B sent by a
        // receiver just now, the queue becomes A, B.
        state.queue.insert(state.queue.begin(), std::make_move_iterator(later.begin()),
                           std::make_move_iterator(later.end()));
    }
    return delivered;
}

// Includes messages still waiting out their frames. Called from a receiver, it does not see the
// batch being delivered.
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
    // The other members belong to the main thread; only the queue needs the lock.
    std::lock_guard lock(state.queueMutex);
    state.queue.clear();
}

}  // namespace host

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {

// The bridge to the Android side of the application.
//
// Calls out: a method of an Android object ("" for the current activity) by name, with text
// arguments. Headless there is no Android side: every call is recorded (object, method, arguments)
// so that a run or a test can see what would have been asked, and answered by the scripted Android
// side when a test or the demo gave an answer for that method. A call never throws: a failure (no
// such method, an answer that fails or cannot be read as the asked type) is written to the host's
// error log and the query returns the caller's fallback.
//
// Calls back: the Android side sends a message (object, method, text) from any thread; messages
// wait in a queue until the main thread calls DeliverMessages (every frame step of the engine
// does, after the main-thread queue; not while the application is paused), which hands each to the
// receiver registered under its object name, in the order sent.
class AndroidBridge {
public:
    // One argument of a call, typed as the Android method receives it.
    using Argument = std::variant<std::string, int>;
    struct Call {
        std::string object;
        std::string method;
        std::vector<Argument> arguments;
        bool operator==(const Call&) const = default;
        // The argument as text (an int in decimal); empty past the end.
        std::string Text(std::size_t index) const;
    };
    // A message the Android side sends back, after `frames` more frames have delivered messages
    // (0: at the next delivery).
    struct ScriptedMessage {
        std::string object;
        std::string method;
        std::string text;
        int frames = 0;
        bool operator==(const ScriptedMessage&) const = default;
    };
    // The scripted answer of one method: the messages it sends back, and either a failure or the
    // value a query reads (none: a query of it fails).
    struct Script {
        std::vector<ScriptedMessage> messages;
        bool fails = false;
        std::optional<std::string> value;
    };
    // A table of answers: successive calls read its rows in turn (a row without a value fails),
    // and past its end the last row stays, as a device's readings do until they change.
    using AnswerTable = std::vector<std::optional<std::string>>;
    // The scripted Android side's answer to one method: the result text; a throw is a failed call.
    using Answer = std::function<std::string(const std::vector<std::string>& arguments)>;
    // A receiver of messages sent to one object: (method, text).
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;

    AndroidBridge() = delete;

    // Calls a method by name on an Android object ("" for the current activity). Main thread only.
    static void CallMethod(std::string object, std::string method, std::vector<Argument> arguments = {});
    // Queries of the current activity: the scripted answer read as the type, else the fallback
    // (logged as an error). Main thread only.
    static std::string QueryString(const std::string& method, std::string fallback,
                                   std::vector<std::string> arguments = {});
    static int QueryInt(const std::string& method, int fallback, std::vector<std::string> arguments = {});
    // "true"/"false" or "1"/"0".
    static bool QueryBool(const std::string& method, bool fallback, std::vector<std::string> arguments = {});
    static const std::vector<Call>& Calls();

    // The scripted Android side: the answer of a method of any object (replacing an earlier one);
    // a method without an answer fails when queried and is only recorded when called.
    static void SetAnswer(const std::string& method, Answer answer);
    static void ClearAnswer(const std::string& method);
    // A scripted answer (replacing an earlier answer of the method): each call queues its messages.
    static void SetScript(const std::string& method, Script script);
    // A table of answers in place of the script's failure and value (an empty table keeps them).
    static void SetScript(const std::string& method, Script script, AnswerTable table);
    // A table of answers, nothing sent back.
    static void SetAnswers(const std::string& method, AnswerTable table);
    // Reads a script file's answers, one per line, fields separated by tabs ("#" starts a comment line):
    //   METHOD  value  TEXT
    //   METHOD  fail
    //   METHOD  message  FRAMES  OBJECT  CALLBACK  TEXT
    // Several lines of one method add up to one answer; several value and fail lines of one
    // method make its table of answers, in the order written. False, with the line and the reason in
    // `error` and no answer changed, for a malformed text.
    static bool LoadScript(const std::string& text, std::string* error);
    static bool LoadScriptFile(const std::string& path, std::string* error);
    // The calls of one method, in order.
    static std::vector<Call> CallsOf(const std::string& method);

    // Registers (or replaces) the receiver of an object's messages. Main thread only.
    static void SetReceiver(const std::string& object, Receiver receiver);
    static void RemoveReceiver(const std::string& object);
    // The Android side sends a message. Any thread. With `frames` > 0 it waits that many more
    // deliveries.
    static void SendMessage(std::string object, std::string method, std::string text, int frames = 0);
    // Main thread: hands the queued messages to their receivers, in the order sent; one sent while
    // delivering waits for the next call. A message for an object without a receiver is logged and
    // dropped; a receiver that throws is logged and the rest are still delivered. Returns how many
    // were delivered.
    static std::size_t DeliverMessages();
    static std::size_t PendingMessages();

    // Forgets the recorded calls, answers, receivers and queued messages (tests).
    static void ResetForTests();
};

}  // namespace host

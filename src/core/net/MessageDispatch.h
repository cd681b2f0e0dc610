#pragma once

#include <cstddef>
#include <functional>
#include <string>

class ByteArray;
class CommandManager;
class ReceiveQueue;

// Hands every queued message to its decoder, including those that arrive meanwhile, until the
// queue is empty. A decoder that fails is logged and the next message follows; an id without a
// decoder is dropped silently; a payload too short to hold an id is logged and dropped.
struct MessageDispatch {
    struct Hooks {
        std::function<void(const std::string&)> hostInfo;
        std::function<void(const std::string&)> hostError;
        // After each decoder that returned normally.
        std::function<void()> decoded;
        // Asked before each message; false stops the dispatch (the connection was aborted).
        std::function<bool()> keepGoing;
    };

    // Returns the count of messages taken from the queue.
    static std::size_t DispatchAll(ReceiveQueue& queue, const CommandManager& table, const Hooks& hooks);
    // One message, positioned at its command id.
    static void Dispatch(ByteArray& message, const CommandManager& table, const Hooks& hooks);
};

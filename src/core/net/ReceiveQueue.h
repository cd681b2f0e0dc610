#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

#include "core/wire/ByteArray.h"

// The queue of received payloads between the socket thread, which appends, and the main thread,
// which takes them one by one for dispatch. First in, first out.
class ReceiveQueue {
public:
    void Push(ByteArray message);
    // The oldest message, or none when the queue is empty.
    std::optional<ByteArray> TryPop();
    std::size_t Size() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<ByteArray> messages_;
};

#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

#include "core/wire/ByteArray.h"

// The queue of received payloads between the socket thread, which appends, and the main thread,
// which takes them for dispatch. First in, first out. The main thread takes everything queued in
// one step under one lock, so a burst costs one lock on its side, not one per message.
class ReceiveQueue {
public:
    using Batch = std::deque<ByteArray>;

    void Push(ByteArray message);
    // The oldest message, or none when the queue is empty.
    std::optional<ByteArray> TryPop();
    // Moves every queued message, oldest first, into the empty batch; false when there were none.
    bool TakeAll(Batch& batch);
    // Puts messages taken but not handled back in front of those queued since, in their order.
    void PutBack(Batch&& rest);
    std::size_t Size() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    Batch messages_;
};

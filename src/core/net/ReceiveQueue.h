#pragma once

#include <cstddef>
#include <mutex>

#include "core/net/ReceiveBatch.h"

class ByteArray;

// The queue of received payloads between the socket thread, which appends, and the main thread,
// which takes them for dispatch. First in, first out. Both sides move whole batches under one
// lock: the socket thread hands over the frames of one read at once, the main thread takes
// everything queued at once, and the storage of the batches goes round between them, so a burst
// costs neither a lock nor an allocation per message.
class ReceiveQueue {
public:
    // One payload, from its first byte (a copy).
    void Push(const ByteArray& message);
    // Every payload of the batch, after those queued; the batch is left empty (with storage to
    // reuse).
    void Append(ReceiveBatch& batch);
    // Swaps everything queued into the empty batch; false when nothing was queued.
    bool TakeAll(ReceiveBatch& batch);
    // Puts the payloads of the batch from the index first on back in front of those queued since,
    // in their order.
    void PutBack(const ReceiveBatch& batch, std::size_t first);
    std::size_t Size() const;
    void Clear();

    // The main thread's batch storage, kept between dispatch rounds (an empty batch when another
    // round holds it).
    ReceiveBatch TakeSpare() {
        ReceiveBatch spare;
        spare.swap(spare_);
        return spare;
    }
    void ReturnSpare(ReceiveBatch&& spare) {
        spare.Clear();
        spare_.swap(spare);
    }

private:
    mutable std::mutex mutex_;
    ReceiveBatch queued_;
    // Only the main thread touches it.
    ReceiveBatch spare_;
};

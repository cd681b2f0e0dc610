/*
 * Hands payloads between threads under one mutex, swapping whole batches where it can and copying
 * where payloads must be joined in order.
 */
#include "core/net/ReceiveQueue.h"

#include "core/wire/ByteArray.h"

void ReceiveQueue::Push(const ByteArray& message) {
    std::lock_guard lock(mutex_);
    queued_.Append(message.Bytes());
}

void ReceiveQueue::Append(ReceiveBatch& batch) {
    if (batch.Empty()) return;
    {
        std::lock_guard lock(mutex_);
        if (queued_.Empty()) {
            // The usual case: the main thread took everything since the last read. The batch then
            // gets the emptied storage back.
            queued_.swap(batch);
        } else {
            queued_.AppendFrom(batch);
        }
    }
    batch.Clear();
}

bool ReceiveQueue::TakeAll(ReceiveBatch& batch) {
    std::lock_guard lock(mutex_);
    if (queued_.Empty()) return false;
    // Whatever the batch still holds would otherwise be swapped into the queue and dispatched
    // again.
    batch.Clear();
    batch.swap(queued_);
    return true;
}

void ReceiveQueue::PutBack(const ReceiveBatch& batch, std::size_t first) {
    if (first >= batch.Count()) return;
    ReceiveBatch rest;
    rest.AppendFrom(batch, first);
    std::lock_guard lock(mutex_);
    // Newer arrivals go after the returned payloads: with C put back and D queued since, the queue
    // becomes C, D.
    rest.AppendFrom(queued_);
    queued_.swap(rest);
}

std::size_t ReceiveQueue::Size() const {
    std::lock_guard lock(mutex_);
    return queued_.Count();
}

void ReceiveQueue::Clear() {
    std::lock_guard lock(mutex_);
    queued_.Clear();
}

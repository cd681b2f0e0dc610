#include "core/net/ReceiveQueue.h"

#include <iterator>

void ReceiveQueue::Push(ByteArray message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(message));
}

std::optional<ByteArray> ReceiveQueue::TryPop() {
    std::lock_guard lock(mutex_);
    if (messages_.empty()) return std::nullopt;
    std::optional<ByteArray> first(std::move(messages_.front()));
    messages_.pop_front();
    return first;
}

bool ReceiveQueue::TakeAll(Batch& batch) {
    std::lock_guard lock(mutex_);
    if (messages_.empty()) return false;
    batch.swap(messages_);
    return true;
}

void ReceiveQueue::PutBack(Batch&& rest) {
    if (rest.empty()) return;
    std::lock_guard lock(mutex_);
    messages_.insert(messages_.begin(), std::make_move_iterator(rest.begin()),
                     std::make_move_iterator(rest.end()));
    rest.clear();
}

std::size_t ReceiveQueue::Size() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

void ReceiveQueue::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

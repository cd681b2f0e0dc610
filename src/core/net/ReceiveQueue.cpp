#include "core/net/ReceiveQueue.h"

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

std::size_t ReceiveQueue::Size() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

void ReceiveQueue::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

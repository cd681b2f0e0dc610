/*
 * Runs each completion callback once, in the order added, or at once when the operation is already
 * done.
 */
#include "host/scene/AsyncOperation.h"

#include <utility>

namespace host {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    progress_ = 1;
    done_ = true;
    // done_ is already set, so a callback that registers another has it run at once and does not
    // grow the list being walked.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& callback : callbacks) callback(*this);
}

}  // namespace host

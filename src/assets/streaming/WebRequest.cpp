/*
 * Carries one transfer from SetTransfer to either Finish or Dispose, both of which drop the
 * callbacks and whatever they captured.
 */
#include "assets/streaming/WebRequest.h"

namespace AssetsManager {

float WebRequest::progress() const {
    if (done_ || !progress_) return 1.0f;
    return progress_();
}

void WebRequest::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (!done_ && cancel_) cancel_();
    progress_ = nullptr;
    cancel_ = nullptr;
    bytes_.clear();
}

void WebRequest::Finish(std::string bytes, std::string error) {
    // A result arriving after Dispose is dropped, so a disposed request keeps no bytes and isDone
    // stays false.
    if (done_ || disposed_) return;
    done_ = true;
    bytes_ = std::move(bytes);
    error_ = std::move(error);
    progress_ = nullptr;
    cancel_ = nullptr;
}

void WebRequest::SetTransfer(std::function<float()> progress, std::function<void()> cancel) {
    progress_ = std::move(progress);
    cancel_ = std::move(cancel);
}

}  // namespace AssetsManager

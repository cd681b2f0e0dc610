#pragma once

#include <functional>
#include <string>

namespace AssetsManager {

// One download of the streaming loader: the address, and once it is done the bytes or the error.
// A file address ("file:" and a path) is read from the disk; http and https go over the network.
class WebRequest {
public:
    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Empty for a download that succeeded.
    const std::string& error() const { return error_; }
    const std::string& bytes() const { return bytes_; }
    // 0 to 1; a finished request, or one whose progress cannot be read, counts 1.
    float progress() const;

    // Whether whoever hands the request on disposes of it after the callback.
    bool disposeDownloadHandlerOnDispose = true;
    // Stops a transfer still running (it never finishes) and drops the bytes; once only.
    void Dispose();
    bool disposed() const { return disposed_; }

    // The loader's side.
    void Finish(std::string bytes, std::string error);
    void SetTransfer(std::function<float()> progress, std::function<void()> cancel);

private:
    std::string url_;
    bool done_ = false;
    bool disposed_ = false;
    std::string bytes_;
    std::string error_;
    std::function<float()> progress_;
    std::function<void()> cancel_;
};

}  // namespace AssetsManager

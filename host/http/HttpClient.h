#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {

// The outcome of one request. `ok` is true for a transfer that completed with a status below 400;
// otherwise `error` says why (a transport failure, a time-out, or the status line of an HTTP
// error such as "HTTP/1.1 404 Not Found"). `body` holds what the server sent, in either case.
struct HttpResult {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

// Plain HTTP GET and form POST over libcurl. Transfers run on one worker thread; their results wait
// there until the main thread calls Poll, which hands each one to its completion callback in the
// order the transfers finished. Each request ends in exactly one callback, unless it is cancelled
// first: a cancelled request never calls back.
//
// Time-outs: the connect time-out is libcurl's own; the total time-out is measured on the clock
// the client is given (the engine's real-time clock, or a test's manual clock) and checked by Poll,
// so a request that gets no answer fails on the first Poll after its time is up.
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(HttpResult)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        double connectTimeoutSeconds = 10;
        double totalTimeoutSeconds = 30;
    };

    // `now` reads seconds on the clock that total time-outs are measured on.
    HttpClient(std::function<double()> now, Options options);
    explicit HttpClient(std::function<double()> now);
    // Cancels whatever is still in flight (no callbacks) and stops the worker.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId Get(std::string url, Completion completion);
    // Posts the fields as application/x-www-form-urlencoded.
    RequestId PostForm(std::string url, Form form, Completion completion);

    // Drops the request: its callback will not run. Unknown or finished ids are ignored.
    void Cancel(RequestId id);

    // Main thread: runs the callbacks of the requests that finished or timed out since the last
    // call, in completion order. A callback may start or cancel requests.
    void Poll();

    // Requests started and not yet called back or cancelled.
    std::size_t PendingCount() const;
    bool IsPending(RequestId id) const;

    const Options& GetOptions() const { return options_; }

private:
    struct Shared;
    RequestId Start(std::string url, std::string postBody, bool post, Completion completion);

    std::function<double()> now_;
    Options options_;
    std::unique_ptr<Shared> shared_;
};

}  // namespace host

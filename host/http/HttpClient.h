#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/log/Secret.h"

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

// Whether the device has a network interface that is up (the loopback one counts: the client may
// talk to a server on the same machine).
bool NetworkReachable();
// The IPv4 addresses of the device's interfaces that support IPv4, in the order the system lists
// them.
std::vector<std::string> LocalIpv4Addresses();

// HTTP and HTTPS GET and form POST over libcurl. Transfers run on one worker thread; their results wait
// there until the main thread calls Poll, which hands each one to its completion callback in the
// order the transfers finished. Each request ends in exactly one callback, unless it is cancelled
// first: a cancelled request never calls back.
//
// Time-outs: the connect time-out is libcurl's own; the total time-out is measured on the clock
// the client is given (the engine's real-time clock, or a test's manual clock) and checked by Poll,
// so a request that gets no answer fails on the first Poll after its time is up.
//
// HTTPS: the server's certificate chain and host name are always verified; there is no switch to
// turn that off. The trusted authorities are those of the CA file in the options, else the
// process's CA file (SetDefaultCaFile, the executable's "http.caFile" setting), else the system's.
// A certificate that does not verify fails the request with libcurl's reason. A request that starts on
// HTTPS follows redirects only to HTTPS addresses.
//
// Nothing here writes to the log. Form values that are Secrets are revealed only into the request
// body; they stay live while the request runs, so a failure text that echoed one is masked too.
class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Completion = std::function<void(HttpResult)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        double connectTimeoutSeconds = 10;
        double totalTimeoutSeconds = 30;
        // PEM file of the authorities HTTPS servers are checked against; empty: the process default.
        std::string caFile = {};
    };

    // One value of a form that may hold secrets: plain text or a Secret.
    class FormValue {
    public:
        FormValue(std::string text) : text_(std::move(text)) {}  // NOLINT: implicit by design
        FormValue(const char* text) : text_(text) {}             // NOLINT
        FormValue(Secret secret) : secret_(std::move(secret)), isSecret_(true) {}  // NOLINT
        bool IsSecret() const { return isSecret_; }
        // The text to send (a Secret revealed).
        const std::string& Value() const { return isSecret_ ? secret_.Reveal() : text_; }
        const Secret& AsSecret() const { return secret_; }

    private:
        std::string text_;
        Secret secret_;
        bool isSecret_ = false;
    };
    using SecretForm = std::vector<std::pair<std::string, FormValue>>;

    // The CA file of every client whose options name none (the executable sets it from the
    // "http.caFile" setting); empty: the system's authorities. Any thread.
    static void SetDefaultCaFile(std::string path);
    static std::string DefaultCaFile();

    // "name=value&name=value", each part form-encoded (RFC 3986 unreserved characters kept, every
    // other byte as %XX).
    static std::string EncodeForm(const Form& fields);
    // The url with the fields appended as its query ("?" or, when the url has a query, "&").
    static std::string WithQuery(const std::string& url, const Form& query);

    // A file download: the body may not grow past maxBytes (0: no cap), and a transfer that
    // receives nothing for stallSeconds (on the client's clock; 0: never) fails as stalled.
    struct DownloadOptions {
        std::uint64_t maxBytes = 0;
        double stallSeconds = 0;
    };
    // Bytes received so far and the size the server announced (0 while unknown).
    struct Progress {
        std::uint64_t received = 0;
        std::uint64_t total = 0;
        // 0 to 1; 0 while the size is unknown.
        double Fraction() const {
            return total ? static_cast<double>(received) / static_cast<double>(total) : 0;
        }
    };

    // `now` reads seconds on the clock that total time-outs are measured on.
    HttpClient(std::function<double()> now, Options options);
    explicit HttpClient(std::function<double()> now);
    // Cancels whatever is still in flight (no callbacks) and stops the worker.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    RequestId Get(std::string url, Completion completion);
    // A GET of WithQuery(url, query).
    RequestId Get(std::string url, const Form& query, Completion completion);
    // Posts the fields as application/x-www-form-urlencoded.
    RequestId PostForm(std::string url, Form form, Completion completion);
    // The same for a form with secret values: they are revealed only into the body, which is wiped
    // when the transfer ends.
    RequestId PostSecretForm(std::string url, SecretForm form, Completion completion);

    // Stores the bytes at the url with an HTTP PUT, sent as they are with the content type (empty:
    // "application/octet-stream").
    RequestId Put(std::string url, std::vector<std::uint8_t> bytes, std::string contentType,
                  Completion completion);

    // A GET whose progress can be read while it runs, with a body cap and a stall time-out.
    RequestId Download(std::string url, DownloadOptions download, Completion completion);
    // The progress of a request still pending; zeros for unknown ids.
    Progress ProgressOf(RequestId id) const;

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
    RequestId Start(std::string url, std::string postBody, bool post, DownloadOptions download,
                    Completion completion, std::vector<Secret> keepLive = {}, std::string putType = {});

    std::function<double()> now_;
    Options options_;
    std::unique_ptr<Shared> shared_;
};

}  // namespace host

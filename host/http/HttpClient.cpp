/*
 * Runs HTTP transfers on one worker thread and hands their results to the thread that calls Poll.
 * Start records the callback and deadline in `waiting`, queues a Transfer in `toAdd` and wakes the
 * worker; Run drives libcurl and puts each outcome in `finished`, from which Poll delivers it. The
 * queues are shared under a mutex, while byte counts cross threads as atomics. A request is alive
 * as long as its id is in `waiting`: Cancel and time-outs remove it there and ask the worker to
 * drop the transfer, so a late result finds no entry and is discarded. Two helpers at the end read
 * the network interfaces.
 */
#include "host/http/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>
#include <cctype>

#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace host {

namespace {

// If the start fails, the exception leaves the once flag unset, so the next client constructed
// tries again.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl cannot start");
    });
}

// Built on first use, so that a CA path set during static initialisation already finds a working
// mutex.
std::mutex& DefaultCaMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& DefaultCa() {
    static auto* path = new std::string;  // never destroyed: clients may outlive static destructors
    return *path;
}

bool IsHttps(const std::string& url) {
    if (url.size() < 8) return false;
    std::string scheme = url.substr(0, 8);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char may hold.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "https://";
}

// Strips the end only, where a header line carries its line break: "HTTP/1.1 404 Not Found\r\n"
// loses the last two characters and keeps its inner spaces.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// What the worker reports of a running transfer and the main thread reads.
struct Counters {
    // Relaxed order is enough for both counters: each number is read by itself and no other data
    // is published through it.
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> total{0};
};

// One transfer, owned by the worker while libcurl runs it.
struct Transfer {
    HttpClient::RequestId id = 0;
    // Shared with the Waiting entry, because either side may go first: a cancelled request loses
    // its entry while the worker is still counting bytes here.
    std::shared_ptr<Counters> counters;
    std::uint64_t maxBytes = 0;
    // Set by OnBody so that Run can tell a refused body from other write errors.
    bool overCap = false;
    std::string url;
    std::string postBody;
    bool post = false;
    // A PUT sends postBody as the stored object, with this content type.
    bool put = false;
    std::string contentType;
    // libcurl keeps a pointer to this list instead of copying it, so it is freed in the
    // destructor, after the easy handle has been cleaned up.
    curl_slist* headers = nullptr;
    std::string caFile;
    // Secrets revealed into postBody: live (so masked in any log line) until the transfer ends.
    std::vector<Secret> keepLive;
    std::string body;
    std::string statusLine;
    // libcurl writes its failure text here while the handle lives; it stays empty when there is no
    // detail to give.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* easy = nullptr;

    // Runs on the worker once a transfer has been taken on, as the last step of `drop`. The body
    // is wiped here, before the members are destroyed, when it was built from at least one Secret.
    ~Transfer() {
        if (!keepLive.empty()) explicit_bzero(postBody.data(), postBody.size());
        if (headers) curl_slist_free_all(headers);
    }
};

// Called by libcurl on the worker for each piece of the body. Returning less than the bytes
// offered makes libcurl abort the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The cap is inclusive and is tested before appending: with maxBytes 100 and 90 bytes held, a
    // piece of 10 is kept and a piece of 11 is refused whole, leaving the 90 in the result.
    if (transfer->maxBytes && transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->overCap = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    transfer->counters->received.store(transfer->body.size(), std::memory_order_relaxed);
    return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    // libcurl reports 0 while the size is unknown, so the stored total stays at its last known
    // value.
    if (total > 0)
        transfer->counters->total.store(static_cast<std::uint64_t>(total), std::memory_order_relaxed);
    // Any other value would make libcurl abort the transfer.
    return 0;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    // The header data is not null-terminated, so its length has to come from the arguments.
    std::string_view line(data, size * count);
    // Each response of a redirect chain starts with its status line; the last one counts.
    if (line.substr(0, 5) == "HTTP/") transfer->statusLine = Trimmed(std::string(line));
    return size * count;
}

}  // namespace

// What the two threads share. The mutex guards `stopping`, `toAdd`, `toDrop` and `finished`. The
// multi handle belongs to the worker while it runs, except for the wake-up call, and `waiting` and
// `nextId` are used without the lock because the worker does not touch them.
struct HttpClient::Shared {
    std::mutex mutex;
    CURLM* multi = nullptr;
    std::thread worker;
    bool stopping = false;
    std::deque<std::unique_ptr<Transfer>> toAdd;
    std::vector<RequestId> toDrop;
    std::deque<std::pair<RequestId, HttpResult>> finished;

    // Main thread only: what each request still waiting for its callback needs.
    struct Waiting {
        Completion completion;
        double deadline;
        std::shared_ptr<Counters> counters;
        double stallSeconds = 0;
        std::uint64_t lastReceived = 0;
        double lastChange = 0;
    };
    std::map<RequestId, Waiting> waiting;  // ordered by id, which is start order
    // Ids start at 1, so a caller can keep 0 for "no request".
    RequestId nextId = 1;

    void Run(const Options& options);
    // curl_multi_wakeup is the one multi call libcurl allows from another thread. A wake-up sent
    // before the worker starts to poll is not lost: the next poll returns at once.
    void Wake() { curl_multi_wakeup(multi); }
};

// The worker's loop. Each pass takes on new transfers, drops the unwanted ones, lets libcurl work,
// collects what finished and then sleeps until there is something to do. The lock is held for the
// queues but not during network work, so the main thread does not wait on a transfer.
void HttpClient::Shared::Run(const Options& options) {
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
    // The order matters: the handle leaves the set, is cleaned up, and only then is the Transfer
    // destroyed, since the handle points into its strings and buffers. The handle is taken by
    // value because callers pass the key of the entry being erased.
    auto drop = [&](CURL* easy) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        running.erase(easy);
    };
    for (;;) {
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            while (!toAdd.empty()) {
                std::unique_ptr<Transfer> transfer = std::move(toAdd.front());
                toAdd.pop_front();
                CURL* easy = curl_easy_init();
                if (!easy) {
                    // Still reported as a result, so that the request ends in its callback.
                    finished.emplace_back(transfer->id, HttpResult{false, 0, {}, "cannot create a transfer"});
                    continue;
                }
                transfer->easy = easy;
                curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
                // Keeps libcurl from using signals for time-outs, which is unsuitable in a program
                // with several threads.
                curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
                // Plain web requests only: no file:, ftp: or other schemes, also not by redirect.
                curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
                // A request that started encrypted stays encrypted: a redirect may not carry its
                // body or its answer over plain HTTP.
                curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                                 IsHttps(transfer->url) ? "https" : "http,https");
                curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
                curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
                // libcurl takes whole milliseconds: 1.5 seconds becomes 1500. The total time-out
                // is not given to libcurl; Poll checks it on the client's own clock.
                curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                                 static_cast<long>(options.connectTimeoutSeconds * 1000));
                curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
                // The raw pointer stays valid when the unique_ptr moves into `running` below,
                // because the Transfer itself does not move.
                curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
                curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
                curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
                curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
                // Stated, not left to libcurl's defaults: a server must prove who it is.
                curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
                curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
                // With no CA file the option is left alone and libcurl uses its built-in
                // authorities.
                if (!transfer->caFile.empty())
                    curl_easy_setopt(easy, CURLOPT_CAINFO, transfer->caFile.c_str());
                // Progress reports are off by default, and OnProgress would not be called without
                // this.
                curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
                curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
                curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
                if (transfer->post || transfer->put) {
                    // A PUT takes this path too, as it sends its body from memory in the same way;
                    // the method name is replaced below.
                    curl_easy_setopt(easy, CURLOPT_POST, 1L);
                    // The size is stated so that a body with zero bytes in it is sent whole
                    // instead of being measured as a C string.
                    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE,
                                     static_cast<long>(transfer->postBody.size()));
                    // libcurl does not copy this data, so postBody must stay unchanged until the
                    // handle is cleaned up.
                    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
                }
                if (transfer->put) {
                    // The body as given, not a form: the method and type say so, and no
                    // "Expect: 100-continue" round trip holds a small object back.
                    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
                    transfer->headers =
                        curl_slist_append(nullptr, ("Content-Type: " + transfer->contentType).c_str());
                    // A header name with nothing after the colon tells libcurl to leave that
                    // header out.
                    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
                    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
                }
                curl_multi_add_handle(multi, easy);
                running.emplace(easy, std::move(transfer));
            }
            // Drops come after additions: a request started and cancelled between two passes is in
            // both queues, and in the other order its drop would find nothing and the transfer
            // would run on. Ids that already finished match nothing and are ignored.
            for (RequestId id : toDrop) {
                for (auto it = running.begin(); it != running.end(); ++it) {
                    if (it->second->id == id) {
                        drop(it->first);
                        // The erase has invalidated the iterator, and ids are unique, so the
                        // search ends here.
                        break;
                    }
                }
            }
            toDrop.clear();
        }

        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            Transfer& transfer = *running.at(easy);
            HttpResult result;
            // Stays 0 when no response arrived, for example when the connection failed.
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
            result.body = std::move(transfer.body);
            // Tested first, because the refusal in OnBody also shows up as a libcurl write error,
            // which would hide the real reason.
            if (transfer.overCap) {
                result.error = "body larger than " + std::to_string(transfer.maxBytes) + " bytes";
            } else if (message->data.result != CURLE_OK) {
                result.error =
                    transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(message->data.result);
            } else if (result.status >= 400) {
                // libcurl counts a 404 as a completed transfer, so error statuses are sorted out
                // here; the body the server sent is kept.
                result.error = transfer.statusLine.empty() ? "HTTP error " + std::to_string(result.status)
                                                           : transfer.statusLine;
            } else {
                result.ok = true;
            }
            // The id is saved first because `drop` destroys the transfer and invalidates the
            // message.
            const RequestId id = transfer.id;
            drop(easy);
            std::lock_guard lock(mutex);
            finished.emplace_back(id, std::move(result));
        }
        // Sleeps until a socket is ready, Wake is called or a second has passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    while (!running.empty()) drop(running.begin()->first);
}

HttpClient::HttpClient(std::function<double()> now) : HttpClient(std::move(now), Options{}) {}

// The worker gets its own copy of the options inside the lambda. The thread is started last, once
// the multi handle it uses exists.
HttpClient::HttpClient(std::function<double()> now, Options options)
    : now_(std::move(now)), options_(options), shared_(std::make_unique<Shared>()) {
    InitCurlOnce();
    shared_->multi = curl_multi_init();
    if (!shared_->multi) throw std::runtime_error("libcurl cannot start a transfer set");
    shared_->worker = std::thread([shared = shared_.get(), options] { shared->Run(options); });
}

// Stops the worker, which drops its running transfers on the way out, and waits for it before
// freeing the multi handle it uses. Callbacks still waiting are destroyed without being run.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->Wake();
    shared_->worker.join();
    curl_multi_cleanup(shared_->multi);
}

HttpClient::RequestId HttpClient::Get(std::string url, Completion completion) {
    return Start(std::move(url), {}, false, {}, std::move(completion));
}

HttpClient::RequestId HttpClient::Get(std::string url, const Form& query, Completion completion) {
    return Start(WithQuery(url, query), {}, false, {}, std::move(completion));
}

void HttpClient::SetDefaultCaFile(std::string path) {
    std::lock_guard lock(DefaultCaMutex());
    DefaultCa() = std::move(path);
}

std::string HttpClient::DefaultCaFile() {
    std::lock_guard lock(DefaultCaMutex());
    return DefaultCa();
}

// Each field adds a '=', so the body is non-empty after the first one even if its name and value
// are empty, and the separator test holds: a=1 and an empty b give "a=1&b=".
std::string HttpClient::EncodeForm(const Form& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += Secret::FormEncode(name);
        body += '=';
        body += Secret::FormEncode(value);
    }
    return body;
}

// For example "/list" with page=2 becomes "/list?page=2", and "/list?sort=up" becomes
// "/list?sort=up&page=2".
std::string HttpClient::WithQuery(const std::string& url, const Form& query) {
    if (query.empty()) return url;
    return url + (url.find('?') == std::string::npos ? '?' : '&') + EncodeForm(query);
}

HttpClient::RequestId HttpClient::Download(std::string url, DownloadOptions download, Completion completion) {
    return Start(std::move(url), {}, false, download, std::move(completion));
}

// Reads `waiting`, so it belongs on the thread that calls Poll, and gives zeros once the request
// was called back or cancelled. The two numbers are loaded separately and may be from slightly
// different moments.
HttpClient::Progress HttpClient::ProgressOf(RequestId id) const {
    auto it = shared_->waiting.find(id);
    if (it == shared_->waiting.end()) return {};
    return {it->second.counters->received.load(std::memory_order_relaxed),
            it->second.counters->total.load(std::memory_order_relaxed)};
}

HttpClient::RequestId HttpClient::PostForm(std::string url, Form form, Completion completion) {
    return Start(std::move(url), EncodeForm(form), true, {}, std::move(completion));
}

HttpClient::RequestId HttpClient::Put(std::string url, std::vector<std::uint8_t> bytes,
                                      std::string contentType, Completion completion) {
    // Start recognises a PUT by a non-empty content type, so an empty one must be replaced here or
    // the request would go out as a GET.
    if (contentType.empty()) contentType = "application/octet-stream";
    return Start(std::move(url), std::string(bytes.begin(), bytes.end()), false, {}, std::move(completion),
                 {}, std::move(contentType));
}

HttpClient::RequestId HttpClient::PostSecretForm(std::string url, SecretForm form, Completion completion) {
    std::string body;
    std::vector<Secret> keepLive;
    for (auto& [name, value] : form) {
        if (!body.empty()) body += '&';
        body += Secret::FormEncode(name);
        body += '=';
        body += Secret::FormEncode(value.Value());
        // Held by the transfer after this form is gone; a non-empty list also makes ~Transfer wipe
        // the body.
        if (value.IsSecret()) keepLive.push_back(value.AsSecret());
    }
    return Start(std::move(url), std::move(body), true, {}, std::move(completion), std::move(keepLive));
}

// Every kind of request comes through here. The total time runs from this call, so time spent in
// the queue counts: started at 5 with a limit of 30, the request expires at the first Poll at 35
// or later.
HttpClient::RequestId HttpClient::Start(std::string url, std::string postBody, bool post,
                                        DownloadOptions download, Completion completion,
                                        std::vector<Secret> keepLive, std::string putType) {
    const RequestId id = shared_->nextId++;
    const double now = now_();
    auto counters = std::make_shared<Counters>();
    shared_->waiting.emplace(id, Shared::Waiting{std::move(completion), now + options_.totalTimeoutSeconds,
                                                 counters, download.stallSeconds, 0, now});
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->counters = std::move(counters);
    transfer->maxBytes = download.maxBytes;
    transfer->url = std::move(url);
    transfer->postBody = std::move(postBody);
    transfer->post = post;
    transfer->put = !putType.empty();
    transfer->contentType = std::move(putType);
    // Chosen when the request starts, so a later SetDefaultCaFile affects later requests only.
    transfer->caFile = options_.caFile.empty() ? DefaultCaFile() : options_.caFile;
    transfer->keepLive = std::move(keepLive);
    {
        std::lock_guard lock(shared_->mutex);
        shared_->toAdd.push_back(std::move(transfer));
    }
    shared_->Wake();
    return id;
}

// Erasing the entry is what silences the callback, even if the result already lies in `finished`.
// The worker is then told to stop the transfer.
void HttpClient::Cancel(RequestId id) {
    if (shared_->waiting.erase(id) == 0) return;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->toDrop.push_back(id);
    }
    shared_->Wake();
}

// Delivers finished results first and checks the time-outs afterwards, so a result that is already
// here wins over a deadline that has just passed.
void HttpClient::Poll() {
    std::deque<std::pair<RequestId, HttpResult>> finished;
    {
        std::lock_guard lock(shared_->mutex);
        // Swapped out so that the callbacks run without the lock; Start and Cancel take it, and
        // calling them from a callback would otherwise deadlock.
        finished.swap(shared_->finished);
    }
    // One entry at a time, looked up afresh: a callback may start or cancel other requests.
    auto deliver = [this](RequestId id, HttpResult result) {
        auto it = shared_->waiting.find(id);
        if (it == shared_->waiting.end()) return;  // cancelled meanwhile
        // The callback is moved out and the entry erased before it runs, so inside it the request
        // is no longer pending and changes to `waiting` do no harm.
        Completion completion = std::move(it->second.completion);
        shared_->waiting.erase(it);
        if (completion) completion(std::move(result));
    };
    for (auto& [id, result] : finished) deliver(id, std::move(result));

    const double now = now_();
    // Collected first and delivered after the loop, since delivering erases entries and callbacks
    // may add some while the map is being walked.
    std::vector<std::pair<RequestId, const char*>> expired;
    for (auto& [id, waiting] : shared_->waiting) {
        if (waiting.deadline <= now) {
            expired.emplace_back(id, "Request timeout");
            continue;
        }
        if (waiting.stallSeconds <= 0) continue;
        const std::uint64_t received = waiting.counters->received.load(std::memory_order_relaxed);
        // Progress is dated by the Poll that notices it. With stallSeconds 10 and the last change
        // noticed at 20, the download fails at the first Poll at 30 or later.
        if (received != waiting.lastReceived) {
            waiting.lastReceived = received;
            waiting.lastChange = now;
        } else if (now - waiting.lastChange >= waiting.stallSeconds) {
            expired.emplace_back(id, "Download stalled");
        }
    }
    if (expired.empty()) return;
    {
        std::lock_guard lock(shared_->mutex);
        for (const auto& entry : expired) shared_->toDrop.push_back(entry.first);
    }
    shared_->Wake();
    // An earlier callback may have cancelled a later id in this list; `deliver` then finds no
    // entry and skips it.
    for (const auto& [id, why] : expired) deliver(id, HttpResult{false, 0, {}, why});
}

bool NetworkReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* entry = list; entry && !up; entry = entry->ifa_next) {
        // An entry counts if it has an address and is both up and running; the loop ends at the
        // first one that does.
        up = entry->ifa_addr && (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    }
    freeifaddrs(list);
    return up;
}

std::vector<std::string> LocalIpv4Addresses() {
    std::vector<std::string> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return found;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // The address may be null for some interfaces, so it is tested before its family. The
        // family check is also what makes the cast to sockaddr_in valid.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) found.emplace_back(text);
    }
    freeifaddrs(list);
    return found;
}

std::size_t HttpClient::PendingCount() const { return shared_->waiting.size(); }

bool HttpClient::IsPending(RequestId id) const { return shared_->waiting.count(id) != 0; }

}  // namespace host

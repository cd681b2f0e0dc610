#include "host/http/HttpClient.h"

#include <curl/curl.h>

#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

namespace host {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl cannot start");
    });
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// One transfer, owned by the worker while libcurl runs it.
struct Transfer {
    HttpClient::RequestId id = 0;
    std::string url;
    std::string postBody;
    bool post = false;
    std::string body;
    std::string statusLine;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* easy = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    static_cast<Transfer*>(user)->body.append(data, size * count);
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    // Each response of a redirect chain starts with its status line; the last one counts.
    if (line.substr(0, 5) == "HTTP/") transfer->statusLine = Trimmed(std::string(line));
    return size * count;
}

}  // namespace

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
    };
    std::map<RequestId, Waiting> waiting;  // ordered by id, which is start order
    RequestId nextId = 1;

    void Run(const Options& options);
    void Wake() { curl_multi_wakeup(multi); }
};

void HttpClient::Shared::Run(const Options& options) {
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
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
                    finished.emplace_back(transfer->id, HttpResult{false, 0, {}, "cannot create a transfer"});
                    continue;
                }
                transfer->easy = easy;
                curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
                curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
                // Plain web requests only: no file:, ftp: or other schemes, also not by redirect.
                curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
                curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
                curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
                curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
                curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                                 static_cast<long>(options.connectTimeoutSeconds * 1000));
                curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
                curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
                curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
                curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
                curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
                if (transfer->post) {
                    curl_easy_setopt(easy, CURLOPT_POST, 1L);
                    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE,
                                     static_cast<long>(transfer->postBody.size()));
                    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
                }
                curl_multi_add_handle(multi, easy);
                running.emplace(easy, std::move(transfer));
            }
            for (RequestId id : toDrop) {
                for (auto it = running.begin(); it != running.end(); ++it) {
                    if (it->second->id == id) {
                        drop(it->first);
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
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
            result.body = std::move(transfer.body);
            if (message->data.result != CURLE_OK) {
                result.error =
                    transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(message->data.result);
            } else if (result.status >= 400) {
                result.error = transfer.statusLine.empty() ? "HTTP error " + std::to_string(result.status)
                                                           : transfer.statusLine;
            } else {
                result.ok = true;
            }
            const RequestId id = transfer.id;
            drop(easy);
            std::lock_guard lock(mutex);
            finished.emplace_back(id, std::move(result));
        }
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    while (!running.empty()) drop(running.begin()->first);
}

HttpClient::HttpClient(std::function<double()> now) : HttpClient(std::move(now), Options{}) {}

HttpClient::HttpClient(std::function<double()> now, Options options)
    : now_(std::move(now)), options_(options), shared_(std::make_unique<Shared>()) {
    InitCurlOnce();
    shared_->multi = curl_multi_init();
    if (!shared_->multi) throw std::runtime_error("libcurl cannot start a transfer set");
    shared_->worker = std::thread([shared = shared_.get(), options] { shared->Run(options); });
}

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
    return Start(std::move(url), {}, false, std::move(completion));
}

HttpClient::RequestId HttpClient::PostForm(std::string url, Form form, Completion completion) {
    std::string body;
    for (const auto& [name, value] : form) {
        char* escapedName = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
        char* escapedValue = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
        if (!body.empty()) body += '&';
        body += escapedName ? escapedName : "";
        body += '=';
        body += escapedValue ? escapedValue : "";
        curl_free(escapedName);
        curl_free(escapedValue);
    }
    return Start(std::move(url), std::move(body), true, std::move(completion));
}

HttpClient::RequestId HttpClient::Start(std::string url, std::string postBody, bool post,
                                        Completion completion) {
    const RequestId id = shared_->nextId++;
    shared_->waiting.emplace(id,
                             Shared::Waiting{std::move(completion), now_() + options_.totalTimeoutSeconds});
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->url = std::move(url);
    transfer->postBody = std::move(postBody);
    transfer->post = post;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->toAdd.push_back(std::move(transfer));
    }
    shared_->Wake();
    return id;
}

void HttpClient::Cancel(RequestId id) {
    if (shared_->waiting.erase(id) == 0) return;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->toDrop.push_back(id);
    }
    shared_->Wake();
}

void HttpClient::Poll() {
    std::deque<std::pair<RequestId, HttpResult>> finished;
    {
        std::lock_guard lock(shared_->mutex);
        finished.swap(shared_->finished);
    }
    // One entry at a time, looked up afresh: a callback may start or cancel other requests.
    auto deliver = [this](RequestId id, HttpResult result) {
        auto it = shared_->waiting.find(id);
        if (it == shared_->waiting.end()) return;  // cancelled meanwhile
        Completion completion = std::move(it->second.completion);
        shared_->waiting.erase(it);
        if (completion) completion(std::move(result));
    };
    for (auto& [id, result] : finished) deliver(id, std::move(result));

    const double now = now_();
    std::vector<RequestId> expired;
    for (const auto& [id, waiting] : shared_->waiting) {
        if (waiting.deadline <= now) expired.push_back(id);
    }
    if (expired.empty()) return;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->toDrop.insert(shared_->toDrop.end(), expired.begin(), expired.end());
    }
    shared_->Wake();
    for (RequestId id : expired) deliver(id, HttpResult{false, 0, {}, "Request timeout"});
}

std::size_t HttpClient::PendingCount() const { return shared_->waiting.size(); }

bool HttpClient::IsPending(RequestId id) const { return shared_->waiting.count(id) != 0; }

}  // namespace host

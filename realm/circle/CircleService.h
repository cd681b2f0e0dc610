#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "realm/net/HttpService.h"

namespace realm {

class VoiceService;

// The friend circle's web service, on the voice service's address (its base "/circle/", no port
// of its own): each path has a handler (On), which gets the form fields in the order they were
// sent and makes the answer. Every form post under the base is recorded (path, fields in order),
// the voice and photo paths too, which the voice service then answers.
//
// Its own paths: "getToken" answers the fixed test credentials of the asked type (1 upload, any
// other download); "getNoLookedNotice" answers the unread text as plain text (default "false").
//
// A path may be scripted to go wrong, one fault a request in the order they come: refused (the
// connection closes unanswered), 500, not JSON, the JSON `true`, a blank body, or an answer
// delayed by S seconds; after its faults a path answers as usual.
class CircleService {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Handler = std::function<HttpReply(const Fields& fields)>;
    struct Request {
        std::string path{};  // after the base
        Fields fields{};
    };
    enum class Fault { Refused, ServerError, NotJson, JsonTrue, Blank, Delay };
    struct Scripted {
        Fault fault = Fault::ServerError;
        double seconds = 0;  // of a delay
    };

    static constexpr const char* kBase = "/circle/";
    static constexpr double kMaxDelaySeconds = 120;
    // What "getToken" hands out: test values, never a real store's.
    struct Credentials {
        const char* type;
        const char* endpoint;
        const char* accessKeyId;
        const char* accessKeySecret;
        const char* token;
        const char* bucketName;
    };
    static constexpr Credentials kUpload{"1",
                                         "oss-realm.example",
                                         "realm-upload-key-id-7f3a",
                                         "realm-upload-key-secret-91c2",
                                         "realm-upload-security-token-5d8e",
                                         "realm-circle"};
    static constexpr Credentials kDownload{"2",
                                           "oss-realm.example",
                                           "realm-download-key-id-2b6c",
                                           "realm-download-key-secret-e4a0",
                                           "realm-download-security-token-c71f",
                                           "realm-circle"};

    CircleService();
    ~CircleService();
    CircleService(const CircleService&) = delete;
    CircleService& operator=(const CircleService&) = delete;

    // The handler of a path (after the base); a later one for the same path replaces it.
    void On(std::string path, Handler handler);
    // Puts the service in front of the voice service's address. Call before the voice service starts.
    void JoinTo(VoiceService& voice);
    // The answer of a request to the address, or none for one the voice service answers.
    std::optional<HttpReply> Answer(const HttpRequest& request);

    void SetUnread(std::string text);
    void AddFault(std::string path, Scripted fault);
    // "PATH:FAULT", FAULT one of refused, 500, not-json, json-true, blank, delay:S; none (and
    // `error` set) for anything else.
    static std::optional<std::pair<std::string, Scripted>> ParseFault(std::string_view text,
                                                                      std::string& error);

    std::vector<Request> Requests() const;
    // The requests of one path, in order.
    std::vector<Request> RequestsOf(std::string_view path) const;
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    // Ends the delays that wait (the voice service calls it when it stops).
    void Stop();

    // The value of a field, empty when it was not sent.
    static std::string Field(const Fields& fields, std::string_view name);
    static HttpReply Json(std::string body) { return {200, std::move(body)}; }

private:
    HttpReply Token(const Fields& fields) const;
    std::optional<Scripted> NextFault(const std::string& path);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stopping_ = false;
    std::map<std::string, Handler, std::less<>> handlers_;
    std::map<std::string, std::deque<Scripted>, std::less<>> faults_;
    std::vector<Request> requests_;
    std::string unread_ = "false";
};

}  // namespace realm

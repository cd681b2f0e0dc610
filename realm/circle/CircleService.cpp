/*
 * Turns form posts under the base path into answers: Answer records the request, takes the path's
 * next scripted fault and its handler, then plays the fault or runs the handler. An empty result
 * leaves the request to the voice service, which JoinTo puts this class in front of. One mutex
 * guards all the state but is not held while a handler runs. The condition variable serves both
 * WaitForRequests and delayed answers.
 */
#include "realm/circle/CircleService.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "realm/chat/VoiceService.h"

namespace realm {

namespace {

nlohmann::json AsJson(const CircleService::Credentials& c) {
    return {{"type", c.type},
            {"endpoint", c.endpoint},
            {"accessKeyId", c.accessKeyId},
            {"accessKeySecret", c.accessKeySecret},
            {"token", c.token},
            {"bucketName", c.bucketName}};
}

}  // namespace

CircleService::CircleService() {
    On("getToken", [this](const Fields& fields) { return Token(fields); });
    On("getNoLookedNotice", [this](const Fields&) {
        // Takes the lock itself, which works because Answer calls handlers unlocked; std::mutex is
        // not recursive.
        std::lock_guard lock(mutex_);
        return HttpReply{200, unread_, "text/plain; charset=utf-8"};
    });
}

CircleService::~CircleService() { Stop(); }

void CircleService::On(std::string path, Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_[std::move(path)] = std::move(handler);
}

void CircleService::JoinTo(VoiceService& voice) {
    // Both callbacks hold this, so the object has to be alive whenever the voice service calls
    // them.
    voice.SetFront([this](const HttpRequest& request) { return Answer(request); }, [this] { Stop(); });
}

void CircleService::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a waiter cannot test the flag, miss the notify and sleep on.
        // Nothing resets it: a delay that starts after Stop ends at once.
        stopping_ = true;
    }
    changed_.notify_all();
}

void CircleService::SetUnread(std::string text) {
    std::lock_guard lock(mutex_);
    unread_ = std::move(text);
}

void CircleService::AddFault(std::string path, Scripted fault) {
    std::lock_guard lock(mutex_);
    faults_[std::move(path)].push_back(fault);
}

std::optional<std::pair<std::string, CircleService::Scripted>> CircleService::ParseFault(
    std::string_view text, std::string& error) {
    // Only the first colon splits: "getRank:delay:2.5" gives path "getRank" and name "delay:2.5".
    // Without a colon the name is empty and no fault matches.
    const std::size_t colon = text.find(':');
    const std::string_view path = text.substr(0, colon);
    const std::string_view name =
        colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    error = "--circle-fault needs PATH:FAULT, FAULT one of refused, 500, not-json, json-true, blank, delay:S";
    if (path.empty() || path.find('/') != std::string_view::npos) return std::nullopt;
    static const std::map<std::string_view, Fault> kNames = {
        {"refused", Fault::Refused},    {"500", Fault::ServerError}, {"not-json", Fault::NotJson},
        {"json-true", Fault::JsonTrue}, {"blank", Fault::Blank},
    };
    Scripted scripted;
    if (const auto found = kNames.find(name); found != kNames.end()) {
        scripted.fault = found->second;
    } else if (name.rfind("delay:", 0) == 0) {
        const std::string_view number = name.substr(6);
        double seconds = -1;
        const auto [end, rc] = std::from_chars(number.data(), number.data() + number.size(), seconds);
        // The number must fill the rest of the text, so "delay:2s" and "delay:" fail. The negated
        // test also rejects NaN, which compares false with everything.
        if (rc != std::errc{} || end != number.data() + number.size() || !(seconds >= 0) ||
            seconds > kMaxDelaySeconds)
            return std::nullopt;
        scripted = {Fault::Delay, seconds};
    } else {
        return std::nullopt;
    }
    error.clear();
    return std::make_pair(std::string(path), scripted);
}

// The caller holds mutex_.
std::optional<CircleService::Scripted> CircleService::NextFault(const std::string& path) {
    const auto found = faults_.find(path);
    if (found == faults_.end() || found->second.empty()) return std::nullopt;
    const Scripted next = found->second.front();
    found->second.pop_front();
    return next;
}

std::optional<HttpReply> CircleService::Answer(const HttpRequest& request) {
    const std::string_view base = kBase;
    if (request.method != "POST" || request.path.rfind(base, 0) != 0) return std::nullopt;
    const std::string path = request.path.substr(base.size());
    const Fields fields = FormFieldList(request.body);
    Handler handler;
    std::optional<Scripted> fault;
    {
        std::lock_guard lock(mutex_);
        // Logged before the fault plays, so a refused request counts too, as does one without a
        // handler.
        requests_.push_back({path, fields});
        fault = NextFault(path);
        // A copy, so the handler can run unlocked even if On replaces it meanwhile.
        if (const auto found = handlers_.find(path); found != handlers_.end()) handler = found->second;
    }
    changed_.notify_all();
    if (fault) {
        switch (fault->fault) {
            case Fault::Refused: {
                HttpReply dropped;
                dropped.drop = true;
                return dropped;
            }
            case Fault::ServerError:
                return HttpReply{500, R"({"success":"false"})"};
            case Fault::NotJson:
                return HttpReply{200, "<html>busy</html>", "text/html"};
            case Fault::JsonTrue:
                return HttpReply{200, "true"};
            case Fault::Blank:
                return HttpReply{200, "", "text/plain"};
            case Fault::Delay: {
                std::unique_lock lock(mutex_);
                // The wait gives up the mutex, so other requests go on. Their notify wakes it too,
                // but the predicate sends it back for the rest of the time. Afterwards the usual
                // handler answers.
                changed_.wait_for(lock, std::chrono::duration<double>(fault->seconds),
                                  [this] { return stopping_; });
                break;
            }
        }
    }
    if (!handler) return std::nullopt;
    return handler(fields);
}

HttpReply CircleService::Token(const Fields& fields) const {
    return Json(AsJson(Field(fields, "type") == "1" ? kUpload : kDownload).dump());
}

std::vector<CircleService::Request> CircleService::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<CircleService::Request> CircleService::RequestsOf(std::string_view path) const {
    std::vector<Request> of;
    // Requests() returns a copy, so moving out of it leaves the log whole.
    for (Request& request : Requests())
        if (request.path == path) of.push_back(std::move(request));
    return of;
}

bool CircleService::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    // Counts requests since construction, not since the call; false if still short at the timeout.
    return changed_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

std::string CircleService::Field(const Fields& fields, std::string_view name) {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return {};
}

}  // namespace realm

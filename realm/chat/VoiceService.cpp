/*
 * Answers voice clip uploads and downloads and the sworn group's photo calls, with scripted faults
 * to order. Each request passes the optional front first, then Answer picks a handler by path.
 * Each handler logs its call and, except for the photo lookup, takes the next fault from its own
 * queue; an empty queue means a normal answer. The clips, photos, logs and queues are shared under
 * mutex_, which a late upload releases while it waits on answered_. SetFront belongs before Start,
 * because Answer reads the front without the lock.
 */
#include "realm/chat/VoiceService.h"

#include <thread>

#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include "realm/net/TlsServer.h"

namespace realm {

namespace {

// The longest a late upload is held back; it is answered after this even if nothing else arrives.
constexpr auto kLateWait = std::chrono::seconds(10);
constexpr auto kLateLead = std::chrono::milliseconds(500);

HttpReply Json(const nlohmann::json& body) { return {200, body.dump()}; }

HttpReply Failure() { return {500, R"({"result":"error"})"}; }

// The clip followed by silence to `samples` samples, in Base64; the clip as it was when it does
// not decode.
std::string Lengthened(const std::string& base64, std::size_t samples) {
    // Decoding yields three bytes for every four characters, so 8 characters need 6 bytes plus the
    // 3 spare ones here.
    std::vector<unsigned char> bytes(base64.size() / 4 * 3 + 3);
    const int got = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                    static_cast<int>(base64.size()));
    if (got < 0 || base64.size() % 4 != 0) return base64;
    std::size_t size = static_cast<std::size_t>(got);
    // EVP_DecodeBlock counts padding as zero bytes, so each trailing '=' takes one off: "QUI="
    // reports 3 bytes but holds 2.
    if (!base64.empty() && base64.back() == '=') --size;
    if (base64.size() >= 2 && base64[base64.size() - 2] == '=') --size;
    // Samples are two bytes wide, so an odd last byte is dropped (5 becomes 4) to keep the silence
    // aligned. A clip already longer than the target is not cut.
    bytes.resize(size & ~std::size_t{1});
    if (bytes.size() < samples * 2) bytes.resize(samples * 2, 0);
    // Base64 needs four characters per started group of three bytes: 70,000 samples are 140,000
    // bytes, 46,667 groups and 186,668 characters. EVP_EncodeBlock also writes a closing NUL,
    // which falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

}  // namespace

VoiceService::VoiceService()
    : service_(std::make_unique<HttpService>(
          "voice", [this](const HttpRequest& request) { return Answer(request); })) {}

VoiceService::~VoiceService() { Stop(); }

bool VoiceService::Start(std::string& error, std::shared_ptr<const TlsIdentity> identity,
                         std::uint16_t port) {
    https_ = identity != nullptr;
    {
        std::lock_guard lock(mutex_);
        // Cleared so that the service can start again after Stop; left set, late uploads would
        // stop waiting for a later one.
        stopping_ = false;
    }
    return service_->Start(error, port, std::move(identity));
}

// Raises the flag and wakes the waiters before stopping the service, so a late upload returns at
// once instead of sitting out its ten seconds. The front gets its own wake call for the same
// stage, and the photo store stops last.
void VoiceService::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    answered_.notify_all();
    if (wakeFront_) wakeFront_();
    service_->Stop();
    store_.Stop();
}

void VoiceService::SetFront(Front front, std::function<void()> wake) {
    front_ = std::move(front);
    wakeFront_ = std::move(wake);
}

std::uint16_t VoiceService::Port() const { return service_->Port(); }

std::string VoiceService::BaseUrl() const {
    return std::string(https_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port()) + kBase;
}

void VoiceService::SetRecognised(std::string text) {
    std::lock_guard lock(mutex_);
    recognised_ = std::move(text);
}

void VoiceService::ScriptUploads(std::vector<Fault> faults) {
    std::lock_guard lock(mutex_);
    // Appended behind faults still queued; each upload uses up one, in order.
    uploadFaults_.insert(uploadFaults_.end(), faults.begin(), faults.end());
}

void VoiceService::ScriptDownloads(std::vector<Fault> faults) {
    std::lock_guard lock(mutex_);
    downloadFaults_.insert(downloadFaults_.end(), faults.begin(), faults.end());
}

// Parses the whole list before queueing anything, so an unknown name returns false and leaves the
// queues as they were. An empty list is accepted and adds nothing.
bool VoiceService::ScriptFaults(std::string_view list) {
    // The flag picks the queue, true for uploads. The "ok" names queue Fault::None, which still
    // uses up a call: "upload:ok,upload:fail" lets the first upload through and fails the second.
    static const std::map<std::string_view, std::pair<bool, Fault>> kNames = {
        {"upload:ok", {true, Fault::None}},
        {"upload:fail", {true, Fault::Fail}},
        {"upload:empty", {true, Fault::EmptyVoice}},
        {"upload:late", {true, Fault::Late}},
        {"download:ok", {false, Fault::None}},
        {"download:fail", {false, Fault::Fail}},
        {"download:expired", {false, Fault::Expired}},
        {"download:long", {false, Fault::LongClip}},
    };
    static const std::map<std::string_view, Fault> kPhotoNames = {
        {"photo:ok", Fault::None},
        {"photo:false", Fault::Refused},
        {"photo:fail", Fault::Fail},
        {"photo:junk", Fault::NotJson},
    };
    std::vector<Fault> uploads, downloads, photos;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        if (const auto photo = kPhotoNames.find(name); photo != kPhotoNames.end()) {
            photos.push_back(photo->second);
        } else {
            const auto found = kNames.find(name);
            if (found == kNames.end()) return false;
            (found->second.first ? uploads : downloads).push_back(found->second.second);
        }
        // The last name has no comma, and npos + 1 would wrap to 0 and start the same list again,
        // so that case ends the loop explicitly.
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    ScriptUploads(std::move(uploads));
    ScriptDownloads(std::move(downloads));
    ScriptPhotoUploads(std::move(photos));
    return true;
}

void VoiceService::ScriptPhotoUploads(std::vector<Fault> faults) {
    std::lock_guard lock(mutex_);
    photoFaults_.insert(photoFaults_.end(), faults.begin(), faults.end());
}

HttpReply VoiceService::AnswerPhoto(const std::string& call, const std::string& body) {
    std::lock_guard lock(mutex_);
    PhotoCall logged{call, FormFieldList(body)};
    // Returns the first field of that name, or an empty text when the form lacks it.
    auto field = [&logged](const char* name) {
        for (const auto& [key, value] : logged.fields)
            if (key == name) return value;
        return std::string();
    };
    const std::string group = field("roleId");
    photoCalls_.push_back(logged);
    // The lookup is logged but takes no fault from the queue. A group without a photo still gets
    // success, with an empty photoAddr.
    if (call == "getPhotoSwornInfo") {
        const auto found = photos_.find(group);
        return Json({{"success", "true"}, {"photoAddr", found == photos_.end() ? "" : found->second}});
    }
    const Fault fault = photoFaults_.empty() ? Fault::None : photoFaults_.front();
    if (!photoFaults_.empty()) photoFaults_.pop_front();
    // All three faults return before the photo is stored, so the group keeps the one it had.
    if (fault == Fault::Fail) return Failure();
    if (fault == Fault::NotJson) return {200, "<html>busy</html>", "text/html"};
    if (fault == Fault::Refused) return Json({{"success", "false"}});
    photos_[group] = field("photo");
    return Json({{"success", "true"}});
}

std::vector<VoiceService::PhotoCall> VoiceService::PhotoCalls() const {
    std::lock_guard lock(mutex_);
    return photoCalls_;
}

std::string VoiceService::PhotoOf(const std::string& groupId) const {
    std::lock_guard lock(mutex_);
    const auto found = photos_.find(groupId);
    return found == photos_.end() ? std::string() : found->second;
}

void VoiceService::SetPhoto(const std::string& groupId, std::string name) {
    std::lock_guard lock(mutex_);
    photos_[groupId] = std::move(name);
}

void VoiceService::SetPrintRequests(bool print) { service_->SetPrintRequests(print); }

// From here late uploads wait for ReleaseLateAnswers rather than for another upload. Calling it
// again closes the gate after a release.
void VoiceService::HoldLateAnswers() {
    std::lock_guard lock(mutex_);
    holdLate_ = true;
    lateReleased_ = false;
}

void VoiceService::ReleaseLateAnswers() {
    {
        std::lock_guard lock(mutex_);
        // The flag stays set, so late uploads arriving after the release do not wait either, until
        // HoldLateAnswers is called again.
        lateReleased_ = true;
    }
    answered_.notify_all();
}

std::vector<VoiceService::Upload> VoiceService::Uploads() const {
    std::lock_guard lock(mutex_);
    return uploads_;
}

std::vector<std::string> VoiceService::Downloads() const {
    std::lock_guard lock(mutex_);
    return downloads_;
}

std::vector<HttpService::Logged> VoiceService::Requests() const { return service_->Requests(); }

bool VoiceService::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return service_->WaitForRequests(count, timeout);
}

HttpReply VoiceService::Answer(const HttpRequest& request) {
    // The front sees every request, whatever its method; an empty optional passes it on to the
    // voice and photo paths.
    if (front_)
        if (std::optional<HttpReply> reply = front_(request)) return *reply;
    if (request.method != "POST") return {405, R"({"result":"error"})"};
    const std::map<std::string, std::string> form = FormFields(request.body);
    if (request.path == std::string(kBase) + "uploadVoice") return AnswerUpload(form);
    if (request.path == std::string(kBase) + "getVoice") return AnswerDownload(form);
    if (request.path == std::string(kBase) + "uploadPhotoSworn")
        return AnswerPhoto("uploadPhotoSworn", request.body);
    if (request.path == std::string(kBase) + "getPhotoSwornInfo")
        return AnswerPhoto("getPhotoSwornInfo", request.body);
    return {404, R"({"result":"error"})"};
}

HttpReply VoiceService::AnswerUpload(const std::map<std::string, std::string>& form) {
    std::unique_lock lock(mutex_);
    const Fault fault = uploadFaults_.empty() ? Fault::None : uploadFaults_.front();
    if (!uploadFaults_.empty()) uploadFaults_.pop_front();
    Upload upload;
    if (auto it = form.find("roleId"); it != form.end()) upload.roleId = it->second;
    if (auto it = form.find("voiceTxt"); it != form.end()) upload.voiceTxt = it->second;
    // An index rather than a reference, because other uploads may grow the vector while this one
    // waits without the lock.
    const std::size_t index = uploads_.size();
    uploads_.push_back(upload);
    if (fault == Fault::Late) {
        // Answered only once an upload that came after it has been.
        const std::size_t before = uploadsAnswered_;
        if (holdLate_) {
            // wait_for gives up the mutex while it sleeps, which lets other uploads,
            // ReleaseLateAnswers and Stop get in and change what the condition tests.
            answered_.wait_for(lock, kLateWait, [&] { return stopping_ || lateReleased_; });
        } else if (answered_.wait_for(lock, kLateWait,
                                      [&] { return stopping_ || uploadsAnswered_ > before; }) &&
                   !stopping_) {
            // The later answer is written once its handler returns: give it that head start.
            lock.unlock();
            // Slept without the mutex so that other handlers can go on; it is taken again because
            // the code below changes shared state.
            std::this_thread::sleep_for(kLateLead);
            lock.lock();
        }
    }
    // Counted before the outcome is decided, so an upload that fails also lets a waiting late one
    // go.
    ++uploadsAnswered_;
    answered_.notify_all();
    if (fault == Fault::Fail) return Failure();
    // An upload without a clip gets no key and stores nothing, though it remains in the log.
    if (upload.voiceTxt.empty()) return Json({{"result", "fail"}});
    const std::string key = "voice-" + std::to_string(nextKey_++);
    clips_[key] = upload.voiceTxt;
    // Filled in only on success, so the log shows which uploads were kept.
    uploads_[index].key = key;
    // The empty-voice fault blanks only the recognised text; the clip is stored and its key works
    // for getVoice.
    return Json({{"result", "ok"}, {"key", key}, {"voice", fault == Fault::EmptyVoice ? "" : recognised_}});
}

HttpReply VoiceService::AnswerDownload(const std::map<std::string, std::string>& form) {
    std::lock_guard lock(mutex_);
    const Fault fault = downloadFaults_.empty() ? Fault::None : downloadFaults_.front();
    if (!downloadFaults_.empty()) downloadFaults_.pop_front();
    const auto keyIt = form.find("key");
    const std::string key = keyIt == form.end() ? std::string() : keyIt->second;
    // Logged before the fault is applied, so failed downloads appear too, and a form without a key
    // is logged as an empty text.
    downloads_.push_back(key);
    if (fault == Fault::Fail) return Failure();
    const auto clip = clips_.find(key);
    // An expired clip gets the same answer as an unknown key, but it stays in clips_, so a later
    // download of that key can succeed.
    if (fault == Fault::Expired || clip == clips_.end()) return Json({{"result", "fail"}});
    // The lengthening works on a copy, so the next normal download returns the clip as uploaded.
    const std::string value =
        fault == Fault::LongClip ? Lengthened(clip->second, kLongClipSamples) : clip->second;
    return Json({{"result", "ok"}, {"value", value}});
}

}  // namespace realm

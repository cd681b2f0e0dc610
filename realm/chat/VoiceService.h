#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "realm/chat/ObjectStore.h"
#include "realm/net/HttpService.h"

namespace realm {

class TlsIdentity;

// The voice clips of the friend-circle web service, on a port of their own under "/circle/": a
// form POST of "roleId" and "voiceTxt" (Base64 samples) to "uploadVoice" keeps the clip under a
// fresh key and answers {"result":"ok","key":KEY,"voice":TEXT}, TEXT standing for the speech
// recognised; a form POST of "key" to "getVoice" answers {"result":"ok","value":BASE64}, or
// {"result":"fail"} for a key it does not keep.
//
// Each call may be scripted to go wrong, one fault per call in the order they come: an upload may
// fail (500), answer "ok" without a text, or answer late (after the next upload has been
// answered); a download may fail (500), answer the clip expired, or hand back a clip longer than
// eight seconds (the clip, then silence to 70,000 samples).
//
// The sworn group photo: "uploadPhotoSworn" ("roleId" the group id, "serverId", "photo" the
// object's name) keeps the name as the group's photo and answers {"success":"true"};
// "getPhotoSwornInfo" ("roleId", "serverId") answers {"success":"true","photoAddr":NAME}, NAME
// empty for a group without one. An upload may be scripted to answer "false" (and keep nothing),
// to fail (500) or to answer what is no JSON; the photo calls' fields are kept in order.
class VoiceService {
public:
    static constexpr const char* kBase = "/circle/";
    static constexpr std::size_t kLongClipSamples = 70000;

    enum class Fault { None, Fail, EmptyVoice, Late, Expired, LongClip, Refused, NotJson };
    // One call of the sworn photo paths: the path after the base and its fields as sent.
    struct PhotoCall {
        std::string call{};
        std::vector<std::pair<std::string, std::string>> fields{};
    };
    struct Upload {
        std::string roleId{};
        std::string voiceTxt{};
        std::string key{};  // empty when it was not kept
    };

    VoiceService();
    ~VoiceService();
    VoiceService(const VoiceService&) = delete;
    VoiceService& operator=(const VoiceService&) = delete;

    // With an identity it speaks HTTPS.
    bool Start(std::string& error, std::shared_ptr<const TlsIdentity> identity = nullptr,
               std::uint16_t port = 0);
    void Stop();
    std::uint16_t Port() const;
    // The service's base address, ending in '/': what the account login names as the circle's.
    std::string BaseUrl() const;

    // The text every kept upload is answered with (default "一段语音").
    void SetRecognised(std::string text);
    // The faults of the next uploads and downloads, one a call; after them, plain answers.
    void ScriptUploads(std::vector<Fault> faults);
    void ScriptDownloads(std::vector<Fault> faults);
    // The faults of the next sworn photo uploads, one a call: Refused, Fail or NotJson.
    void ScriptPhotoUploads(std::vector<Fault> faults);
    // "upload:fail", "upload:empty", "upload:late", "upload:ok", "download:fail", "download:expired",
    // "download:long", "download:ok", "photo:false", "photo:fail", "photo:junk", "photo:ok",
    // comma-separated, into the scripts; false for anything else.
    bool ScriptFaults(std::string_view list);
    void SetPrintRequests(bool print);
    // From here on a late answer waits for ReleaseLateAnswers() instead of a head start of its
    // follower's: a test that must see the follower's answer handled first says when it was.
    void HoldLateAnswers();
    void ReleaseLateAnswers();

    std::vector<Upload> Uploads() const;
    std::vector<std::string> Downloads() const;
    std::vector<PhotoCall> PhotoCalls() const;
    // The photo name a group holds, empty for none; a test may give one.
    std::string PhotoOf(const std::string& groupId) const;
    void SetPhoto(const std::string& groupId, std::string name);
    std::vector<HttpService::Logged> Requests() const;
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    // The rest of the circle's service on the same address (realm/circle/CircleService): every
    // request is shown to `front` first, and what it answers is answered; for none the voice and
    // photo paths above answer. `wake` ends the front's waits when the service stops. Set before
    // Start.
    using Front = std::function<std::optional<HttpReply>(const HttpRequest&)>;
    void SetFront(Front front, std::function<void()> wake);

    // The object store beside the service, where the photos named in its answers live; started
    // apart (ChatOptions::Start), stopped with the service.
    ObjectStore& Store() { return store_; }
    const ObjectStore& Store() const { return store_; }

private:
    HttpReply Answer(const HttpRequest& request);
    HttpReply AnswerUpload(const std::map<std::string, std::string>& form);
    HttpReply AnswerDownload(const std::map<std::string, std::string>& form);
    HttpReply AnswerPhoto(const std::string& call, const std::string& body);

    ObjectStore store_;
    Front front_;
    std::function<void()> wakeFront_;
    std::unique_ptr<HttpService> service_;
    bool https_ = false;
    mutable std::mutex mutex_;
    std::condition_variable answered_;
    std::size_t uploadsAnswered_ = 0;
    bool stopping_ = false;
    bool holdLate_ = false;
    bool lateReleased_ = false;
    std::string recognised_ = "一段语音";
    std::deque<Fault> uploadFaults_;
    std::deque<Fault> downloadFaults_;
    std::deque<Fault> photoFaults_;
    std::vector<PhotoCall> photoCalls_;
    std::map<std::string, std::string> photos_;
    std::map<std::string, std::string> clips_;
    std::vector<Upload> uploads_;
    std::vector<std::string> downloads_;
    int nextKey_ = 1;
};

}  // namespace realm

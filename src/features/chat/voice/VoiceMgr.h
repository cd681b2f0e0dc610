#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/chat/voice/ChatVoiceVo.h"
#include "host/scene/Object.h"

namespace host {
class AudioSource;
class GameObject;
}  // namespace host
class GameCD;

// Voice messages: records from the microphone, uploads the clip to the voice service (the friend
// circle's web service) and hands the answer's key and recognised text to whoever sends the line;
// downloads a clip by its key and plays it. Everything runs on the main thread: the posts are
// tasks of the start-up scene's request component.
//
// Each upload's answer resolves that upload alone, whatever order the answers come in and
// whether an earlier one failed, so a line always goes out on the channel it was recorded for.
class VoiceMgr {
public:
    using DelegateVoice = std::function<void(const std::string& text, const ChatVoiceVo& vo)>;

    static constexpr int kFrequency = 8000;
    static constexpr int kMaxSeconds = 8;
    static constexpr int kMaxSamples = kFrequency * kMaxSeconds;
    static constexpr std::int32_t kPlayCD = 7;
    static constexpr const char* kRecordTemplate = "UI/Chat/VoiceRecordSource";
    static constexpr const char* kPlayTemplate = "UI/Chat/VoicePlaySource";
    static constexpr const char* kClipName = "MySinusoid";

    // The voice service may be reached over plain http ("auth.allowHttp"); off, only https.
    static inline bool allowHttp = false;

    static VoiceMgr& getInstance();
    static void ResetForTests();

    // Called with each answered upload; the screen opened last puts its sender here.
    DelegateVoice onChatVoiceFromServer;

    // An upload waiting for its answer; `ticket` ties it to its own request.
    struct WaitingUpload {
        std::uint64_t ticket = 0;
        ChatVoiceVo vo;
    };
    // Oldest first.
    std::deque<WaitingUpload> voiceSend;

    float recordTime = 0;
    bool isRecord = false;

    bool startRecord();
    void stopRecord(std::int32_t channel, std::int64_t sender, std::int64_t receiver);
    void httpGetVoice(const std::string& key);
    // Plays decoded samples on the playback source, pausing other sound until the clip's time
    // is up.
    void playVoice(const std::vector<float>& samples);

    // The recording and playback sources; none before first use.
    host::AudioSource* recordSource() const;
    host::AudioSource* playSource() const;

    // base + call when the base is an address the client may post to; empty otherwise.
    static std::string ServiceUrl(const std::string& base, const char* call);

    // What the requests' completions call with the service's answers.
    void OnUploadAnswer(std::uint64_t ticket, const std::string& body);
    void OnUploadFailed(std::uint64_t ticket, const std::string& error);
    void OnGetVoiceAnswer(const std::string& key, const std::string& body);

private:
    VoiceMgr() = default;
    void Upload(ChatVoiceVo vo);
    void OnPlayEnd(GameCD& cd);
    std::optional<ChatVoiceVo> Take(std::uint64_t ticket);
    static float Now();

    host::Handle<host::GameObject> voiceRecord_;
    host::Handle<host::GameObject> voicePlay_;
    std::uint64_t nextTicket_ = 1;
};

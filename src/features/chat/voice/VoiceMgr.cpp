/*
 * Runs a voice message from microphone to service and back to a speaker. startRecord() and
 * stopRecord() frame a recording, whose samples Upload() encodes and posts while the message waits
 * in voiceSend under a ticket. The answer takes it out again and passes it to
 * onChatVoiceFromServer. The other way, httpGetVoice() fetches a clip by key and playVoice() plays
 * it while other sound is paused. Completions reach the manager through getInstance(), so they
 * hold no pointer to it.
 */
#include "features/chat/voice/VoiceMgr.h"

#include <algorithm>
#include <cmath>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/http/HttpUtility.h"
#include "features/chat/voice/VoiceAnswer.h"
#include "features/chat/voice/VoiceSamples.h"
#include "features/circle/service/CircleProxy.h"
#include "host/audio/AudioClip.h"
#include "host/audio/Microphone.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"
#include "util/sound/SoundPlayer.h"
#include "util/sound/SoundUtil.h"

namespace {

// A function-local static exists from its first use, so static initialisers in other files can
// reach it in any order.
std::unique_ptr<VoiceMgr>& Slot() {
    static std::unique_ptr<VoiceMgr> slot;
    return slot;
}

// Exists for its initialiser alone, which files the reset when the program starts.
[[maybe_unused]] const bool kVoiceMgrResetFiled = TestReset::File(&VoiceMgr::ResetForTests);

// A kept object with an audio source, from its template when there is one.
host::Handle<host::GameObject> MakeSource(const char* templatePath, const char* name) {
    host::GameObject* object = nullptr;
    if (auto made = host::Resources::Instance().LoadTemplate(templatePath))
        object = &made->Instantiate(nullptr);
    // Without a template a bare object serves as well, since the SoundPlayer is added below if
    // absent.
    if (!object) object = &host::GameObject::Create(name);
    object->SetName(name);
    object->GetOrAddComponent<SoundPlayer>();
    // Kept across scene loads, so a recording or playback is not cut off by a scene change.
    if (host::Engine* engine = host::Engine::Current()) engine->Scenes().DontDestroyOnLoad(*object);
    return host::Handle<host::GameObject>(object);
}

// Null for an object never made or already destroyed, or one without a SoundPlayer.
host::AudioSource* SourceOf(const host::Handle<host::GameObject>& object) {
    if (!object) return nullptr;
    SoundPlayer* player = object->GetComponent<SoundPlayer>();
    return player ? &player->source() : nullptr;
}

}  // namespace

// Builds the manager on first use, and anew after ResetForTests(). The constructor is private,
// which is why std::make_unique cannot be used here.
VoiceMgr& VoiceMgr::getInstance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new VoiceMgr());
    return *slot;
}

void VoiceMgr::ResetForTests() {
    Slot().reset();
    // Static, so deleting the instance does not clear it.
    allowHttp = false;
}

float VoiceMgr::Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->RealtimeSinceStartup()) : 0.0f;
}

host::AudioSource* VoiceMgr::recordSource() const { return SourceOf(voiceRecord_); }
host::AudioSource* VoiceMgr::playSource() const { return SourceOf(voicePlay_); }

// Tests the scheme as a case-sensitive prefix and adds no slash between base and call, so the base
// must bring its own. Callers take an empty result as "do not post".
std::string VoiceMgr::ServiceUrl(const std::string& base, const char* call) {
    const bool secure = base.rfind("https://", 0) == 0;
    const bool plain = allowHttp && base.rfind("http://", 0) == 0;
    return secure || plain ? base + call : std::string();
}

// Returns false while a recording runs, whether begun here or elsewhere on the default microphone.
// The source is made before that test, and made again if its object has been destroyed.
bool VoiceMgr::startRecord() {
    if (!voiceRecord_) voiceRecord_ = MakeSource(kRecordTemplate, "VoiceRecordSource");
    if (isRecord || host::Microphone::IsRecording("")) return false;
    isRecord = true;
    // The clip has room for 8 s at 8000 Hz, the 64000 samples that stopRecord() reads back.
    if (host::AudioSource* source = recordSource())
        source->SetClip(host::Microphone::Start("", false, kMaxSeconds, kFrequency));
    recordTime = Now();
    return true;
}

// Ends the recording and uploads it unless it is too short. The length is rounded up after adding
// half a second: 0.4 s gives ceil(0.9) = 1 and is dropped, 0.6 s gives ceil(1.1) = 2 and is sent
// as 2 s, and 7.6 s gives 9, which is cut to 8 with a tip.
void VoiceMgr::stopRecord(std::int32_t channel, std::int64_t sender, std::int64_t receiver) {
    host::AudioSource* source = recordSource();
    if (!source || !source->clip()) {
        // Nothing is being recorded, so the next press may try again.
        isRecord = false;
        PopTips::ShowPopTips("录音设备未装备好");
        return;
    }
    host::Microphone::End("");
    auto n = static_cast<std::int32_t>(std::ceil(Now() - recordTime + 0.5f));
    if (n > kMaxSeconds) {
        PopTips::ShowPopTips("最长录音时间" + std::to_string(kMaxSeconds) + "秒");
        n = kMaxSeconds;
    }
    // Cleared before the length test, so a press that was too short does not block the next one.
    isRecord = false;
    if (n <= 1) {
        PopTips::ShowPopTips("少侠，录制时间太短");
        return;
    }
    std::vector<float> samples(kMaxSamples);
    source->clip()->GetData(samples, 0);
    ChatVoiceVo vo;
    vo.channel = channel;
    vo.sender = sender;
    vo.receiver = receiver;
    vo.sec = n;
    // Keeps the first n seconds, for example 2 × 8000 = 16000 samples. The cap on n above keeps
    // the end iterator inside the buffer.
    vo.dataFloat.assign(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(n) * kFrequency);
    Upload(std::move(vo));
}

// Queues the message before posting it, so each outcome, even a missing service address, finds it
// under its ticket. An empty recording is dropped before it gets one.
void VoiceMgr::Upload(ChatVoiceVo vo) {
    std::string text = VoiceSamples::Encode(vo.dataFloat);
    if (text.empty()) return;
    const std::uint64_t ticket = nextTicket_++;
    host::UserLines::Say("voice: uploading " + std::to_string(vo.sec) + " s (" +
                         std::to_string(vo.dataFloat.size()) + " samples) for channel " +
                         std::to_string(vo.channel));
    // Read now, because the next line moves vo away.
    const std::int64_t roleId = vo.sender;
    voiceSend.push_back({ticket, std::move(vo)});
    const std::string url = ServiceUrl(CircleProxy::circleUrl, "uploadVoice");
    HttpUtility* http = HttpUtility::Instance();
    if (url.empty() || !http) {
        DebugUtil::log("voice: no usable voice service address '" + CircleProxy::circleUrl + "'",
                       DebugUtil::WARNING);
        OnUploadFailed(ticket, "no voice service");
        return;
    }
    http->sendHttpPostRequest(
        url, {{"roleId", std::to_string(roleId)}, {"voiceTxt", std::move(text)}},
        [ticket](const std::string& body) { VoiceMgr::getInstance().OnUploadAnswer(ticket, body); },
        [ticket](const std::string& error) { VoiceMgr::getInstance().OnUploadFailed(ticket, error); });
}

// Removes and returns one waiting message. It searches by ticket because answers may arrive in any
// order: with 1, 2 and 3 waiting, an answer to 2 leaves 1 and 3. An unknown or already taken
// ticket gives nullopt.
std::optional<ChatVoiceVo> VoiceMgr::Take(std::uint64_t ticket) {
    const auto it = std::find_if(voiceSend.begin(), voiceSend.end(),
                                 [ticket](const WaitingUpload& w) { return w.ticket == ticket; });
    if (it == voiceSend.end()) return std::nullopt;
    ChatVoiceVo vo = std::move(it->vo);
    voiceSend.erase(it);
    return vo;
}

void VoiceMgr::OnUploadAnswer(std::uint64_t ticket, const std::string& body) {
    const std::optional<VoiceAnswer::Uploaded> answer = VoiceAnswer::ReadUpload(body);
    if (!answer) {
        // The result is dropped on purpose: the failed message must leave the queue.
        Take(ticket);
        PopTips::ShowPopTips("语音翻译失败，请重试！");
        PopTips::ShowPopTips("被你击败了，听不懂你在说什么！");
        return;
    }
    std::optional<ChatVoiceVo> vo = Take(ticket);
    // A ticket no longer waiting sends nothing, so one upload cannot produce two lines.
    if (!vo) return;
    vo->key = answer->key;
    host::UserLines::Say("voice: the clip is kept under key " + answer->key + " (" + answer->text + ")");
    if (onChatVoiceFromServer) onChatVoiceFromServer(answer->text, *vo);
}

void VoiceMgr::OnUploadFailed(std::uint64_t ticket, const std::string& error) {
    Take(ticket);
    DebugUtil::log("voice: upload failed: " + error, DebugUtil::WARNING);
    PopTips::ShowPopTips("语音服务器连接失败");
}

void VoiceMgr::httpGetVoice(const std::string& key) {
    const std::string url = ServiceUrl(CircleProxy::circleUrl, "getVoice");
    HttpUtility* http = HttpUtility::Instance();
    if (url.empty() || !http) {
        DebugUtil::log("voice: no usable voice service address '" + CircleProxy::circleUrl + "'",
                       DebugUtil::WARNING);
        return;
    }
    host::UserLines::Say("voice: fetching the clip of key " + key);
    http->sendHttpPostRequest(
        url, {{"key", key}},
        [key](const std::string& body) { VoiceMgr::getInstance().OnGetVoiceAnswer(key, body); },
        [](const std::string& error) {
            DebugUtil::log("voice: download failed: " + error, DebugUtil::WARNING);
        });
}

// The key serves only the log line; the samples come from the body, limited to what the playback
// clip holds.
void VoiceMgr::OnGetVoiceAnswer(const std::string& key, const std::string& body) {
    const std::optional<std::vector<float>> samples = VoiceAnswer::ReadDownload(body, kMaxSamples);
    if (!samples) {
        PopTips::ShowPopTips("语音已过期");
        return;
    }
    host::UserLines::Say("voice: the clip of key " + key + " arrived");
    playVoice(*samples);
}

// Plays samples through a clip of fixed length, filled from the start. Other sound comes back when
// the kPlayCD timer ends and calls OnPlayEnd(), not through an event of the source.
void VoiceMgr::playVoice(const std::vector<float>& samples) {
    if (!voicePlay_) voicePlay_ = MakeSource(kPlayTemplate, "VoicePlaySource");
    host::AudioSource* source = playSource();
    if (!source) return;
    // The previous clip's samples are released before a new clip replaces it.
    if (source->clip()) source->clip()->UnloadAudioData();
    auto clip = host::AudioClip::Create(kClipName, kMaxSamples, 1, kFrequency, false);
    const auto seconds = static_cast<float>(samples.size() / kFrequency);
    std::shared_ptr<GameCD> cd = GameCDMgr::getInstance().startCDTimer(kPlayCD, seconds, 1);
    SoundUtil::pauseAllSound();
    if (cd) cd->addTimeEndListener(this, &VoiceMgr::OnPlayEnd);
    // The clip holds kMaxSamples, so a longer vector from another caller is cut to fit.
    clip->SetData(std::span<const float>(samples.data(), std::min<std::size_t>(samples.size(), kMaxSamples)),
                  0);
    source->SetClip(std::move(clip));
    source->Play();
    host::UserLines::Say("voice: playing " + std::to_string(samples.size()) + " samples");
}

void VoiceMgr::OnPlayEnd(GameCD&) { SoundUtil::resumeAllSound(); }

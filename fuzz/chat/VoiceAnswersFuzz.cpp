// Random bodies as the voice service's answers: the first byte picks the call (even an upload's
// answer to a waiting clip, odd a download's). Nothing crashes; an upload answer resolves its own
// clip and no other, and a download never plays more than eight seconds.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "features/chat/voice/VoiceAnswer.h"
#include "features/chat/voice/VoiceMgr.h"
#include "fuzz/FuzzWorld.h"
#include "host/audio/AudioSource.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

struct World : FuzzWorld {
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    VoiceMgr& voice = VoiceMgr::getInstance();
    if (data[0] % 2 == 0) {
        int answered = 0;
        voice.onChatVoiceFromServer = [&answered](const std::string& text, const ChatVoiceVo& vo) {
            if (text.empty() || vo.key.empty() || vo.channel != 1011) std::abort();
            ++answered;
        };
        ChatVoiceVo mine, other;
        mine.channel = 1011;
        other.channel = 1010;
        voice.voiceSend.push_back({1, mine});
        voice.voiceSend.push_back({2, other});
        voice.OnUploadAnswer(1, body);
        if (voice.voiceSend.size() != 1 || voice.voiceSend.front().ticket != 2) std::abort();
        if ((answered == 1) != VoiceAnswer::ReadUpload(body).has_value()) std::abort();
    } else {
        voice.OnGetVoiceAnswer("k", body);
        if (const host::AudioSource* source = voice.playSource(); source && source->clip())
            if (source->clip()->frameCount() > VoiceMgr::kMaxSamples) std::abort();
        if (const auto samples = VoiceAnswer::ReadDownload(body, VoiceMgr::kMaxSamples))
            if (samples->size() > static_cast<std::size_t>(VoiceMgr::kMaxSamples)) std::abort();
    }
    return 0;
}

// The chat proxy's voice clips.

#include <algorithm>
#include <span>

#include "features/chat/ChatProxy.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"

// Plays the samples through the given source as a mono clip of 160000 samples at 8000 Hz, which is
// 20 seconds; longer data is cut there.
void ChatProxy::playVoice(host::AudioSource& aud, const std::vector<float>& data) {
    constexpr int kSamples = 160000;
    auto clip = host::AudioClip::Create("MySinusoid", kSamples, 1, 8000, false);
    clip->SetData(std::span<const float>(data.data(), std::min<std::size_t>(data.size(), kSamples)), 0);
    aud.SetClip(std::move(clip));
    aud.Play();
}

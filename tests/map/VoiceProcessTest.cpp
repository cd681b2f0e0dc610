/*
 * Checks both directions of the voice conversion: four little-endian bytes become one float
 * sample, leftover bytes are dropped, a long input is cut at kMaxSamples, and a clip's bytes turn
 * back into its samples.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/audio/AudioClip.h"
#include "map/media/VoiceProcess.h"

namespace {

TEST(VoiceProcessTest, FourBytesASampleAndTrailingBytesIgnored) {
    // 1.0f and -0.5f, little-endian.
    const std::vector<std::uint8_t> two{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xBF};
    for (std::size_t extra : {0u, 1u, 3u}) {
        std::vector<std::uint8_t> bytes = two;
        bytes.insert(bytes.end(), extra, 0x7F);
        const std::vector<float> samples = VoiceProcess::SetData(bytes);
        ASSERT_EQ(samples.size(), 2u) << bytes.size();
        EXPECT_EQ(samples[0], 1.0f);
        EXPECT_EQ(samples[1], -0.5f);
    }
}

TEST(VoiceProcessTest, OutsideBytesFillAtMostOneClip) {
    // Ten samples over the cap, so an uncut result would fail the size check.
    const std::vector<std::uint8_t> bytes((VoiceProcess::kMaxSamples + 10) * 4, 0);
    EXPECT_EQ(VoiceProcess::SetData(bytes).size(), VoiceProcess::kMaxSamples);
    EXPECT_TRUE(VoiceProcess::SetData({}).empty());
}

TEST(VoiceProcessTest, AClipsBytesReadBackToItsSamples) {
    auto clip = host::AudioClip::Create("voice", 4, 1, 8000, false);
    const std::vector<float> written{0.5f, -0.25f, 0.0f, 1.0f};
    clip->SetData(std::span<const float>(written), 0);
    // The expected values come from the clip, not from written, so the comparison does not depend
    // on how the clip stores a sample.
    std::vector<float> stored(4);
    clip->GetData(stored, 0);
    EXPECT_EQ(VoiceProcess::SetData(VoiceProcess::GetData(*clip)), stored);
}

}  // namespace

/*
 * Checks microphone capture against a scripted device and a clock the test moves by hand. Start
 * returns a clip of fixed size, and the capture position follows from the time passed and the
 * sample rate, so no real waiting or hardware is needed. The microphone is global state and is
 * reset around each test of the fixture. The last test covers the clip's own conversion between
 * floats and 16-bit samples.
 */
#include "host/audio/Microphone.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MicrophoneTest : public ::testing::Test {
protected:
    void SetUp() override { host::Microphone::ResetForTests(); }
    void TearDown() override { host::Microphone::ResetForTests(); }

    // Installs a new scripted device. The clock callback reads the fixture's member on each call,
    // so a test lets time pass by adding to it; the reset in TearDown comes before the fixture is
    // destroyed.
    void Script(std::vector<std::int16_t> samples) {
        host::Microphone::UseBackend(
            std::make_unique<host::ScriptedMicrophone>(std::move(samples), [this] { return now; }));
    }
    static std::vector<float> Read(const host::AudioClip& clip, int count, int offset = 0) {
        std::vector<float> out(static_cast<std::size_t>(count));
        EXPECT_TRUE(clip.GetData(out, offset));
        return out;
    }

    double now = 100;
};

TEST_F(MicrophoneTest, WithoutADeviceThereIsNoClip) {
    EXPECT_TRUE(host::Microphone::devices().empty());
    EXPECT_EQ(host::Microphone::Start("", false, 8, 8000), nullptr);
    EXPECT_FALSE(host::Microphone::IsRecording(""));
}

TEST_F(MicrophoneTest, TheClipFillsAsTheClockRunsAndKeepsWhatArrivedAtTheEnd) {
    Script({32767, -32767, 16384});
    // 2 seconds at 4 samples per second give the 8 frames checked below.
    const auto clip = host::Microphone::Start("", false, 2, 4);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frameCount(), 8);
    EXPECT_EQ(clip->frequency(), 4);
    EXPECT_TRUE(host::Microphone::IsRecording("scripted"));
    // A second capture while one runs, and another device, start nothing.
    EXPECT_EQ(host::Microphone::Start("", false, 2, 4), nullptr);
    EXPECT_EQ(host::Microphone::Start("other", false, 2, 4), nullptr);
    // 1.25 seconds at 4 per second is 5 frames. The script holds only 3 samples, so the rest of
    // the clip stays silent.
    now += 1.25;
    EXPECT_EQ(host::Microphone::GetPosition(""), 5);
    host::Microphone::End("");
    EXPECT_FALSE(host::Microphone::IsRecording(""));
    now += 5;
    EXPECT_EQ(host::Microphone::GetPosition(""), 5) << "nothing arrives after the end";
    const std::vector<float> got = Read(*clip, 8);
    EXPECT_EQ(got, (std::vector<float>{1.0f, -1.0f, 16384 / 32767.0f, 0, 0, 0, 0, 0}));
    // Reading past the clip gives silence; an offset outside it is refused.
    EXPECT_EQ(Read(*clip, 3, 7), (std::vector<float>{0, 0, 0}));
    std::vector<float> none(1);
    EXPECT_FALSE(clip->GetData(none, 9));
}

TEST_F(MicrophoneTest, AFullClipStopsTheCaptureUnlessItLoops) {
    struct Case {
        bool loop;
        bool recording;
        int position;
        float first;
    };
    for (const Case c : {Case{false, false, 4, 1.0f}, Case{true, true, 2, -1.0f}}) {
        SCOPED_TRACE(c.loop);
        Script({32767, 0, 0, 0, -32767, 0});
        const auto clip = host::Microphone::Start("", c.loop, 1, 4);
        ASSERT_NE(clip, nullptr);
        // 1.5 seconds at 4 per second is 6 frames for a clip of 4. Without looping the capture
        // stops full at position 4 and keeps the first sample, 1.0. With looping it wraps to
        // position 2, and the fifth sample, -1.0, has replaced the first.
        now += 1.5;
        EXPECT_EQ(host::Microphone::IsRecording(""), c.recording);
        EXPECT_EQ(host::Microphone::GetPosition(""), c.position);
        EXPECT_FLOAT_EQ(Read(*clip, 1)[0], c.first);
        host::Microphone::End("");
        // The next capture starts again from the script's first sample.
        EXPECT_NE(host::Microphone::Start("", false, 1, 4), nullptr);
        host::Microphone::End("");
    }
}

TEST(AudioClipData, SamplesAreClampedAndWritesStopAtTheEnd) {
    const auto clip = host::AudioClip::Create("c", 3, 1, 8000, false);
    // Extra values are dropped and the call still succeeds: the fourth does not fit in 3 frames.
    // 2.0 is clamped to 32767, and -0.5 × 32767 = -16383.5 is rounded to -16384.
    EXPECT_TRUE(clip->SetData(std::vector<float>{2.0f, -0.5f, 0.25f, 1.0f}, 0));
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{32767, -16384, 8192}));
    // An offset beyond the clip's 3 frames is refused outright, unlike data that only runs over
    // the end.
    EXPECT_FALSE(clip->SetData(std::vector<float>{0.1f}, 4));
    clip->UnloadAudioData();
    EXPECT_TRUE(clip->samples().empty());
    EXPECT_FLOAT_EQ(clip->length(), 3 / 8000.0f) << "the length stays for a source still playing it";
}

}  // namespace

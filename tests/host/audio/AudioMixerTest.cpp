#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/audio/AudioMixer.h"

namespace host {
namespace {

// Records what the mixer tells its backend, to check that the backend mirrors the voices' states.
class RecordingBackend final : public AudioBackend {
public:
    explicit RecordingBackend(std::vector<std::string>& log) : log_(log) {}
    const char* name() const override { return "recording"; }
    void Play(const AudioSource& s, float gain) override { Note("play", s, gain); }
    void Pause(const AudioSource& s) override { Note("pause", s, -1); }
    void Stop(const AudioSource& s) override { Note("stop", s, -1); }
    void Update(const AudioSource& s, float gain) override { Note("update", s, gain); }
    void Release(const AudioSource& s) override { Note("release", s, -1); }

private:
    // A negative gain means the call has none, giving "pause 3", while a gain of 0.4 is noted as
    // "play 3 40". Adding 0.5 before the cast rounds to the nearest percent, so a float slightly
    // below 0.4 does not become 39.
    void Note(const char* what, const AudioSource& s, float gain) {
        std::string line = std::string(what) + " " + std::to_string(s.id());
        if (gain >= 0) line += " " + std::to_string(static_cast<int>(gain * 100 + 0.5f));
        log_.push_back(line);
    }
    std::vector<std::string>& log_;
};

class AudioMixerTest : public ::testing::Test {
protected:
    void SetUp() override { AudioMixer::ResetForTests(); }
    void TearDown() override { AudioMixer::ResetForTests(); }
};

TEST_F(AudioMixerTest, OneOffSoundStopsAtTheEndOfItsClip) {
    AudioSource source;
    source.SetClip(AudioClip::Silent("click", 0.5f));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    AudioMixer::Instance().Update(0.3f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 1e-6);
    // Two steps of 0.3 make 0.6, past the clip's 0.5 seconds, so the source stops by itself and
    // leaves the playing count.
    AudioMixer::Instance().Update(0.3f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(AudioMixer::Instance().PlayingCount(), 0u);
}

TEST_F(AudioMixerTest, LoopingSoundWrapsAndPausedSoundHolds) {
    AudioSource music(AudioChannel::Music);
    music.SetClip(AudioClip::Silent("bgm", 2.0f));
    music.SetLoop(true);
    music.Play();
    // The position wraps by the clip length: 2.5 seconds into a 2 second loop is 0.5.
    AudioMixer::Instance().Update(2.5f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 0.5f, 1e-5);
    music.Pause();
    // Time passes for the mixer but not for a paused source, so UnPause resumes at 0.5.
    AudioMixer::Instance().Update(1.0f);
    EXPECT_EQ(music.state(), AudioSource::State::Paused);
    EXPECT_NEAR(music.time(), 0.5f, 1e-5);
    music.UnPause();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 0.5f, 1e-5);
}

TEST_F(AudioMixerTest, PlayWithoutClipDoesNothingAndPitchScalesTime) {
    AudioSource source;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    source.SetClip(AudioClip::Silent("x", 1.0f));
    source.SetPitch(0.5f);
    source.Play();
    // Pitch scales the elapsed time: 1.5 seconds at 0.5 move the position by 0.75, still inside
    // the 1 second clip.
    AudioMixer::Instance().Update(1.5f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.75f, 1e-6);
}

TEST_F(AudioMixerTest, BackendSeesGainOfSourceAndChannel) {
    std::vector<std::string> log;
    AudioMixer::Instance().UseBackend(std::make_unique<RecordingBackend>(log));
    // Owned by a pointer so that the source can be destroyed while the backend is still recording,
    // which makes the release visible.
    auto source = std::make_unique<AudioSource>(AudioChannel::Music);
    // Kept as text now, since the source is gone by the time the log is compared.
    const std::string id = std::to_string(source->id());
    source->SetClip(AudioClip::Silent("bgm", 1.0f));
    source->SetVolume(0.8f);
    AudioMixer::Instance().SetChannelVolume(AudioChannel::Music, 0.5f);
    AudioMixer::Instance().SetChannelVolume(AudioChannel::Effect, 0.1f);  // not this source
    source->Play();
    source->SetVolume(2.0f);  // clamped to 1
    source.reset();
    // The gain is source volume times channel volume: 0.8 × 1 is 80, 0.8 × 0.5 is 40, and the
    // clamped 1 × 0.5 is 50. Changes are sent even before Play, and the Effect channel's change
    // leaves no line for this Music source.
    EXPECT_EQ(log, (std::vector<std::string>{"update " + id + " 80", "update " + id + " 40",
                                             "play " + id + " 40", "update " + id + " 50", "release " + id}));
    EXPECT_TRUE(AudioMixer::Instance().sources().empty());
}

TEST(AudioClipTest, ReadsPcmWave) {
    // 44-byte header, mono, 8000 Hz, 16-bit, four samples.
    const std::vector<std::uint8_t> wav = {'R', 'I', 'F',  'F',  44, 0, 0, 0,    'W',  'A', 'V',  'E',  'f',
                                           'm', 't', ' ',  16,   0,  0, 0, 1,    0,    1,   0,    0x40, 0x1F,
                                           0,   0,   0x80, 0x3E, 0,  0, 2, 0,    16,   0,   'd',  'a',  't',
                                           'a', 8,   0,    0,    0,  1, 0, 0xFF, 0xFF, 0,   0x80, 0xFF, 0x7F};
    auto clip = AudioClip::FromWav("beep", wav);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
    // The expected values include both ends of the signed 16-bit range, so a mistake in sign or
    // byte order would show.
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{1, -1, -32768, 32767}));
    EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000);
}

TEST(AudioClipTest, RejectsBrokenWaves) {
    std::vector<std::uint8_t> wav = {'R', 'I', 'F', 'F', 0,   0,    0, 0, 'W', 'A', 'V',
                                     'E', 'd', 'a', 't', 'a', 0xFF, 0, 0, 0,   1,   2};
    EXPECT_THROW(AudioClip::FromWav("a", wav), std::invalid_argument);  // chunk past the end
    // The data size now matches the two bytes that follow, so the size check passes and the
    // missing format chunk is what gets refused.
    wav[16] = 2;
    EXPECT_THROW(AudioClip::FromWav("a", wav), std::invalid_argument);  // no format chunk
    // Input too short to hold even the file header must throw as well, not be read past its end.
    EXPECT_THROW(AudioClip::FromWav("a", std::vector<std::uint8_t>{'R', 'I'}), std::invalid_argument);
}

}  // namespace
}  // namespace host

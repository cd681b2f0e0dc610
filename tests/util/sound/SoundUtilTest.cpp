/*
 * Drives the sound helpers through a scene with one root for music and effects and another for
 * voices, and checks what is loaded, how loud it plays and when it goes away. Seams stand in for
 * the settings, the asset loads, the roots and the cutscene flag, and read the fixture's fields
 * when called, so a test can change them midway. Loads answer through the engine's queue, so a
 * sound appears one Frame after it was requested. The sound helpers keep static state, which is
 * reset before and after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/facts/SharedFactsSeams.h"
#include "core/seam/SeamOverride.h"
#include "host/audio/AudioMixer.h"
#include "host/log/UserLines.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "util/sound/SoundPlayer.h"
#include "util/sound/SoundSeams.h"
#include "util/sound/SoundUtil.h"

namespace {

// A world scene with its two sound roots, stored settings and a resource manager that answers
// each load on the next frame with a silent clip of a known length.
class SoundUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::AudioMixer::ResetForTests();
        SoundUtil::ResetForTests();
        soundRoot = &host::GameObject::Create("SoundRoot");
        npcRoot = &host::GameObject::Create("NpcSpeakerRoot");
        SoundSeams& sound = SoundSeams::Instance();
        // The settings are read from the fixture on each call, so a change to the field takes
        // effect without setting the seam again.
        seams.Set(sound.settings, [this] { return settings; });
        seams.Set(sound.loadTemplateAsync,
                  [this](const std::string& folder, SoundUtil::AssetType, const std::string& name,
                         const std::string& prefix, SoundUtil::ClipCallback done) {
                      // Records the request as prefix, folder and name joined by bars, which lets
                      // one string comparison check how a path was split.
                      loads.push_back(prefix + "|" + folder + "|" + name);
                      // The name and the callback are captured by value because the lambda runs in
                      // a later step, after the references passed in may have ended.
                      engine.Post([name, done] { done(host::AudioClip::Silent(name, 2.0f)); });
                  });
        seams.Set(sound.getTemplateAsync, [this](std::int32_t, bool, SoundUtil::ClipCallback done) {
            // The clip is read when the answer is delivered, not when it is requested. A test has
            // to set pendingClip before the Frame that brings the answer.
            engine.Post([this, done] { done(pendingClip); });
        });
        seams.Set(sound.unloadAssetbundle, [this](std::int32_t id) { unloaded.push_back(id); });
        seams.Set(sound.soundRoot, [this] { return soundRoot; });
        seams.Set(sound.npcSpeakerRoot, [this] { return npcRoot; });
        seams.Set(sound.sceneMusic, [this] { return music; });
        seams.Set(SharedFactsSeams::Instance().isPlayingCG, [this] { return cutscene; });
    }
    // Runs before the fixture's members are destroyed, so the static sound state is dropped while
    // the engine and the scene objects still exist.
    void TearDown() override { SoundUtil::ResetForTests(); }

    void Frame(double seconds = 1.0 / 30) {
        clock.Advance(seconds);
        engine.Step();
    }
    // Objects whose destruction was requested stay attached until the end of the frame. They are
    // left out here, so a sound counts as gone as soon as its removal is asked for.
    std::vector<std::string> Children(host::GameObject* parent) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            if (!parent->GetChild(i).IsDestroyRequested()) names.push_back(parent->GetChild(i).Name());
        }
        return names;
    }
    // The index counts raw children, including those awaiting destruction, so it can differ from a
    // position in Children. The child must exist and carry a SoundPlayer, as neither is checked.
    host::AudioSource& SourceOf(host::GameObject* parent, std::size_t index) {
        return parent->GetChild(index).GetComponent<SoundPlayer>()->source();
    }

    host::ManualClock clock;
    // Must follow the clock it refers to. It is also built before SetUp runs, which creates the
    // scene roots.
    host::Engine engine{clock};
    SeamOverride seams;
    host::GameObject* soundRoot = nullptr;
    host::GameObject* npcRoot = nullptr;
    // Can be emptied with reset to act as settings that are not there yet.
    std::optional<SoundUtil::Settings> settings = SoundUtil::Settings{};
    std::vector<std::string> loads;
    std::vector<std::int32_t> unloaded;
    // Shared with the test, which can change the clip's loading state after it has been handed
    // out.
    std::shared_ptr<host::AudioClip> pendingClip;
    bool cutscene = false;
    std::string music = "bgm_town";
};

// Kind 1 follows blBGM. Kind 3 is off even with the default settings, and without settings kind 2,
// on before, reads as off.
TEST_F(SoundUtilTest, SwitchesFollowTheSettings) {
    EXPECT_TRUE(SoundUtil::isOpenMusic(1));
    EXPECT_TRUE(SoundUtil::isOpenMusic(2));
    EXPECT_FALSE(SoundUtil::isOpenMusic(3));
    settings->blBGM = false;
    EXPECT_FALSE(SoundUtil::isOpenMusic(1));
    settings.reset();
    EXPECT_FALSE(SoundUtil::isOpenMusic(2));
}

TEST_F(SoundUtilTest, EffectsOffSilencesEverythingButNpcVoices) {
    settings->blSoundEffect = false;
    SoundUtil::PlayUIDefaultSound();
    SoundUtil::playAudio("Assets/Kelvast/Audio/boom", false);
    host::AudioSource own;
    SoundUtil::playSound(&own, 80066, true, false);
    SoundUtil::playNpcSpeak("Assets/Kelvast/Audio/Voice/npc_01");
    Frame();
    // Four sounds were asked for and a single load was made, so the others were dropped before
    // reaching the loader.
    EXPECT_EQ(loads, (std::vector<std::string>{"audio_bundle_|Assets/Kelvast/Audio/Voice|npc_01"}));
    // A voice object is named after its full path, unlike the click and music objects, which carry
    // the bare clip name.
    EXPECT_EQ(Children(npcRoot), (std::vector<std::string>{"Assets/Kelvast/Audio/Voice/npc_01"}));
    EXPECT_FALSE(own.isPlaying());
}

TEST_F(SoundUtilTest, ClickSoundPlaysAtEffectVolumeAndRemovesItself) {
    settings->iEffectSound = 30;
    SoundUtil::PlayUIDefaultSound();
    Frame();
    ASSERT_EQ(Children(soundRoot), (std::vector<std::string>{"click"}));
    EXPECT_EQ(loads.front(), "audio_bundle_|Assets/Kelvast/Audio/UI|click");
    host::AudioSource& source = SourceOf(soundRoot, 0);
    EXPECT_TRUE(source.isPlaying());
    // An effect setting of 30 is a percentage and is used as it stands, 30 / 100 = 0.3.
    EXPECT_FLOAT_EQ(source.volume(), 0.3f);
    EXPECT_FLOAT_EQ(source.minDistance(), 1);
    EXPECT_FLOAT_EQ(source.maxDistance(), 1);
    EXPECT_EQ(source.rolloff(), host::AudioRolloff::Linear);
    // 70 frames of a thirtieth make about 2.33 s, past the end of the clip, after which the object
    // has removed itself.
    for (int i = 0; i < 70; ++i) Frame();  // the clip lasts 2 s
    EXPECT_TRUE(Children(soundRoot).empty());
}

TEST_F(SoundUtilTest, SceneMusicAtEightyPercentUntilTheVolumeChanges) {
    settings->iVolume = 60;
    SoundUtil::playBGM("bgm_town");
    Frame();
    ASSERT_EQ(Children(soundRoot), (std::vector<std::string>{"bgm_town"}));
    // Starting the music scales the setting by 0.8: 0.6 * 0.8 = 0.48. setBGMVolume below applies
    // the setting unscaled, so the same source rises to 0.6.
    EXPECT_FLOAT_EQ(SourceOf(soundRoot, 0).volume(), 0.48f);
    EXPECT_TRUE(SourceOf(soundRoot, 0).loop());
    SoundUtil::setBGMVolume();
    EXPECT_FLOAT_EQ(SourceOf(soundRoot, 0).volume(), 0.6f);

    // The same clip again does nothing; another clip clears every scene sound first.
    SoundUtil::playBGM("bgm_town");
    EXPECT_EQ(loads.size(), 1u);
    SoundUtil::PlayUIDefaultSound();
    Frame();
    EXPECT_EQ(Children(soundRoot).size(), 2u);
    music = "bgm_battle";
    SoundUtil::playBGM("bgm_battle");
    Frame();
    Frame();
    EXPECT_EQ(Children(soundRoot), (std::vector<std::string>{"bgm_battle"}));
}

TEST_F(SoundUtilTest, MusicOffStartsNoMusic) {
    settings->blBGM = false;
    SoundUtil::playBGM("bgm_town");
    // Switching the music state on does not override the setting: with blBGM off, neither call
    // requests a clip.
    SoundUtil::setBGMState(true);
    Frame();
    EXPECT_TRUE(loads.empty());
}

TEST_F(SoundUtilTest, LoweredMusicComesBackOutsideACutscene) {
    settings->iVolume = 60;
    SoundUtil::playBGM("bgm_town");
    Frame();
    // The second argument asks for the music to be lowered while the effect plays. The music
    // started at 0.48, so the 0.6 found below shows that the volume was set anew and not merely
    // left alone.
    SoundUtil::playAudio("Assets/Kelvast/Audio/gong", true);
    Frame();
    // Outside a cutscene the settings volume is applied again in the same call.
    EXPECT_FLOAT_EQ(SourceOf(soundRoot, 0).volume(), 0.6f);
    // During a cutscene the volume is not restored in the same call, and the music stays at the
    // lowered 0.5.
    cutscene = true;
    SoundUtil::playAudio("Assets/Kelvast/Audio/gong", true);
    Frame();
    EXPECT_FLOAT_EQ(SourceOf(soundRoot, 0).volume(), 0.5f);
}

TEST_F(SoundUtilTest, LoginMusicLoopsAcrossScenesUntilCleared) {
    // The count of -1 makes the sound loop, as the source shows below.
    SoundUtil::playUISound(SoundUtil::ui_sound_login, -1);
    Frame();
    ASSERT_TRUE(SoundUtil::IsPlayLoginSound());
    host::GameObject* login = SoundUtil::loginSound();
    // The login music has no parent and lives in the scene the engine keeps, so clearing the sound
    // root or changing the world scene does not take it along.
    EXPECT_EQ(login->Parent(), nullptr);
    EXPECT_EQ(&login->GetScene(), &engine.Scenes().KeptScene());
    host::AudioSource& source = login->GetComponent<SoundPlayer>()->source();
    EXPECT_TRUE(source.loop());
    // With the settings untouched, the login music gets the same factor of 0.8 as the scene music.
    EXPECT_FLOAT_EQ(source.volume(), 0.8f);
    SoundUtil::pauseLoginSound();
    EXPECT_EQ(source.state(), host::AudioSource::State::Paused);
    SoundUtil::clearAllPlaySound();
    // The frame lets the requested destruction take place before the login sound is asked for
    // again.
    Frame();
    EXPECT_FALSE(SoundUtil::IsPlayLoginSound());
}

TEST_F(SoundUtilTest, VoicePathSplitsIntoFolderAndName) {
    // The split falls at the last slash, which belongs to neither part.
    const auto split = SoundUtil::Split("Assets/Kelvast/Audio/Voice/npc_07");
    EXPECT_EQ(split.folder, "Assets/Kelvast/Audio/Voice");
    EXPECT_EQ(split.name, "npc_07");
    SoundUtil::playNpcSpeak("Assets/Kelvast/Audio/Voice/npc_07");
    SoundUtil::playNpcSpeak("Assets/Kelvast/Audio/Voice/npc_08");
    Frame();
    // A second voice does not replace the first; both objects exist side by side.
    EXPECT_EQ(Children(npcRoot).size(), 2u);
    SoundUtil::stopAllNpcSpeek();
    // Raw children are counted without a frame in between, so the voices must be detached within
    // the call itself.
    EXPECT_EQ(npcRoot->ChildCount(), 0u);
}

TEST_F(SoundUtilTest, CharacterSoundPlaysWithinASecondEvenWhileStillDecoding) {
    pendingClip = host::AudioClip::Silent("step", 1.0f);
    // Marks the clip as delivered but without its data, which makes the player wait.
    pendingClip->MarkLoading();
    host::AudioSource own;
    SoundUtil::playSound(&own, 80066, true, false);
    Frame(0.1);
    EXPECT_EQ(own.clip(), pendingClip);
    EXPECT_FALSE(own.isPlaying());
    // The clip arrived at 0.1 s, so these nine frames bring the wait to 0.9 s and the source is
    // still silent. The step of 0.2 s after them takes it to 1.1 s, and the sound starts although
    // the clip is still marked as loading.
    for (int i = 0; i < 9; ++i) Frame(0.1);
    EXPECT_FALSE(own.isPlaying());
    Frame(0.2);
    EXPECT_TRUE(own.isPlaying());
    EXPECT_TRUE(own.loop());
    // The bundle is released exactly once, under the id that was asked for.
    EXPECT_EQ(unloaded, (std::vector<std::int32_t>{80066}));
}

TEST_F(SoundUtilTest, CharacterGoneBeforeItsSoundLoadedIsLeftAlone) {
    pendingClip = host::AudioClip::Silent("step", 1.0f);
    pendingClip->MarkLoading();
    // Held by pointer so that the source can be destroyed in the middle of the test, while the
    // player is still waiting for the clip.
    auto own = std::make_unique<host::AudioSource>();
    SoundUtil::playSound(own.get(), 110015, true, false);
    Frame();
    own.reset();
    // The data arrives after the source is gone. The waiting play must notice this before touching
    // the source, yet still release the bundle.
    pendingClip->MarkLoaded();
    Frame();
    EXPECT_EQ(unloaded, (std::vector<std::int32_t>{110015}));
}

// A move that ends while its footsteps still load: the stop drops the play, whether the clip
// arrives after it or is still decoding when it comes; the bundle is released all the same. A new
// play after the stop loops again.
TEST_F(SoundUtilTest, AStopBeforeTheCharacterSoundStartsKeepsItSilent) {
    // The first turn stops before the clip is delivered, the second after delivery but before its
    // data is there. The source is new in each turn, while the list of released ids belongs to the
    // fixture and has to be cleared.
    for (const bool decoding : {false, true}) {
        SCOPED_TRACE(decoding);
        unloaded.clear();
        pendingClip = host::AudioClip::Silent("80066", 1.0f);
        if (decoding) pendingClip->MarkLoading();
        host::AudioSource own;
        SoundUtil::playSound(&own, 80066, true, false);
        if (decoding) Frame();  // arrived, waiting for its data
        SoundUtil::stopSound(&own);
        pendingClip->MarkLoaded();
        // 40 steps of 0.1 s cover 4 s, well beyond the wait of about a second after which a
        // pending play would start anyway.
        for (int i = 0; i < 40; ++i) Frame(0.1);
        EXPECT_FALSE(own.isPlaying());
        EXPECT_FALSE(own.loop());
        EXPECT_EQ(unloaded, (std::vector<std::int32_t>{80066}));

        // The earlier stop must not linger: the same source plays again, one frame later because
        // the clip now has its data.
        SoundUtil::playSound(&own, 80066, true, false);
        Frame();
        EXPECT_TRUE(own.isPlaying());
        EXPECT_TRUE(own.loop());
        SoundUtil::stopSound(&own);
        EXPECT_FALSE(own.isPlaying());
        EXPECT_FALSE(own.loop());
    }
}

}  // namespace

namespace {

TEST_F(SoundUtilTest, VoicesMoveWithTheFrames) {
    SoundUtil::PlayUIDefaultSound();
    Frame();
    host::AudioSource& source = SourceOf(soundRoot, 0);
    // The voice may already have advanced in the frame that started it, so the difference is
    // checked and not the absolute time. 15 frames make 0.5 s.
    const float before = source.time();
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_NEAR(source.time() - before, 0.5f, 0.02f);
}

}  // namespace

namespace {

// What a player hears is said on a line of its own: the music, the interface sounds, the voices
// and the character sounds with their start and stop.
TEST_F(SoundUtilTest, WhatPlaysIsSaidOnALineOfItsOwn) {
    std::vector<std::string> heard;
    // The sink keeps a reference to the local list, so it has to be removed before the test
    // returns, which the reset below does.
    host::UserLines::SetSink([&heard](const std::string& line) { heard.push_back(line); });
    settings->iVolume = 60;
    settings->iEffectSound = 30;
    SoundUtil::playBGM("bgm_town");
    SoundUtil::PlayUIDefaultSound();
    SoundUtil::playNpcSpeak("Assets/Kelvast/Audio/Voice/npc_07");
    SoundUtil::playUISound(SoundUtil::ui_sound_login, -1);
    // One frame delivers the four loads queued so far, and the lines come out in the order of the
    // requests.
    Frame();
    pendingClip = host::AudioClip::Silent("80066", 1.0f);
    host::AudioSource own;
    SoundUtil::playSound(&own, 80066, true, false);
    Frame();
    SoundUtil::stopSound(&own);
    // A source stopped while silent says nothing more.
    SoundUtil::stopSound(&own);
    host::UserLines::ResetForTests();
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "sound: the music bgm_town starts (volume 0.48)",
                         "sound: click plays (volume 0.30)",
                         "sound: the voice npc_07 speaks",
                         "sound: the login music denglu starts (volume 0.48)",
                         "sound: 80066 loops",
                         "sound: 80066 stops",
                     }));
}

}  // namespace

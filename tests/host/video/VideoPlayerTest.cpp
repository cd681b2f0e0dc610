/*
 * Plays clips on a VideoPlayer under a hand-moved clock and compares the events it raises, with
 * their times. Player makes a stopped player whose listener writes into heard and errors, and
 * Frame moves time on and steps the engine, which is where events come from. A clip's length comes
 * from the VideoClips table or, failing that, from a JSON text in Resources. Both are static
 * state, so the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/video/VideoClips.h"
#include "host/video/VideoPlayer.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"

namespace {

using host::VideoClips;
using host::VideoPlayer;
using Event = VideoPlayer::Event;

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        VideoClips::ResetForTests();
        host::Resources::ResetForTests();
    }
    ~VideoPlayerTest() override {
        VideoClips::ResetForTests();
        host::Resources::ResetForTests();
        // The template test registers the player as a component type, and this keeps that
        // registration from reaching later tests.
        host::Template::ResetComponentsForTests();
    }

    // A stopped player that notes each event as "name@seconds since the test began".
    VideoPlayer& Player(const std::string& clip) {
        auto& player = host::GameObject::Create("Video").AddComponent<VideoPlayer>();
        // Clearing the flag keeps a later frame from starting the clip by itself, and Stop ends a
        // play that adding the component may have begun. A test then decides alone when playing
        // starts.
        player.playOnAwake = false;
        player.Stop();
        player.clip = clip;
        // The listener holds the fixture, which owns the engine and so outlasts the frames that
        // raise events.
        player.AddListener([this](VideoPlayer&, Event event, const std::string& error) {
            heard.push_back(std::string(VideoPlayer::EventName(event)) + "@" + Seconds());
            if (!error.empty()) errors.push_back(error);
        });
        return player;
    }
    std::string Seconds() const {
        char text[16];
        // One decimal hides the drift of adding 0.1 again and again: three frames may sum to
        // 0.30000000000000004 and still read 0.3.
        std::snprintf(text, sizeof text, "%.1f", clock.Now() - start);
        return text;
    }
    void Frame(double seconds = 0.1) {
        // The clock moves before the step, so the first frame after Play already reads 0.1.
        clock.Advance(seconds);
        engine.Step();
    }

    host::ManualClock clock;
    host::Engine engine{clock};
    // Has to stay below clock, since members are initialized in the order they are declared.
    double start = clock.Now();
    std::vector<std::string> heard;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, FirstFrameAFewFramesAfterPlayAndTheEndAfterTheClipsLength) {
    VideoClips::Set("Video/Intro", 2.0);
    VideoPlayer& player = Player("Video/Intro");
    player.Play();
    EXPECT_TRUE(heard.empty()) << "events come from the frames, never from Play";
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"Started@0.1"}));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FALSE(player.isFirstFrameReady());
    Frame();
    Frame();
    EXPECT_EQ(heard.back(), "FirstFrameReady@0.3") << "the third frame after play";
    EXPECT_TRUE(player.isFirstFrameReady());
    while (heard.size() < 3 && clock.Now() - start < 5) Frame();
    // Playing time counts from the frame that raised Started, not from the call to Play: 0.1 + 2.0
    // gives 2.1.
    EXPECT_EQ(heard, (std::vector<std::string>{"Started@0.1", "FirstFrameReady@0.3", "FinishedPlaying@2.1"}));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_DOUBLE_EQ(player.time(), 2.0);
    EXPECT_TRUE(player.isFirstFrameReady()) << "it stops on its last frame";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(heard.size(), 3u) << "the end is told once";
}

TEST_F(VideoPlayerTest, AVideoIgnoresTheTimeScale) {
    VideoClips::Set("clip", 1.0);
    VideoPlayer& player = Player("clip");
    engine.SetTimeScale(0);
    player.Play();
    for (int i = 0; i < 12; ++i) Frame();
    // Started at 0.1 plus the 1 s clip; twelve frames reach 1.2. With scaled time the clip would
    // never have moved.
    EXPECT_EQ(heard.back(), "FinishedPlaying@1.1");
}

TEST_F(VideoPlayerTest, AShortClipStillShowsItsFirstFrameBeforeItEnds) {
    // A clip of no length is over as soon as it starts, yet its end is held back until the second
    // frame has shown a picture. Both events then come in that one frame, in this order.
    VideoClips::Set("blink", 0.0);
    VideoPlayer& player = Player("blink");
    player.firstFrameFrames = 2;
    player.Play();
    Frame();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"Started@0.1", "FirstFrameReady@0.2", "FinishedPlaying@0.2"}));
}

TEST_F(VideoPlayerTest, AClipThatCannotOpenRaisesAnErrorAndStaysStopped) {
    host::Resources::Instance().Add("Video/Bad", "");
    struct Case {
        const char* clip;
        const char* fileText;  // nullptr: no file
        const char* error;
    };
    const Case cases[] = {
        {"", nullptr, "no clip named"},
        {"Video/Missing", nullptr, "clip not found: Video/Missing"},
        {"../outside", nullptr, "clip not found: ../outside"},
        {"Video/NotJson", "length 3", "clip Video/NotJson: not a JSON object"},
        {"Video/NoLength", R"({"width": 3})", "clip Video/NoLength: no length"},
        {"Video/Negative", R"({"length": -1})",
         "clip Video/Negative: the length is not zero or more seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Cases without a text add nothing, so their lookup really finds no file.
        if (c.fileText) host::Resources::Instance().Add(c.clip, c.fileText);
        // Players of earlier cases still live in the same engine and write to the same lists, so a
        // case starts with both empty.
        heard.clear();
        errors.clear();
        VideoPlayer& player = Player(c.clip);
        player.Play();
        for (int i = 0; i < 5; ++i) Frame();
        // An assertion that stops the test, because the next check reads heard[0].
        ASSERT_EQ(heard.size(), 1u) << "no Started, no frames";
        // Searching backwards from index 0 can match only at the start, which makes this a prefix
        // test. The time is left out because the clock runs on from case to case, 0.1, then 0.6
        // and so on.
        EXPECT_EQ(heard[0].rfind("ErrorReceived@", 0), 0u) << heard[0];
        EXPECT_EQ(errors, (std::vector<std::string>{c.error}));
        EXPECT_EQ(player.lastError(), c.error);
        EXPECT_FALSE(player.isPlaying());
        EXPECT_FALSE(player.isFirstFrameReady());
    }
}

TEST_F(VideoPlayerTest, APackagedClipFileGivesTheLengthAndTheTableWinsOverIt) {
    host::Resources::Instance().Add("Video/Packaged", R"({"length": 1.5})");
    EXPECT_EQ(VideoClips::Length("Video/Packaged"), 1.5);
    VideoClips::Set("Video/Packaged", 0.5);
    EXPECT_EQ(VideoClips::Length("Video/Packaged"), 0.5);
    // The table entry only covers the file's length; taking it away brings the 1.5 back.
    VideoClips::Remove("Video/Packaged");
    EXPECT_EQ(VideoClips::Length("Video/Packaged"), 1.5);
}

TEST_F(VideoPlayerTest, PlayingAgainRestartsAndStoppingOrDisablingSilencesIt) {
    VideoClips::Set("clip", 1.0);
    VideoPlayer& player = Player("clip");
    player.Play();
    for (int i = 0; i < 5; ++i) Frame();
    // Comes at 0.5 s, in the middle of the clip. The new play starts over at once, before a frame,
    // and counts its first picture afresh: Started at 0.6, picture two frames later at 0.8, and no
    // end for the play it replaced.
    player.Play();
    EXPECT_FALSE(player.isFirstFrameReady());
    EXPECT_EQ(player.time(), 0);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"Started@0.1", "FirstFrameReady@0.3", "Started@0.6",
                                               "FirstFrameReady@0.8"}));
    player.Stop();
    // Twenty frames take the clock from 0.9 to 2.9, well past 1.6, when the stopped play would
    // have ended.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(heard.size(), 4u);
    player.Play();
    Frame();
    // Disabling the object ends the play as well, so the last event stays the Started of 3.0.
    player.GetGameObject().SetActive(false);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(heard.back(), "Started@3.0");
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoPlayerTest, ARemovedListenerHearsNothingMore) {
    VideoClips::Set("clip", 1.0);
    VideoPlayer& player = Player("clip");
    int second = 0;
    const int id = player.AddListener([&](VideoPlayer&, Event, const std::string&) { ++second; });
    player.Play();
    Frame();
    player.RemoveListener(id);
    for (int i = 0; i < 15; ++i) Frame();
    // The second listener heard Started in the one frame before its removal; the first one goes on
    // to hear the picture and the end.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(heard.size(), 3u);
    player.RemoveAllListeners();
    player.Play();
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(VideoPlayerTest, ATemplatePlayerPlaysOnAwakeAndListenersAddedInTheSameFrameHearItStart) {
    // Makes the type name in the JSON known, so it has to come before the template is built.
    VideoPlayer::RegisterTemplateComponent();
    VideoClips::Set("Video/Intro", 0.5);
    const auto screen = host::Template::Parse(R"({"name": "Screen", "children": [
        {"name": "media", "components": [{"type": "VideoPlayer", "clip": "Video/Intro", "firstFrameFrames": 1}]},
        {"name": "still", "components": [{"type": "VideoPlayer", "clip": "Video/Intro", "playOnAwake": false}]}]})");
    host::GameObject& object = screen->Instantiate(nullptr);
    auto* media = object.FindChild("media")->GetComponent<VideoPlayer>();
    auto* still = object.FindChild("still")->GetComponent<VideoPlayer>();
    ASSERT_NE(media, nullptr);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(media->clip, "Video/Intro");
    EXPECT_EQ(media->firstFrameFrames, 1);
    std::vector<std::string> events;
    // The players already exist here, but no frame has run since, so the one that plays on awake
    // has not yet raised Started.
    for (VideoPlayer* player : {media, still})
        player->AddListener([&events](VideoPlayer& p, Event event, const std::string&) {
            events.push_back(p.GetGameObject().Name() + ":" + std::string(VideoPlayer::EventName(event)));
        });
    // The clip starts at 0.1 and ends at 0.6, inside these 0.8 s. The player told not to play on
    // awake must add nothing to the list.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(events,
              (std::vector<std::string>{"media:Started", "media:FirstFrameReady", "media:FinishedPlaying"}));
}

}  // namespace

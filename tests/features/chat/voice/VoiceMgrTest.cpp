// Recording, uploading and playing voice clips against the realm's voice service on 127.0.0.1.

#include <algorithm>
#include <optional>

#include "VoiceFixture.h"
#include "host/audio/AudioSource.h"
#include "util/cd/GameCDMgr.h"

namespace {

using Fault = realm::VoiceService::Fault;

class VoiceMgrTest : public VoiceFixture {};

// The clip is longer than the hold: 0.6 s goes out as 2 s and 7.6 s as 8 s, and the samples follow
// the seconds at 8000 each, so 2 s make 16000 and 8 s make 64000. A hold of 0.4 s gives a tip and
// no upload, while 7.6 s gives both the longest-time tip and a clip.
TEST_F(VoiceMgrTest, TheHeldTimeDecidesTheClip) {
    struct Case {
        double held;
        std::optional<std::string> tip;
        std::int32_t sec;  // 0: nothing uploaded
        std::size_t samples;
    };
    const Case cases[] = {
        {0.4, "少侠，录制时间太短", 0, 0},
        {0.6, std::nullopt, 2, 16000},
        {7.6, "最长录音时间8秒", 8, 64000},
    };
    // The total runs on across the cases, because the service keeps its uploads between them. The
    // press that is too short leaves it unchanged, so Answered is then asked for the same number
    // as before.
    std::size_t uploads = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // Tips and sent lines outlive a case, so both are emptied here; otherwise the exact
        // comparisons below would also see those of the case before.
        PopTips::ResetForTests();
        sent.clear();
        Hold(c.held, 1011);
        if (c.sec) ++uploads;
        ASSERT_TRUE(Answered(uploads));
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{*c.tip} : std::vector<std::string>{});
        EXPECT_FALSE(VoiceMgr::getInstance().isRecord);
        EXPECT_EQ(UIManager::GetUI(ChatVoiceView::ASSET_NAME), nullptr) << "the screen closes at the release";
        if (!c.sec) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].sec, c.sec);
        EXPECT_EQ(sent[0].samples, c.samples);
        EXPECT_EQ(sent[0].channel, 1011);
        EXPECT_EQ(sent[0].text, "一段语音");
        const realm::VoiceService::Upload upload = service.Uploads().back();
        EXPECT_EQ(upload.roleId, "2");
        EXPECT_EQ(sent[0].key, upload.key);
        // Two bytes a sample, full scale up and down first.
        ASSERT_EQ(upload.voiceTxt.size(), (c.samples * 2 + 2) / 3 * 4);
        // Eight Base64 characters carry six bytes, so this compares the first three samples. The
        // length checked above counts whole groups of four characters: 16000 samples are 32000
        // bytes, which need 10667 groups or 42668 characters.
        EXPECT_EQ(upload.voiceTxt.substr(0, 8), "/38BgAAA");
    }
}

// The first press is left open on purpose. The second must be answered with the failure tip and
// must not start another recording.
TEST_F(VoiceMgrTest, APressWhileRecordingStartsNothingAndTheIndicatorPulses) {
    Press(0, 1011);
    auto* view = dynamic_cast<ChatVoiceView*>(UIManager::GetUI(ChatVoiceView::ASSET_NAME));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->pulsing());
    EXPECT_TRUE(VoiceMgr::getInstance().isRecord);
    // The first member of ChatRecordVo tells a press (false) from a release (true); the last is
    // the channel.
    capture->SendNotification(NotificationConstant::CHAT_VOICE_PRESSRECORD, ChatRecordVo{false, 0, 1011});
    Step();
    EXPECT_EQ(Tips(), std::vector<std::string>{"语音录制失败"});
}

// Press and release are sent with no step between them, so the release comes while the screen is
// still loading. It must not be lost: the recording would then run on with nobody holding the
// button. As almost no time has passed, the outcome is that of a press that was too short.
TEST_F(VoiceMgrTest, AReleaseBeforeTheScreenHasLoadedStillEndsTheRecording) {
    capture->SendNotification(NotificationConstant::CHAT_VOICE_PRESSRECORD, ChatRecordVo{false, 0, 1011});
    capture->SendNotification(NotificationConstant::CHAT_VOICE_PRESSRECORD, ChatRecordVo{true, 0, 1011});
    ASSERT_TRUE(StepUntil([] { return !Tips().empty(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{"少侠，录制时间太短"});
    EXPECT_FALSE(VoiceMgr::getInstance().isRecord);
    // The flag and the device are checked apart, since clearing isRecord alone would not show that
    // the microphone has stopped.
    EXPECT_FALSE(host::Microphone::IsRecording(""));
}

TEST_F(VoiceMgrTest, WithoutAMicrophoneTheReleaseSaysTheDeviceIsNotReady) {
    // A null backend stands for a device without a microphone. The hold of 2 s is well above the
    // shortest clip, so the tip can't come from the held time.
    host::Microphone::UseBackend(nullptr);
    Hold(2, 1011);
    EXPECT_EQ(Tips(), std::vector<std::string>{"录音设备未装备好"});
    EXPECT_FALSE(VoiceMgr::getInstance().isRecord) << "the next press may try again";
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(VoiceMgrTest, AReleaseDuringTheSendChannelsCoolDownSaysSo) {
    // The cool-down is put on the send channel 1011 while the press names 1012. The refusal
    // therefore shows that the send channel's timer decides, not that of the channel in the
    // notification.
    chat().sendChannel = 1011;
    GameCDMgr::getInstance().startCDTimer(1011, 10, 1);
    capture->SendNotification(NotificationConstant::CHAT_VOICE_PRESSRECORD, ChatRecordVo{false, 0, 1012});
    capture->SendNotification(NotificationConstant::CHAT_VOICE_PRESSRECORD, ChatRecordVo{true, 0, 1012});
    Step();
    EXPECT_EQ(UIManager::GetUI(ChatVoiceView::ASSET_NAME), nullptr);
    // Only the last tip is compared, so the test doesn't depend on whether other tips came before
    // it.
    const std::vector<std::string> tips = Tips();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips.back(), "聊天正在cd中");
    EXPECT_FALSE(VoiceMgr::getInstance().isRecord);
    EXPECT_TRUE(service.Requests().empty());
}

// Each answer resolves its own upload: a failed, empty or late answer never hands one clip's key
// to another clip's channel.
TEST_F(VoiceMgrTest, EachAnswerResolvesItsOwnUpload) {
    struct Case {
        const char* what;
        std::vector<Fault> faults;
        std::vector<std::int32_t> channels;  // the lines sent, in the order answered
        std::vector<std::string> tips;
    };
    // Sent in the order answered; answers to requests in flight together may cross, unless the
    // service holds one back.
    const Case cases[] = {
        {"in order", {Fault::None, Fault::None}, {1010, 1011}, {}},
        {"the first fails", {Fault::Fail, Fault::None}, {1011}, {"语音服务器连接失败"}},
        {"the first has no text",
         {Fault::EmptyVoice, Fault::None},
         {1011},
         {"语音翻译失败，请重试！", "被你击败了，听不懂你在说什么！"}},
        {"the first answers last", {Fault::Late, Fault::None}, {1011, 1010}, {}},
    };
    std::size_t uploads = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopTips::ResetForTests();
        sent.clear();
        // The faults meet the uploads in the order the service receives them: the first goes to
        // the private clip, the second to the world clip.
        service.ScriptUploads(c.faults);
        // Uploads pile up over the cases, so this count marks where the case's own pair begins. In
        // the third case it is 4, which puts the private clip at index 4 and the world clip at 5.
        const std::size_t before = service.Uploads().size();
        const bool late = c.faults[0] == Fault::Late;
        if (late) service.HoldLateAnswers();
        // A private clip first, then one for the world, both in flight together. The second is
        // recorded once the service holds the first, so that the scripted faults meet the clips
        // in that order.
        Hold(1.2, 1010, 300020);
        ASSERT_TRUE(StepUntil([&] { return service.Uploads().size() > before; }));
        Hold(2.2, 1011);
        uploads += 2;
        if (late) {
            // The world's line goes out before the private clip is answered at all, however
            // loaded the machine.
            ASSERT_TRUE(StepUntil([&] { return !sent.empty(); }));
            service.ReleaseLateAnswers();
        }
        ASSERT_TRUE(Answered(uploads));
        std::vector<std::int32_t> channels;
        for (const Sent& s : sent) channels.push_back(s.channel);
        // Without a held answer the two may arrive in either order, so the channels are sorted to
        // match the ascending lists in the table. In the late case the order is the very thing
        // tested, and it stays as it came.
        if (!late) std::sort(channels.begin(), channels.end());
        EXPECT_EQ(channels, c.channels);
        EXPECT_EQ(Tips(), c.tips);
        const std::vector<realm::VoiceService::Upload> got = service.Uploads();
        // The loop goes over the lines that were sent, so a clip whose answer failed or was empty
        // is left out here; the channel list above has already shown that it is missing.
        for (const Sent& s : sent) {
            const realm::VoiceService::Upload& own = got[before + (s.channel == 1010 ? 0 : 1)];
            EXPECT_EQ(s.key, own.key);
            // Holds of 1.2 s and 2.2 s are sent as 2 s and 3 s. Different lengths make a mix-up of
            // the two clips visible here as well as in the key.
            EXPECT_EQ(s.sec, s.channel == 1010 ? 2 : 3);
            EXPECT_EQ(s.receiver, s.channel == 1010 ? 300020 : 0);
        }
    }
}

TEST_F(VoiceMgrTest, ADownloadPlaysAtMostEightSecondsAndAnExpiredOneSaysSo) {
    Hold(1.2, 1011);
    ASSERT_TRUE(Answered(1));
    ASSERT_EQ(sent.size(), 1u);
    const std::string key = sent[0].key;
    struct Case {
        Fault fault;
        std::optional<std::string> tip;
        std::size_t plays;  // samples; 0: nothing plays
    };
    const Case cases[] = {
        {Fault::None, std::nullopt, 16000},
        {Fault::Expired, "语音已过期", 0},
        {Fault::Fail, std::nullopt, 0},
        {Fault::LongClip, std::nullopt, 64000},
    };
    // Starts at 1 because the upload that supplied the key is already among the service's
    // requests.
    std::size_t calls = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        PopTips::ResetForTests();
        // A clip still playing from the case before would pass for this case's clip, and its
        // cool-down would still be on the shared key. Both are cleared before the next download.
        if (host::AudioSource* source = Playing()) source->Stop();
        GameCDMgr::getInstance().removeCD(VoiceMgr::kPlayCD, false);
        service.ScriptDownloads({c.fault});
        VoiceMgr::getInstance().httpGetVoice(key);
        ++calls;
        // A request that has reached the service has not yet been answered, so the branches below
        // go on to wait for the outcome their case expects.
        ASSERT_TRUE(StepUntil([&] { return service.Requests().size() >= calls; }));
        if (c.plays) {
            ASSERT_TRUE(StepUntil([&] { return Playing() && Playing()->isPlaying(); }));
        } else if (c.tip) {
            ASSERT_TRUE(StepUntil([&] { return !Tips().empty(); }));
        } else {
            // A failed download shows nothing: frames for a while, in case it would.
            StepFor(std::chrono::milliseconds(500));
        }
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{*c.tip} : std::vector<std::string>{});
        host::AudioSource* source = Playing();
        if (!c.plays) {
            // There may be no source at all, or one left over and stopped; both count as silence.
            EXPECT_TRUE(!source || !source->isPlaying());
            continue;
        }
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->isPlaying());
        ASSERT_NE(source->clip(), nullptr);
        EXPECT_EQ(source->clip()->name(), "MySinusoid");
        // The clip has room for 64000 frames, eight seconds, even when the download brings only
        // 16000 samples. Its length therefore says nothing about how long the voice is.
        EXPECT_EQ(source->clip()->frameCount(), 64000);
        EXPECT_EQ(source->clip()->samples()[0], 32767);
        EXPECT_EQ(source->clip()->samples()[1], -32767);
        // Other sound waits for the clip's whole seconds on the shared key.
        const auto cd = GameCDMgr::getInstance().getGameCD(VoiceMgr::kPlayCD);
        ASSERT_NE(cd, nullptr);
        // The division gives whole seconds: 16000 samples set a cool-down of 2, and the long clip,
        // cut to 64000, sets 8.
        EXPECT_FLOAT_EQ(cd->cd, static_cast<float>(c.plays / 8000));
    }
    // Four cases make four downloads of the same key, so a failed one is not repeated and a played
    // one is not kept for the next call.
    EXPECT_EQ(service.Downloads(), std::vector<std::string>(4, key));
}

TEST_F(VoiceMgrTest, AClipIdTheModelDoesNotHoldHasExpired) {
    // No voice line was received, so id 3 matches nothing. The tip is there without a step, and
    // its wording differs from the one for a download that has expired.
    capture->SendNotification(NotificationConstant::CHAT_VOICE_PLAY, std::int32_t{3});
    EXPECT_EQ(Tips(), std::vector<std::string>{"您播放的语音已过期"});
}

TEST(VoiceServiceAddress, OnlyHttpsUnlessPlainHttpIsAllowed) {
    struct Case {
        const char* base;
        bool allowHttp;
        const char* url;
    };
    const Case cases[] = {
        {"https://circle.example/c/", false, "https://circle.example/c/getVoice"},
        {"http://circle.example/c/", false, ""},
        {"http://circle.example/c/", true, "http://circle.example/c/getVoice"},
        {"file:///etc/", true, ""},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        // The flag is static and the last case leaves it true, so it is set back to false after
        // the loop for the tests that run later in the same process.
        VoiceMgr::allowHttp = c.allowHttp;
        EXPECT_EQ(VoiceMgr::ServiceUrl(c.base, "getVoice"), c.url) << c.base;
    }
    VoiceMgr::allowHttp = false;
}

TEST(VoiceSamplesForm, SamplesTravelAsLittleEndianBase64) {
    // Samples are scaled by 32767 and cut to whole numbers: 0.5 gives 16383.5 and travels as
    // 16383. That is why decoding returns 16383 / 32767 below and not exactly 0.5.
    EXPECT_EQ(VoiceSamples::Encode(std::vector<float>{1.0f, -1.0f, 0.5f, 0.0f}), "/38BgP8/AAA=");
    EXPECT_EQ(VoiceSamples::Encode(std::vector<float>{}), "");
    // The line break inside the text is skipped, not refused.
    const auto back = VoiceSamples::Decode("/38B\ngP8/AAA=", 100);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<float>{1.0f, -1.0f, 16383 / 32767.0f, 0.0f}));
    // Cut to the most asked for, whatever follows.
    const auto cut = VoiceSamples::Decode(std::string(200000, 'A') + "!!", 64000);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), 64000u);
    // Three ways to be refused: a length that is no multiple of four, characters outside the
    // Base64 alphabet, and ten characters that lack their padding.
    for (const char* broken : {"abc", "@@@@", "/38BgP8/AA"})
        EXPECT_FALSE(VoiceSamples::Decode(broken, 100)) << broken;
}

}  // namespace

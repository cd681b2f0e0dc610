// A voice line over the realm on 127.0.0.1, through the client as the executable builds it: the
// HUD's world talk button held two seconds records from a scripted microphone, the clip goes up
// to the realm's voice service over HTTPS, the line goes out as 20000 with the service's key, the
// realm tells it back as 30000, and the world tab's auto-play fetches the clip by its key and
// plays it. A failed upload before it leaves the world clip its own channel and key.

#include "ClientWorldRoad.h"

#include "core/constants/NotificationConstant.h"
#include "core/records/ChatType.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/ChatVO.h"
#include "features/chat/voice/VoiceMgr.h"
#include "host/audio/AudioSource.h"
#include "host/audio/Microphone.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/UiDriver.h"
#include "realm/chat/ChatDesk.h"
#include "realm/chat/VoiceService.h"
#include "role/RoleInfoProxy.h"

namespace world_road {
namespace {

constexpr const char* kBar = "UIRoot/CanvasLayers/Game/MainUIPrefab/CenterBottom/";

class VoiceRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        std::string error;
        ASSERT_TRUE(voice.Start(error, identity)) << error;
        desk.SetCircleUrl(voice.BaseUrl());
        chat.SetSpeakers([this](realm::GameServer::PeerId peer) -> std::optional<realm::ChatDesk::Speaker> {
            const std::optional<realm::LoginDesk::EnteringRole> role = desk.RoleEnteredOn(peer);
            if (!role) return std::nullopt;
            return realm::ChatDesk::Speaker{role->role.roleId, role->role.roleName,   role->role.roleLv,
                                            role->role.clan,   role->role.roleGendar, 0};
        });
        chat.AttachTo(server);
        std::vector<std::int16_t> script(64000, 0);
        script[0] = 32767;
        script[1] = -32767;
        host::Microphone::UseBackend(
            std::make_unique<host::ScriptedMicrophone>(script, [this] { return clock.Now(); }));
    }
    void TearDown() override {
        voice.Stop();
        host::Microphone::ResetForTests();
        ClientWorldRoad::TearDown();
    }

    // The 20000s the realm received, in order.
    std::vector<realm::Bytes> Lines() {
        std::vector<realm::Bytes> lines;
        for (const realm::Bytes& payload : server.Received())
            if (realm::CommandIdOf(payload) == realm::ChatDesk::kSend) lines.push_back(payload);
        return lines;
    }
    // Holds the world talk button for that many seconds of frames.
    void HoldWorldButton(double seconds) {
        ASSERT_TRUE(Click(std::string(kBar) + "BtnExpand"));
        ASSERT_TRUE(FramesUntil([&] { return Live(std::string(kBar) + "BtnSpeaker3"); }));
        const host::UiDriver::Outcome press = host::UiDriver::Press(std::string(kBar) + "BtnSpeaker3");
        ASSERT_TRUE(press.reached) << press.found << " " << press.hitPath;
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) Frame();
        ASSERT_TRUE(host::UiDriver::Release(std::string(kBar) + "BtnSpeaker3").reached);
    }

    realm::ChatDesk chat{realm::ChatDesk::Script{}};
    realm::VoiceService voice;
};

TEST_F(VoiceRoad, AHeldTalkButtonSendsItsClipsLineAndTheLinePlaysItsClip) {
    EnterTheWorld();
    // The first clip, recorded for a private partner, is not kept by the service.
    voice.ScriptUploads({realm::VoiceService::Fault::Fail});
    Send(NotificationConstant::CHAT_VOICE_PRESSRECORD, ChatRecordVo{false, 300020, 1010});
    Frames(45);
    Send(NotificationConstant::CHAT_VOICE_PRESSRECORD, ChatRecordVo{true, 300020, 1010});
    ASSERT_TRUE(FramesUntil(
        [&] { return voice.Uploads().size() == 1 && VoiceMgr::getInstance().voiceSend.empty(); }));
    EXPECT_TRUE(Said("voice: uploading")) << AllSaid();

    // The world tab plays its voice lines as they come.
    host::Prefs::SetInt(ChatType::AUTO_PLAY_AUDIO_WORLD, 2);
    ChatProxy::Current()->currentTab = ChatType::CHAT_TAB_WORLD;
    HoldWorldButton(2);
    ASSERT_TRUE(FramesUntil([&] { return !Lines().empty(); })) << AllSaid();
    ASSERT_EQ(voice.Uploads().size(), 2u);
    EXPECT_EQ(voice.Uploads()[1].roleId, std::to_string(RoleInfoProxy::Current()->roleBaseInfo().roleid));
    EXPECT_EQ(voice.Uploads()[1].key, "voice-1");
    // 1011, no receiver, the recognised text, three seconds (two held, rounded up past the half),
    // the key.
    const std::vector<realm::Bytes> lines = Lines();
    ASSERT_EQ(lines.size(), 1u) << "the failed clip sends nothing";
    EXPECT_EQ(lines[0], (realm::Bytes{0x20, 0x4E, 0xF3, 0x03, 0x00, 0x00, 0,    0,    0,    0,    0,
                                      0,    0,    0,    0x0C, 0x00, 0xE4, 0xB8, 0x80, 0xE6, 0xAE, 0xB5,
                                      0xE8, 0xAF, 0xAD, 0xE9, 0x9F, 0xB3, 0x03, 0x00, 0x00, 0x00, 0x07,
                                      0x00, 0x00, 0x00, 'v',  'o',  'i',  'c',  'e',  '-',  '1'}));

    // The line comes back and its clip is fetched by its key and played.
    ASSERT_TRUE(FramesUntil([&] {
        const host::AudioSource* source = VoiceMgr::getInstance().playSource();
        return source && source->isPlaying();
    })) << AllSaid();
    EXPECT_EQ(voice.Downloads(), std::vector<std::string>{"voice-1"});
    const host::AudioSource& source = *VoiceMgr::getInstance().playSource();
    ASSERT_NE(source.clip(), nullptr);
    EXPECT_EQ(source.clip()->name(), "MySinusoid");
    EXPECT_EQ(source.clip()->samples()[0], 32767);
    EXPECT_EQ(source.clip()->samples()[1], -32767);
    const std::optional<std::vector<ChatVO>> world = ChatProxy::Current()->GetChatVoListByChannel(1011);
    ASSERT_TRUE(world);
    EXPECT_EQ(world->back().voiceID, "voice-1");
    EXPECT_EQ(world->back().voiceSec, 3);
    EXPECT_TRUE(Said("voice: playing 24000 samples")) << AllSaid();
}

}  // namespace
}  // namespace world_road

// The photo mode over the realm's scene: the relations come from the friend, guild, sworn and
// marriage messages the realm writes, and the characters from its spawn list.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ClientWorldRoad.h"
#include "features/circle/photo/PhotoSeams.h"
#include "features/circle/photo/TakePhotoPanel.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/circle/photo/decorate/RectransformOperator.h"
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"
#include "features/guild/model/GangProxy.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/ColorFilterEffect.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/UiDriver.h"
#include "realm/friends/FriendDesk.h"
#include "realm/guild/GuildDesk.h"
#include "realm/guild/GuildOptions.h"
#include "realm/marriage/MarriageDesk.h"
#include "realm/quests/QuestDesk.h"
#include "realm/sworn/SwornDesk.h"
#include "realm/world/WorldOptions.h"
#include "role/RoleInfoProxy.h"
#include "world/characters/Character.h"
#include "world/characters/Player.h"

namespace {

using namespace world_road;
using N = NotificationConstant;

// The photo scene's world ids, as the realm's option spawns them.
constexpr std::int32_t kFriendInGuild = 8601;  // role 300001, a guild member the role befriends
constexpr std::int32_t kGuildMember = 8602;    // role 300003
constexpr std::int32_t kSworn = 8603;          // role 7300
constexpr std::int32_t kLover = 8604;          // role 7400
constexpr std::int32_t kShownNpc = 8605;       // NPC 30001, showNpc 1
constexpr std::int32_t kKeptNpc = 8606;        // NPC 30950, showNpc 0
constexpr std::int32_t kMonster = 8607;
constexpr std::int32_t kHerb = 8608;
constexpr std::int32_t kFriend = 8609;    // role 7002
constexpr std::int32_t kStranger = 8003;  // the plain scene's wanderer, role 10002

class PhotoVisibilityRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        realm::WorldOptions options;
        options.photoScene = true;
        options.AddTo(handshake);
        ClientWorldRoad::SetUp();
        realm::GuildOptions guildOptions;
        guildOptions.desk = true;
        guildOptions.AttachTo(server, guilds, desk);
        guilds.SetMemberOf(kGuild, 10);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([] { return SceneController::instance()->getCharacter(kHerb) != nullptr; }))
            << Dump(&WorldDump::Write);
        const std::int64_t self = RoleInfoProxy::Current()->roleBaseInfo().roleid;
        std::vector<realm::FriendDesk::Player> friends(2);
        friends[0].id = 7002;
        friends[0].name = "林月如";
        friends[1].id = 300001;
        friends[1].name = "雄霸";
        ASSERT_TRUE(server.Send(realm::FriendDesk::FriendList(friends)));
        // The guild's members come as the guild window asks for its own guild.
        GangProxy::Current()->QueryGuild(kGuild, true);
        ASSERT_TRUE(
            server.Send(realm::SwornDesk::Ship(realm::SwornDesk::Group{12, "桃园", "", 1, {self, 7300}})));
        ASSERT_TRUE(
            server.Send(realm::MarriageDesk::Record(realm::MarriageDesk::Married{"demo", 7400, 6}, "侠侣")));
        const PhotoSeams& relations = PhotoSeams::Instance();
        ASSERT_TRUE(FramesUntil([&] {
            return relations.checkIfFriend(7002) && relations.isGangMember(300001) &&
                   relations.isGangMember(300003) && relations.isSworn(7300) && relations.checkIsLover(7400);
        })) << relations.checkIfFriend(7002)
            << relations.isGangMember(300001) << relations.isGangMember(300003) << relations.isSworn(7300)
            << relations.checkIsLover(7400);
        EXPECT_FALSE(relations.checkIfFriend(10002) || relations.isGangMember(10002) ||
                     relations.isSworn(10002) || relations.checkIsLover(10002))
            << "the wanderer is a stranger";
        photo = TakePhotoProxy::Current();
        ASSERT_NE(photo, nullptr);
    }
    static Character* At(std::int32_t id) { return SceneController::instance()->getCharacter(id); }
    static bool Shown(std::int32_t id) {
        const Character* character = At(id);
        return character && character->visibel;
    }
    // The six relation settings, FQ, JY, BZ, HY, LR, NPC.
    void Settings(const std::string& on) {
        auto has = [&on](const char* key) { return on.find(key) != std::string::npos; };
        photo->Setting_FQ(has("FQ"));
        photo->Setting_JY(has("JY"));
        photo->Setting_BZ(has("BZ"));
        photo->Setting_HY(has("HY"));
        photo->Setting_LR(has("LR"));
        photo->Setting_NPC(has("NPC"));
    }
    void OpenPhotos() {
        Send(N::OPEN_TAKE_PHOTOPANEL, std::int32_t{0});
        ASSERT_TRUE(FramesUntil([&] { return Said("photo: open (Normal), camera near"); })) << AllSaid();
    }
    // The HUD up and the scene's loading over: its end closes a photo screen, and its loading
    // screen covers every layer while it shows.
    void ReadyToPlay() {
        ASSERT_TRUE(FramesUntil([&] {
            return Said("hud: the main HUD is ready") && SceneController::loadingFinished &&
                   !Live("UIRoot/CanvasLayers/Loading/LoadingSceneView");
        })) << AllSaid();
        Frames(5);
    }
    // Every other player holds a weapon, put away, as a loaded model holds one.
    static void ArmEveryone() {
        for (Character* character : SceneController::instance()->characters()) {
            auto* player = dynamic_cast<Player*>(character);
            if (!player || player == &TheHero()) continue;
            if (!player->goWeapon)
                player->goWeapon = &host::GameObject::Create("weapon", &player->GetGameObject());
            player->goWeapon->SetActive(false);
        }
    }

    static constexpr std::int32_t kGuild = 101;
    realm::GuildDesk guilds;
    TakePhotoProxy* photo = nullptr;
};

TEST_F(PhotoVisibilityRoad, TheSettingsShowTheRealmsCharactersByTheirRelation) {
    ArmEveryone();
    OpenPhotos();
    struct Case {
        const char* settings;
        std::map<std::int32_t, bool> shown;
    };
    const std::vector<Case> cases = {
        {"",
         {{kFriendInGuild, false},
          {kFriend, false},
          {kGuildMember, false},
          {kSworn, false},
          {kLover, false},
          {kStranger, false},
          {kShownNpc, false},
          {kMonster, false},
          {kHerb, true}}},
        {"HY",
         {{kFriendInGuild, true},
          {kFriend, true},
          {kGuildMember, false},
          {kSworn, false},
          {kLover, false},
          {kStranger, false}}},
        {"BZ",
         {{kFriendInGuild, true},
          {kGuildMember, true},
          {kSworn, false},
          {kLover, false},
          {kStranger, false}}},
        {"LR",
         {{kFriendInGuild, true},
          {kGuildMember, true},
          {kSworn, true},
          {kLover, true},
          {kStranger, true},
          {kShownNpc, false},
          {kMonster, false}}},
        {"JY", {{kFriendInGuild, false}, {kFriend, false}, {kSworn, true}, {kLover, false}}},
        {"FQ", {{kFriendInGuild, false}, {kSworn, false}, {kLover, true}}},
        {"NPC", {{kShownNpc, true}, {kStranger, false}, {kMonster, false}, {kHerb, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("settings: ") + c.settings);
        ArmEveryone();
        Settings(c.settings);
        for (const auto& [id, shown] : c.shown) {
            ASSERT_NE(At(id), nullptr) << id;
            EXPECT_EQ(Shown(id), shown) << id;
        }
    }

    // A shown player shows without its weapon.
    ArmEveryone();
    Settings("LR");
    auto* stranger = dynamic_cast<Player*>(At(kStranger));
    ASSERT_NE(stranger, nullptr);
    EXPECT_TRUE(stranger->visibel);
    EXPECT_FALSE(stranger->goWeapon->ActiveSelf()) << "shown players hide weapons";

    // The NPC the table keeps out of photos is left as it is, whatever the settings.
    At(kKeptNpc)->setVisibel(true);
    for (const char* settings : {"", "NPC", "LR"}) {
        Settings(settings);
        EXPECT_TRUE(Shown(kKeptNpc)) << settings;
    }
    At(kKeptNpc)->setVisibel(false);
    Settings("NPC");
    EXPECT_FALSE(Shown(kKeptNpc));
    At(kKeptNpc)->setVisibel(true);
}

TEST_F(PhotoVisibilityRoad, TheScreenReappliesTheSettingsAfterASecondThenEveryFourSeconds) {
    ArmEveryone();
    Settings("");
    OpenPhotos();
    ASSERT_FALSE(Shown(kMonster));
    // The screen's first refresh counts from its first frame.
    Frame();
    At(kMonster)->setVisibel(true);
    Frame(0.8);
    EXPECT_TRUE(Shown(kMonster)) << "not before a second";
    Frame(0.3);
    EXPECT_FALSE(Shown(kMonster)) << "after a second";
    At(kMonster)->setVisibel(true);
    Frame(3.6);
    EXPECT_TRUE(Shown(kMonster)) << "not before four more seconds";
    Frame(0.5);
    EXPECT_FALSE(Shown(kMonster)) << "four seconds later";
    At(kMonster)->setVisibel(true);
    Frame(4.05);
    EXPECT_FALSE(Shown(kMonster)) << "and every four seconds";

    Send(N::CLOSE_TAKE_PHTOTPANEL);
    ASSERT_TRUE(FramesUntil([&] { return Said("photo: closed"); })) << AllSaid();
    for (const std::int32_t id : {kFriendInGuild, kStranger, kShownNpc, kMonster, kHerb})
        EXPECT_TRUE(Shown(id)) << id << ": closing gives every character back";
    At(kMonster)->setVisibel(true);
    Frame(9);
    EXPECT_TRUE(Shown(kMonster)) << "no refresh once closed";
}

TEST_F(PhotoVisibilityRoad, TheChatBarsButtonOpensTheModeAndTheMainCentreLeavesItsNpcsAlone) {
    // A held task that shows NPC 30001: the main centre shows it again at each of its updates
    // (every 30 frames), unless the photo mode is open.
    constexpr std::int32_t kShowsTheNpc = 48300;
    ReadyToPlay();
    ASSERT_TRUE(server.Send(realm::QuestDesk::TaskList({{kShowsTheNpc, 1, 0, 742, 0, 0, 1}})));
    ASSERT_TRUE(FramesUntil([] { return NewTaskProxy::Current()->GetTaskVO(kShowsTheNpc) != nullptr; }))
        << AllSaid();
    At(kShownNpc)->setVisibel(false);
    ASSERT_TRUE(FramesUntil([] { return Shown(kShownNpc); })) << "the main centre shows the task's NPC";

    ArmEveryone();
    Settings("HY");
    const std::string button = std::string(kGame) + "MainUIPrefab/CenterBottom/Scroll View/BG/BtnTakePhoto";
    ASSERT_TRUE(FramesUntil([&] { return Live(button); })) << AllSaid();
    ASSERT_TRUE(host::UiDriver::Click(button).reached);
    ASSERT_TRUE(FramesUntil([&] { return Said("photo: open (Normal), camera near"); })) << AllSaid();
    ASSERT_TRUE(Live(std::string(kGame) + "TakePhotoPanel/PhotoRoot/Main/BtnPicNow"));
    // Past the mode's first refresh, then several of the main centre's updates, short of the
    // mode's next refresh: the NPC the settings hide never shows in between.
    Frames(2);
    ASSERT_TRUE(TakePhotoPanel::IsActive);
    ASSERT_FALSE(Shown(kShownNpc));
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        ASSERT_FALSE(Shown(kShownNpc)) << "frame " << frame << ": the main centre skips its update";
    }

    ASSERT_TRUE(Click(std::string(kGame) + "TakePhotoPanel/PhotoRoot/Main/BtnClose"));
    ASSERT_TRUE(FramesUntil([&] { return Said("photo: closed, camera far"); })) << AllSaid();
    // The screen goes at the end of the frame.
    EXPECT_TRUE(FramesUntil([] { return !TakePhotoPanel::IsActive; }));
    At(kShownNpc)->setVisibel(false);
    EXPECT_TRUE(FramesUntil([] { return Shown(kShownNpc); })) << "the update runs again once closed";
}

// The bar's cell that shows the text: the cells share one name, so by the object.
host::GameObject* BarCell(const std::string& name) {
    host::GameObject* list =
        host::GameObject::Find(std::string(kGame) + "TakePhotoPanel/PhotoRoot/Bar/List/Content");
    if (!list) return nullptr;
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        host::GameObject& cell = list->GetChild(i);
        const host::GameObject* label = cell.FindChild("TxtDesc");
        const auto* text = label ? label->GetComponent<host::Text>() : nullptr;
        if (cell.ActiveInHierarchy() && text && text->text == name) return &cell;
    }
    return nullptr;
}

// The frames' sprites come from the realm's sprite bundles, and the test scene's world camera
// carries the twelve colour filters, which the filter cells switch one at a time.
TEST_F(PhotoVisibilityRoad, AFrameLoadsItsSpriteAndTheFiltersSwitchTheWorldCamerasEffects) {
    ReadyToPlay();
    OpenPhotos();
    const std::string bar = std::string(kGame) + "TakePhotoPanel/PhotoRoot/";
    ASSERT_TRUE(Click(bar + "Main/BtnDecorate"));
    Frame();
    ASSERT_TRUE(Click(bar + "Bar/Tabs/TogBk"));
    Frame();
    ASSERT_TRUE(FramesUntil([] { return BarCell("古韵") != nullptr; }))
        << AllSaid() << Dump(&DumpOpenScreens);
    host::GameObject* frameCell = BarCell("古韵");
    ASSERT_TRUE(host::UiDriver::Click(*frameCell).reached);
    ASSERT_TRUE(FramesUntil([&] { return Said("photo: frame 33001 placed (photo_frame:frame_01)"); }))
        << AllSaid();
    host::GameObject* frames = host::GameObject::Find(bar + "FrameContent");
    ASSERT_NE(frames, nullptr);
    const auto* frame = frames->GetComponentInChildren<RectransformOperator>(true);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->m_TargetImage->sprite, (host::Sprite{"sprite_bundle_frame_01", "frame_01"}));

    host::Camera* world = host::Camera::main();
    ASSERT_NE(world, nullptr);
    const std::vector<host::ColorFilterEffect*> effects =
        world->GetGameObject().GetComponents<host::ColorFilterEffect>();
    ASSERT_EQ(effects.size(), 12u);
    ASSERT_TRUE(Click(bar + "Bar/Tabs/TogLj"));
    Frame();
    const auto onlyOn = [&effects](const std::string& look) {
        int on = 0;
        for (const host::ColorFilterEffect* effect : effects) {
            on += effect->IsEnabled();
            EXPECT_EQ(effect->IsEnabled(), effect->look == look) << effect->look;
        }
        return on;
    };
    struct Case {
        const char* cell;
        TakePhotoFilterType type;
        const char* look;
    };
    for (const Case& c : {Case{"魔镜瘦", TakePhotoFilterType::MagicmirrorThin, "MagicmirrorThin"},
                          Case{"灰度", TakePhotoFilterType::Gray, "Gray"},
                          Case{"黑白", TakePhotoFilterType::BlackWhite, "BlackWhite"}}) {
        SCOPED_TRACE(c.cell);
        host::GameObject* cell = BarCell(c.cell);
        ASSERT_NE(cell, nullptr);
        // The bar built without art has no scroll view, and its later cells lie past the screen's
        // right edge; pressed here as if scrolled into view, as this test is about the filters.
        host::SetRefuseOffScreenPresses(false);
        const bool reached = host::UiDriver::Click(*cell).reached;
        host::SetRefuseOffScreenPresses(true);
        ASSERT_TRUE(reached);
        Frame();
        EXPECT_EQ(TakePhotoCameraFilterCtrl::s_FilterType, c.type);
        EXPECT_EQ(onlyOn(c.look), 1);
    }
    ASSERT_TRUE(Click(bar + "Bar/BtnClose"));
    Frame();
    const host::UiDriver::Outcome close = host::UiDriver::Click(bar + "Main/BtnClose");
    ASSERT_TRUE(close.reached) << close.found << " " << close.hitPath;
    ASSERT_TRUE(FramesUntil([&] { return Said("photo: closed, camera far"); })) << AllSaid();
    EXPECT_EQ(onlyOn(""), 0) << "closing takes the filter off";
}

TEST_F(PhotoVisibilityRoad, ASceneClosedToPhotosTipsAndOpensNothing) {
    ASSERT_TRUE(server.Send(realm::SceneHandshake::Teleport(1004)));
    ASSERT_TRUE(FramesUntil([] {
        return SceneController::loadingFinished && SceneController::curScenePo &&
               SceneController::curScenePo->id == 1004;
    })) << AllSaid();
    Send(N::OPEN_TAKE_PHOTOPANEL, std::int32_t{0});
    ASSERT_TRUE(FramesUntil([&] {
        const std::vector<std::string> tips = Tips();
        return std::find(tips.begin(), tips.end(), "当前场景无法使用美拍") != tips.end();
    })) << AllSaid();
    Frames(30);
    EXPECT_FALSE(Said("photo: open")) << AllSaid();
}

}  // namespace

// The road into the world over a real socket, to the entry buttons: the ready HUD hands both
// groups over, their binding requests reach the realm's desk, a guild refresh asks for the
// applications, and the developer dump lists the buttons.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/singleton/TestReset.h"
#include "base/sprite/SpriteLoader.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/ready/GameReadyProxy.h"
#include "core/records/MainUIAddtionType.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/guild/model/GangProxy.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "hud/HudDump.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/MainUIViewMediator.h"
#include "hud/RegisterHudClasses.h"
#include "hud/entries/EntrysSeams.h"
#include "hud/entries/EntrysStartup.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightTopEntrysViewMediator.h"
#include "realm/activity/LordDesk.h"
#include "realm/hud/EntriesDesk.h"
#include "role/RoleInfoProxy.h"
#include "tests/hud/HudRoad.h"
#include "tests/hud/mediator/HudMediatorFixture.h"
#include "tests/world/SceneRoad.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "world/effects/TweenEffectController.h"
#include "world/messages/SceneMessage.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class EntriesRoadTest : public hud_test::HudRoad {
protected:
    void SetUp() override {
        HudRoad::SetUp();
        facade->RegisterProxy(std::make_unique<QOVActivitypanelBossViewProxy>());
        facade->RegisterMediator(std::make_unique<MainUIViewMediator>());
        facade->RegisterMediator(std::make_unique<MainUIRightTopEntrysViewMediator>());
        facade->RegisterMediator(std::make_unique<MainUIRightBottomEntryViewMediator>());
        RegisterEntrysComponents();
        // The guild model answers the growth entry's question for its applications.
        facade->RegisterProxy(std::make_unique<GangProxy>());
        seams.Set(EntrysSeams::Instance().guildApplyList, [](std::int64_t guildId) {
            if (GangProxy* gang = GangProxy::Current())
                gang->GuildApplyList(static_cast<std::int32_t>(guildId));
        });
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [](int id) { return id == 5315 || id == 5208 || id == 5215; });
        desk.AttachTo(server);
        lords.AttachTo(server);
    }
    template <class M>
    M& Mediator(const char* name) const {
        return *facade->RetrieveMediator<M>(name);
    }

    realm::EntriesDesk desk;
    realm::LordDesk lords;
};

TEST_F(EntriesRoadTest, TheReadyHudBindsBothGroupsWhoseRequestsTheRealmAnswers) {
    EnterTheWorld();
    auto& top = Mediator<MainUIRightTopEntrysViewMediator>(MainUIRightTopEntrysViewMediator::NAME);
    auto& growth = Mediator<MainUIRightBottomEntryViewMediator>(MainUIRightBottomEntryViewMediator::NAME);
    ASSERT_TRUE(FramesUntil([&] {
        clock.Advance(1.0 / 30);
        return top.View() && growth.View();
    }));

    // The battlefield task list and the camp's basic information, both without fields.
    EXPECT_TRUE(ServerGotFrame({0x00, 0x00, 0x00, 0x02, 0x1E, 0x4C}));
    EXPECT_TRUE(ServerGotFrame({0x00, 0x00, 0x00, 0x02, 0x65, 0x4B}));
    // The lords model asks for the bosses of type 2 in one byte.
    EXPECT_TRUE(ServerGotFrame({0x00, 0x00, 0x00, 0x03, 0xFA, 0x4B, 0x02}));
    facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().guildId = 0x0102;
    facade->SendNotification("GANG_VIEW_REFRESH_INFO");
    EXPECT_TRUE(ServerGotFrame({0x00, 0x00, 0x00, 0x06, 0xF5, 0x55, 0x02, 0x01, 0x00, 0x00}));
    ASSERT_TRUE(
        server.WaitUntil([&](const std::vector<Bytes>&) { return desk.Requests().size() >= 3; }, kPatience));
    // In the order the binding asks: the task list, the camp; then the applications of the role's
    // guild. The bosses of types 1 and 2 went to the lords desk, which alone answers them.
    const std::vector<realm::EntriesDesk::Request> requests = desk.Requests();
    const std::int32_t commands[] = {realm::EntriesDesk::kBattlefieldTasks,
                                     realm::EntriesDesk::kCampBasicInfo,
                                     realm::EntriesDesk::kGuildApplications};
    ASSERT_GE(requests.size(), std::size(commands));
    for (std::size_t i = 0; i < std::size(commands); ++i) EXPECT_EQ(requests[i].command, commands[i]) << i;
    EXPECT_EQ(requests[2].first, 0x0102);
    ASSERT_TRUE(server.WaitUntil([&](const std::vector<Bytes>&) { return lords.TypesAsked().size() >= 2; },
                                 kPatience));
    EXPECT_EQ(lords.TypesAsked(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(realm::EntriesDesk::Answer(22005), (Bytes{0xF5, 0x55, 0x00}));

    // The test scene hides no row: the mall stands in the first slot; the growth group is folded
    // until the corner toggle asks for it.
    for (int i = 0; i < 60; ++i) {
        clock.Advance(1.0 / 30);
        engine->Step();
    }
    std::ostringstream dump;
    HudDump::Write(dump);
    const std::string text = dump.str();
    EXPECT_NE(text.find("hud: MainUIRightTopEntrysViewMediator view bound\n"), std::string::npos) << text;
    EXPECT_NE(text.find("hud: MainUIRightBottomEntryViewMediator view bound\n"), std::string::npos) << text;
    EXPECT_NE(text.find("hud: right-top unfolded\n"), std::string::npos) << text;
    EXPECT_NE(text.find("hud:   BtnMall slot=(-33,-33) red=no\n"), std::string::npos) << text;
    EXPECT_NE(text.find("hud: alert not loaded\n"), std::string::npos) << text;
}

}  // namespace

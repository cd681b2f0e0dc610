// What the screens tell a player in the world, through the client as the executable builds it
// against the realm: a held attack button strikes until the finger slides off it, and a gain the
// realm tells comes up as a floating tip naming what was gained.

#include "ClientWorldRoad.h"

#include <algorithm>

#include "core/loop/MainLoop.h"
#include "core/net/ProtocolIn.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/UiDriver.h"
#include "realm/combat/CombatDesk.h"
#include "realm/login/RoleAnswers.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "ui/tips/PopTips.h"

namespace world_road {
namespace {

const std::string kAttack = std::string(kGame) + "MainUIPrefab/RightBottom/Root/Skill/BtnSkillMain";

class ScreenFeedbackRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        // The main loop pumps the floating tips, as the executable sets it up.
        MainLoop::Steps steps;
        steps.floatingTips = &PopTips::update;
        MainLoop::SetSteps(std::move(steps));
        combat.AttachTo(server);
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready") && Live(kAttack); }))
            << AllSaid();
    }
    void TearDown() override {
        host::EventSystem::ForgetPresses();
        ClientWorldRoad::TearDown();
    }
    std::size_t Strikes() const {
        const std::vector<std::int32_t> ids = combat.RequestIds();
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), ProtocolIn::CMD_MAP_ATK));
    }
    // Frames on the moving clock for a span of game time, the realm's answers taken in between.
    void Play(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    realm::CombatDesk combat;
};

TEST_F(ScreenFeedbackRoad, AHeldAttackButtonStrikesUntilTheFingerSlidesOffIt) {
    ASSERT_TRUE(host::UiDriver::Press(kAttack).reached);
    ASSERT_TRUE(FramesUntil([&] { return Strikes() >= 2; })) << "a held button strikes again and again";
    // The finger slides off the button, to the middle of the screen, and stays down there.
    host::UiDriver::DragPressed({-500, 200}, 4);
    ASSERT_TRUE(host::EventSystem::PressedPosition());
    Play(1.0);  // what was under way lands
    const std::size_t afterSlide = Strikes();
    Play(3.0);
    EXPECT_EQ(Strikes(), afterSlide) << "the button stops striking once the finger has left it";
    host::EventSystem::ReleasePressed();
}

// The realm raises the hero's gold ingots: the gain comes up as a tip naming the ingots as the
// item table does, in their quality's colour, and the user reads it on standard error.
TEST_F(ScreenFeedbackRoad, AGainTheRealmTellsComesUpAsATipNamingTheItem) {
    const std::int32_t held = ResourcePointProxy::Current()->getPoint(ResourcePointType::GOLDINGOT);
    ASSERT_TRUE(
        server.Send(realm::RoleAnswers::ResourcePoint(ResourcePointType::GOLDINGOT, held + 100, 988)));
    ASSERT_TRUE(FramesUntil([&] { return Said("tip: 你获得了100点元宝"); })) << AllSaid();
    const std::vector<Poptip*> tips = PopTips::live();
    ASSERT_FALSE(tips.empty());
    ASSERT_NE(tips.back(), nullptr);
    EXPECT_EQ(tips.back()->text->text, "你获得了100点<color=#c042dc>元宝</color>");
    EXPECT_EQ(tips.back()->GetGameObject().FindChild("ItemCellView"), nullptr) << "points show no cell";
}

}  // namespace
}  // namespace world_road

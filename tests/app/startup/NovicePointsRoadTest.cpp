// The novice guide's points of the test scene through the client as the executable builds it: the
// realm's guide table holds two trigger points and a show point at (-7, -7) in scene 1001 and a
// trigger point of scene 1002 at the same place. The hero walks there: each trigger point of its
// scene opens its guide step once, the second one pass after the first, and the show point hides
// the NPC the realm spawns there, and one spawned later too.

#include "ClientWorldRoad.h"

#include <any>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/mvc/Mediator.h"
#include "host/scene/Engine.h"
#include "host/scene/Transform.h"
#include "realm/world/SceneHandshake.h"
#include "world/characters/CharacterVo.h"

namespace world_road {
namespace {

using NewbieTrigger = std::map<std::string, std::int32_t>;
constexpr std::int32_t kGuarded = 8030, kLater = 8031;
const glm::vec3 kPoint(-7, 0, -7);

class NovicePointsRoad : public ClientWorldRoad {
protected:
    // What the guide hears, with the frame each arrives in.
    struct Heard {
        std::string name;
        std::any body;
        long long frame;
    };
    class GuideEar : public host::Mediator {
    public:
        explicit GuideEar(std::vector<Heard>& heard) : host::Mediator("NoviceGuideEar"), heard_(heard) {}
        std::vector<std::string> ListNotificationInterests() const override {
            return {NotificationConstant::OPEN_SKILL_IN_NEWBIE, NotificationConstant::START_DO_NOVICE};
        }
        void HandleNotification(const host::Notification& n) override {
            // The companion feature is open at this role's level, and its own unlock guide (401)
            // starts when the HUD learns it; it has nothing to do with the trigger points.
            if (const auto* step = n.BodyAs<std::int32_t>(); step && *step == 401) return;
            heard_.push_back({n.Name(), n.Body(), host::Engine::Current()->Time().frameCount});
        }

    private:
        std::vector<Heard>& heard_;
    };

    void SetUp() override {
        ClientWorldRoad::SetUp();
        GameFacade::Instance().RegisterMediator(std::make_unique<GuideEar>(guide));
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    }
    std::vector<Heard> Of(const std::string& name) const {
        std::vector<Heard> of;
        for (const Heard& heard : guide)
            if (heard.name == name) of.push_back(heard);
        return of;
    }
    static bool Shown(std::int32_t id) {
        Character* character = SceneController::instance()->getCharacter(id);
        return character && character->GetGameObject().ActiveSelf();
    }
    static bool AtThePoint() {
        const glm::vec3 at = TheHero().Trans().Position();
        return std::hypot(at.x - kPoint.x, at.z - kPoint.z) <= 1.5f;
    }

    std::vector<Heard> guide;
};

TEST_F(NovicePointsRoad, TheHeroAtThePointsOpensEachGuideStepOnceAndHidesTheShowPointsNpc) {
    ASSERT_TRUE(server.Send(realm::SceneHandshake::CreatureMini(
        {realm::SceneHandshake::Make(kGuarded, 2, -650, -650, SceneController::kShowPointNpc)})));
    ASSERT_TRUE(FramesUntil([] { return Shown(kGuarded); })) << Dump(&WorldDump::Write);
    Frames(40);
    EXPECT_TRUE(guide.empty()) << "the hero stands far from every point";
    EXPECT_TRUE(Shown(kGuarded));

    SceneController::autoFindRoad(4, 1001, 0, kPoint, 0, 0, {}, "", false, 0, 0);
    ASSERT_TRUE(FramesUntil([] { return AtThePoint() && !TheHero().isMove; })) << Dump(&WorldDump::Write);
    Frames(45);

    // Both trigger points of scene 1001 share one circle: the first in the table opens at the
    // pass that finds the hero there, the second one pass later; the point of scene 1002 never.
    const std::vector<Heard> opened = Of(NotificationConstant::OPEN_SKILL_IN_NEWBIE);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(std::any_cast<NewbieTrigger>(opened[0].body), (NewbieTrigger{{"id", 63}, {"trigger", 601}}));
    EXPECT_EQ(std::any_cast<NewbieTrigger>(opened[1].body), (NewbieTrigger{{"id", 64}, {"trigger", 602}}));
    EXPECT_EQ(opened[0].frame % 20, 0);
    EXPECT_EQ(opened[1].frame - opened[0].frame, 20);
    // The skill area hands steps 63 to 65 to the guide.
    const std::vector<Heard> started = Of(NotificationConstant::START_DO_NOVICE);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(started[0].body), 601);
    EXPECT_EQ(std::any_cast<int>(started[1].body), 602);
    EXPECT_TRUE(Said("world: the hero reaches the novice guide's point 63 (trigger 601)")) << AllSaid();
    EXPECT_TRUE(Said("world: the hero reaches the novice guide's point 64 (trigger 602)")) << AllSaid();

    // The show point hides the NPC while the hero stands in it; the registry keeps it.
    EXPECT_FALSE(Shown(kGuarded));
    EXPECT_NE(SceneController::instance()->getCharacter(kGuarded), nullptr);
    EXPECT_TRUE(Said("world: 引路人 is hidden at the novice guide's show point")) << AllSaid();

    // Removed and spawned again as another: hidden at the next pass; a reached point stays quiet.
    ASSERT_TRUE(server.Send(realm::SceneHandshake::CreatureRemove({kGuarded})));
    ASSERT_TRUE(server.Send(realm::SceneHandshake::CreatureMini(
        {realm::SceneHandshake::Make(kLater, 2, -600, -700, SceneController::kShowPointNpc)})));
    ASSERT_TRUE(FramesUntil([] { return SceneController::instance()->getCharacter(kLater) != nullptr; }));
    Frames(21);
    EXPECT_FALSE(Shown(kLater));
    EXPECT_EQ(Of(NotificationConstant::OPEN_SKILL_IN_NEWBIE).size(), 2u);
}

}  // namespace
}  // namespace world_road

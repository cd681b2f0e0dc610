/*
 * Checks the map screen from its static helpers up to the opened window. The first tests call the
 * area parser, the pan clamp and the height correction directly; MapTapScanTest lays ground boxes
 * and lets the tap scan cast rays at them; MapScreenTest opens the screen by notification and
 * works the mediator and the view's widgets. Physics boxes and the line sink are shared by the
 * whole process, so the fixtures clear them around a test. Scene, hero, picture and ground are put
 * in place before the open notification is sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/ResourcesMgr.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SceneDeployEntitiesPo.h"
#include "host/log/UserLines.h"
#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "hud/HudWidgetFixture.h"
#include "map/area/DescSceneVO.h"
#include "map/area/MapView.h"
#include "map/area/MapViewMediator.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/movement/AutoFindVo.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace {

using N = NotificationConstant;

TEST(DescSceneVOTest, TwoItemsGiveTwoAreasWithStrictRadius) {
    const std::vector<DescSceneVO> areas = DescSceneVO::Parse("10|20|5|3,0|0|1|4");
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].lineID, 3);
    EXPECT_EQ(areas[1].lineID, 4);
    // The first area is centred on (10, 20) with radius 5: z 24.9 is 4.9 away and inside, z 25 is
    // exactly 5 away and outside.
    EXPECT_TRUE(areas[0].IsInRange({10, 24.9f}));
    EXPECT_FALSE(areas[0].IsInRange({10, 25}));
    EXPECT_FALSE(areas[1].IsInRange({10, 24.9f}));
}

TEST(DescSceneVOTest, MalformedItemsAreSkippedAndTheRestKept) {
    struct Case {
        const char* text;
        std::size_t areas;
    };
    // An item needs exactly four usable numbers: three or five fields, a letter, nan, or 1e40,
    // which is beyond a float's range, drop it. Empty items after trailing commas are dropped too,
    // while a bad item leaves its neighbours in place.
    const Case cases[] = {{"", 0},          {"1|2|3", 0},         {"1|2|3|x", 0},   {"1|2|nan|4", 0},
                          {"a,1|2|3|4", 1}, {"1|2|3|4,,", 1},     {"1|2|3|4|5", 0}, {"1e40|0|1|1", 0},
                          {"1|2|3|4", 1},   {"-1.5|2|3|99999", 1}};
    for (const Case& c : cases) EXPECT_EQ(DescSceneVO::Parse(c.text).size(), c.areas) << c.text;
}

TEST(MapPanTest, ClampsWithinTheViewportAndCentresWhereTheImageIsSmaller) {
    struct Case {
        glm::vec2 size;
        glm::vec3 tried;
        glm::vec2 expected;
    };
    // The expected values fit a viewport of 1109.5 x 640, with the position measured from its
    // centre to the image's lower corner. On x an image 2000 wide may sit between 554.75 - 2000 =
    // -1445.25 and -554.75; on y one 1000 high may sit between 320 - 1000 = -680 and -320. A side
    // shorter than the viewport goes to minus half its length, so 600 gives -300 whatever was
    // tried.
    const Case cases[] = {
        {{2000, 1000}, {0, 0, 0}, {-554.75f, -320}},
        {{2000, 1000}, {-5000, -5000, 0}, {-1445.25f, -680}},
        {{2000, 1000}, {-1000, -500, 0}, {-1000, -500}},
        // Larger in one direction only: centred in the other.
        {{2000, 600}, {-100, 50, 0}, {-554.75f, -300}},
        {{1000, 1000}, {40, -900, 0}, {-500, -680}},
    };
    for (const Case& c : cases) {
        const glm::vec3 at = MapViewMediator::ClampPan(c.tried, c.size);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.size.x << " x " << c.size.y;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.size.x << " x " << c.size.y;
        EXPECT_EQ(at.z, 0);
    }
}

TEST(MapTapTest, HeightCorrectionShiftsByTheProjection) {
    const glm::vec3 q = MapViewMediator::PosAmendment({10, 2, 5});
    // Height 2 gives h of about 2.449, so (10, 2, 5) becomes about (7.551, 0, 7.449): z gains what
    // x loses and the height is flattened.
    const float h = static_cast<float>(2.0 * 1.7320508075688772 / 1.4142135623730951);
    EXPECT_FLOAT_EQ(q.x, 10 - h);
    EXPECT_EQ(q.y, 0);
    EXPECT_FLOAT_EQ(q.z, 5 + h);
}

// Gives each scan test an empty physics world, because a box left from another test could answer
// the rays and change the hit or the ray count.
class MapTapScanTest : public testing::Test {
protected:
    void SetUp() override {
        host::Physics::Clear();
        WorldLayers::Define();
    }
    void TearDown() override { host::Physics::Clear(); }
    // The centre is at half the box's height, so the ground's surface is at center.y + size.y / 2:
    // -0.5 with height 1 puts it at 0, and 1.5 puts it at 2.
    static void Floor(glm::vec3 center, glm::vec3 size) {
        host::Physics::AddBox(center, size, WorldLayers::NAV);
    }
};

TEST_F(MapTapScanTest, OneRayPerWorldUnitAndTheSmallerXWins) {
    // Flat ground at height 0 over the whole scene: the point under the tap itself.
    Floor({50, -0.5f, 50}, {100, 1, 100});
    const std::uint64_t before = host::Physics::RaycastCount();
    const auto hit = MapViewMediator::FindTapPoint({20.3f, 30}, 0, 100);
    ASSERT_TRUE(hit);
    // x 20 is the first whose corrected point lies within one unit (x 19 is 1.3 * sqrt 2 away).
    EXPECT_FLOAT_EQ(hit->x, 20);
    EXPECT_FLOAT_EQ(hit->z, 30.3f);
    // Rays for x 0 to 20 make 21. The scan has to stop at its first match: x 20 is 0.3 * sqrt 2 =
    // 0.42 from the tap, but x 21 would also lie within one unit, at 0.7 * sqrt 2 = 0.99.
    EXPECT_EQ(host::Physics::RaycastCount() - before, 21u);
}

TEST_F(MapTapScanTest, HitsBeyondOneUnitWalkNothing) {
    // Ground under the tapped line only from x 40 to 60, twenty units and more from the tap.
    Floor({50, -0.5f, 50}, {20, 1, 200});
    const std::uint64_t before = host::Physics::RaycastCount();
    EXPECT_FALSE(MapViewMediator::FindTapPoint({20, 30}, 0, 100));
    // A hit that is too far away does not stop the scan, so x 0 to 99 are all tried and the end
    // value 100 is left out.
    EXPECT_EQ(host::Physics::RaycastCount() - before, 100u);
}

TEST_F(MapTapScanTest, RaisedGroundIsFoundWhereItIsDrawn) {
    // A platform 2 units high: the point drawn at (20, 30) lies h to the right and h nearer.
    const float h = static_cast<float>(2.0 * 1.7320508075688772 / 1.4142135623730951);
    Floor({50, 1.5f, 50}, {100, 1, 100});
    // The first match is x 22, z 28: corrected by h it is drawn near (19.55, 30.45), about 0.64
    // from the tap. For x 21 the drawn point would still be about 2.05 away.
    const auto hit = MapViewMediator::FindTapPoint({20, 30}, 0, 100);
    ASSERT_TRUE(hit);
    const glm::vec3 drawn = MapViewMediator::PosAmendment(*hit);
    EXPECT_LT(glm::distance(drawn, glm::vec3(20, 0, 30)), 1.0f);
    EXPECT_NEAR(hit->x, 20 + h, 1.0f);
}

// The map screen opened over a scene whose image is 500 units square over a 250 x 250 world seen
// straight down, with a hero and ground on the navigation layer.
class MapScreenTest : public hud_test::HudWidgetTest {
protected:
    void SetUp() override {
        HudWidgetTest::SetUp();
        // The tables come first because curScenePo is copied from the Scene row 500 further down,
        // and the search test takes its NPC's name from row 30201.
        WriteTables({{"Scene",
                      R"(<R id="500" name="试炼场" type="1" miniMap="map500" miniMapX="500" miniMapZ="500" )"
                      R"(mapSize="250|250" miniMapBasePoint="0|0" miniMapStaff="0|0|0|0" lookDownAngle="90" )"
                      R"(isPresetMonster="0" storyLineID=""/>)"},
                     {"NewMonster", R"(<R id="30201" name="心魔使者" monsterType="2" npcListNum="1"/>)"}});
        // The scene's picture as the resource manager holds it once loaded.
        const std::string key = std::string(ResourcesMgr::SPRITE_BUNDLE_NAME_SUFFIX) + "map500";
        ResourcesMgr::getInstance().sprites[key] = host::Sprite{key, "map500"};
        host::Physics::Clear();
        WorldLayers::Define();
        host::Physics::AddBox({125, -0.5f, 125}, {250, 1, 250}, WorldLayers::NAV);
        MakeFacade(
            [](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RoleInfoProxy>()); },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<MapViewMediator>()); },
            {});
        mediator = facade->RetrieveMediator<MapViewMediator>(MapViewMediator::NAME);
        SceneController::curScenePo = *StaticDataManager::Instance().GetStaticData<ScenePo>(500);
        MakeHero(100, 100);
        // The sink captures this fixture, so TearDown has to reset it before the fixture is
        // destroyed.
        host::UserLines::SetSink([this](const std::string& line) { lines.push_back(line); });
        Say(N::MAPVIEW_OPEN);
        ASSERT_TRUE(FramesUntil([this] { return mediator->View() != nullptr; }));
    }
    void TearDown() override {
        host::UserLines::ResetForTests();
        host::Physics::Clear();
        HudWidgetTest::TearDown();
    }
    int Walks() const {
        int count = 0;
        // rfind from position 0 matches only a prefix, so the search's own line, "map: search
        // walks to", is not counted here.
        for (const std::string& line : lines) count += line.rfind("map: walks to", 0) == 0;
        return count;
    }
    // A press and release at the image point, held for the seconds.
    void Press(glm::vec2 local, double seconds) {
        // The point is measured from the image's min corner, so (250, 250) is the middle of the
        // picture. Start and end share one position, which leaves the hold time as the only
        // difference between presses.
        const auto* rect =
            mediator->View()->Grid_SecondaryMap->GetGameObject().GetComponent<host::RectTransform>();
        host::PointerEventData data;
        data.position = rect->WorldRect().min + local;
        mediator->OnDragToRatStart(data);
        Frame(seconds);
        mediator->OnDragToRatEnd(data);
    }
    MapViewMediator* mediator = nullptr;
    std::vector<std::string> lines;
};

TEST_F(MapScreenTest, OpensOnTheAreaTabWithTheSceneImageCentred) {
    MapView& view = *mediator->View();
    EXPECT_FALSE(view.Toggle_WorldMap->IsOn());
    EXPECT_EQ(view.Text_SecondaryMapName->text, "试炼场");
    EXPECT_EQ(view.Grid_SecondaryMap->sprite.name, "map500");
    EXPECT_EQ(mediator->Size_Image, glm::vec2(500, 500));
    EXPECT_EQ(view.Grid_SecondaryMap->GetTransform().LocalPosition(), glm::vec3(-250, -250, 0));
    EXPECT_FALSE(view.Tran_Target->GetGameObject().ActiveSelf());
}

TEST_F(MapScreenTest, APressOfPointNineteenSecondsIsATapAndPointTwoIsNot) {
    // A tap has to be shorter than 0.2 s. The long press goes first, so a walk it caused would
    // show before the short one adds its own.
    Press({250, 250}, 0.2);
    EXPECT_EQ(Walks(), 0);
    Press({250, 250}, 0.19);
    EXPECT_EQ(Walks(), 1);
}

TEST_F(MapScreenTest, AnImageSmallerThanTheViewportDoesNotPan) {
    MapView& view = *mediator->View();
    host::PointerEventData data;
    data.position = {0, 0};
    mediator->OnDragToRatStart(data);
    data.position = {300, 200};
    mediator->OnDrag(data);
    // At 500 x 500 the image is smaller than the viewport both ways, so the clamp gives minus half
    // its size for any drag.
    EXPECT_EQ(view.Grid_SecondaryMap->GetTransform().LocalPosition(), glm::vec3(-250, -250, 0));
}

TEST_F(MapScreenTest, ARouteLaysDotsAndTheHeroAtTheFlagClearsThem) {
    MapView& view = *mediator->View();
    mediator->SetTargetPos({100, 100});
    EXPECT_TRUE(view.Tran_Target->GetGameObject().ActiveSelf());
    mediator->SetTargetPos(MapViewMediator::Pos_Default);
    EXPECT_FALSE(view.Tran_Target->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.List_Use_Point.empty());
}

TEST_F(MapScreenTest, TheSearchListWalksTheHeroToThePickedNpc) {
    SceneController& scene = *SceneController::instance();
    Hero& hero = *scene.hero();
    hero.fms = std::make_unique<CharacterFms>(hero);
    SceneDeployEntityRecordPo npc;
    npc.monsterid = 30201;
    npc.x = 50;
    npc.z = 200;
    // The scene's placements as a loaded deployment holds them.
    scene.GetSceneDeployEntityRecordPoById(500, 0);
    // The lookup above is made for its effect, which is to leave sceneDeployEntitiesPo set. Its
    // list is then replaced by the single NPC, and this must happen before the search click that
    // shows the entries.
    ASSERT_TRUE(scene.sceneDeployEntitiesPo);
    scene.sceneDeployEntitiesPo->sceneDeployEntityRecordPoList = std::vector<SceneDeployEntityRecordPo>{npc};
    mediator->OnClickBtn_Search();
    host::GameObject* entry =
        host::GameObject::Find("UIRoot/CanvasLayers/Game/MapView/Panel_NPC_Search/Grid/NPC_30201");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->GetComponent<host::Toggle>(), nullptr);
    // Switching the entry on is the pick itself: the line, the flag and autoFindVo are all
    // expected from this call, with no frame run in between.
    entry->GetComponent<host::Toggle>()->SetIsOn(true);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "map: search walks to 心魔使者"), lines.end());
    EXPECT_TRUE(mediator->View()->Tran_Target->GetGameObject().ActiveSelf());
    ASSERT_TRUE(SceneController::autoFindVo);
    EXPECT_EQ(SceneController::autoFindVo->findType, 2);
    EXPECT_EQ(SceneController::autoFindVo->sceneId, 500);
    EXPECT_EQ(SceneController::autoFindVo->monsterId, 30201);
    // autoFindVo is static, so the pending walk would otherwise carry over into later tests.
    SceneController::autoFindVo.reset();
}

TEST_F(MapScreenTest, CloseForgetsTheView) {
    Say(N::MAPVIEW_CLOSE);
    EXPECT_EQ(mediator->View(), nullptr);
}

}  // namespace

namespace {
TEST_F(MapScreenTest, TheTabButtonsSwitchTheTabs) {
    host::GameObject* world = host::GameObject::Find("UIRoot/CanvasLayers/Game/MapView/Btn_World");
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->ActiveInHierarchy());
    MapView& view = *mediator->View();
    world->GetComponent<PointerClickListener>()->OnPointerClick(*std::make_unique<host::PointerEventData>());
    EXPECT_TRUE(view.Toggle_WorldMap->IsOn());
    EXPECT_FALSE(view.GO_SecondaryMap->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.GO_WorldMap->GetGameObject().ActiveSelf());
}
}  // namespace

namespace {
// The tab toggle slides between its two heights in half a second and turns its arrow.
TEST_F(MapScreenTest, TheTabToggleSlidesToItsTabsHeightAndTurnsItsArrow) {
    MapView& view = *mediator->View();
    auto* rect = view.Toggle_WorldMap->GetGameObject().GetComponent<host::RectTransform>();
    ASSERT_NE(rect, nullptr);
    ASSERT_NE(view.Toggle_Checkmark, nullptr);
    const auto arrow = [&view] {
        return view.Toggle_Checkmark->GetGameObject().GetTransform().LocalEulerAngles().z;
    };
    // The opening shows the area tab: from 260 down to 124.
    Frame(0.25);
    EXPECT_GT(rect->SizeDelta().y, 124.0f);
    EXPECT_LT(rect->SizeDelta().y, 260.0f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 58.6f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 124.0f);
    EXPECT_NEAR(arrow(), 0.0f, 1e-3f);

    view.Toggle_WorldMap->SetIsOn(true);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 140.0f) << "the world tab's slide starts at 140";
    // Adding 360 before fmod turns both -180 and 180 into 180, so either way of writing the half
    // turn passes.
    EXPECT_NEAR(std::fmod(arrow() + 360.0f, 360.0f), 180.0f, 1e-3f);
    Frame(0.25);
    EXPECT_GT(rect->SizeDelta().y, 140.0f);
    EXPECT_LT(rect->SizeDelta().y, 237.0f);
    Frame(0.5);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, 58.6f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 237.0f);

    // Back to the area tab: its own slide from 260.
    view.Toggle_WorldMap->SetIsOn(false);
    // Each direction has its own start height, set in the same call as the toggle: the height
    // jumps from 237 to 260 before any frame runs, then slides to 124.
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 260.0f);
    EXPECT_NEAR(arrow(), 0.0f, 1e-3f);
    Frame(0.6);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 124.0f);
}
}  // namespace

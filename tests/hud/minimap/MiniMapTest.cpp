/*
 * Drives the HUD's minimap from outside: the tests place characters and scene records, send
 * notifications or taps, let frames pass, and read back the picture, the marks, the texts and the
 * notifications heard. Bind() hands a view to the mediator; after that Redraw() has to run before
 * marks or the picture's centre are compared, since drawing happens on frames whose number is a
 * multiple of three. EnterScene() only swaps the current scene record, and a new picture, name or
 * visibility is expected once ON_SCENE_LOADED has been said. Team membership comes through a seam,
 * so tests that answer true for everyone get Point_Blue for their players.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "MiniMapFixture.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "hud/HeldQuests.h"
#include "hud/minimap/MiniMapDump.h"
#include "ui/pointer/PointerClickListener.h"
#include "world/characters/CharacterFms.h"

namespace minimap_test {
namespace {

TEST_F(MiniMapTest, BindingShowsTheScenePictureAndNameAndKeepsTheFirstView) {
    MainUIMiniMapView& view = Bind();
    // Views are compared by address, so another view showing the same picture would still fail.
    EXPECT_EQ(mediator->View(), &view);
    ASSERT_NE(view.map.Get(), nullptr);
    EXPECT_EQ(view.map->sprite.name, "map500");
    EXPECT_TRUE(view.map->GetGameObject().ActiveSelf());
    EXPECT_EQ(mediator->Image_Size(), glm::vec2(500, 500));
    EXPECT_EQ(TextAt(*hud, "RightTop/TxtSceneName"), "试炼场");

    // A complete second minimap is built, because handing over the same view twice would not tell
    // which of the two is kept.
    host::GameObject& second = BuildMiniMap();
    Say(N::MAIN_UI_SHOW_MINI_MAP,
        host::Handle<MainUIMiniMapView>(second.FindChild("RightTop")->GetComponent<MainUIMiniMapView>()));
    EXPECT_EQ(mediator->View(), &view) << "a second hand-over keeps the first view";

    // A scene whose picture cannot be loaded keeps the picture and size it had.
    EnterScene(503);
    // Row 503 asks for 400 x 400, so the 500 x 500 expected below can only be what scene 500 left
    // behind. The record and the name change all the same; the picture and its size depend on a
    // sprite that loads.
    Say(N::ON_SCENE_LOADED);
    EXPECT_EQ(view.map->sprite.name, "map500");
    EXPECT_EQ(mediator->Image_Size(), glm::vec2(500, 500));
    EXPECT_EQ(mediator->curScenPo()->id, 503);
    EXPECT_EQ(TextAt(*hud, "RightTop/TxtSceneName"), "无图");
}

TEST_F(MiniMapTest, TheHeroCentresThePictureAndTurnsTheArrowOnlyEveryThirdFrame) {
    MainUIMiniMapView& view = Bind();
    host::GameObject& heroObject = Controller().hero()->GetGameObject();
    // By the fixture's formula this point lies at (10 + 20, 20 - 10 + 250) = (30, 260).
    heroObject.GetTransform().SetPosition({10, 0, 20});
    Redraw();
    EXPECT_FLOAT_EQ(view.map->center.x, 30);
    EXPECT_FLOAT_EQ(view.map->center.y, 260);
    // The arrow is turned by a direct call, with no frame between the call and the check.
    mediator->updatePlayerRotation({0, 90, 0});
    const float turned = view.player->GetTransform().LocalEulerAngles().z;
    // -90 and 270 are the same turn; adding 360 and taking the remainder brings both to 270.
    EXPECT_NEAR(std::fmod(turned + 360, 360.0f), 270, 1e-3) << "minus the yaw";

    // The centre due for this position is x = 20 + 20 = 40. Redraw() stopped on a multiple of
    // three, so the single frame that follows must still show the old 30.
    heroObject.GetTransform().SetPosition({20, 0, 20});
    Frame();
    if (engine->Time().frameCount % 3 != 0) {
        EXPECT_FLOAT_EQ(view.map->center.x, 30) << "no redraw in between";
    }
    Redraw();
    EXPECT_FLOAT_EQ(view.map->center.x, 40);
}

// The window reaches 56 pixels to each side of the hero and 49 up and down, with the edge itself
// inside. A NaN offset counts as outside.
TEST_F(MiniMapTest, MarksShowInsideTheWindowAroundTheHeroBoundsIncluded) {
    MainUIMiniMapView& view = Bind();
    // Everyone is a team member here, so position alone decides whether a mark appears.
    seams.Set(SharedFactsSeams::Instance().isInMyTeam, [](std::int64_t) { return true; });
    struct Case {
        glm::vec3 position;
        // The distance from the hero in picture pixels, which is also the local position expected
        // of the mark.
        glm::vec2 offset;
        bool shown;
    };
    // The world point (x, z) lies at (x + z, z - x) from the hero at the origin.
    const Case cases[] = {
        {{52.5f, 0, 3.5f}, {56, -49}, true},          {{-52.5f, 0, -3.5f}, {-56, 49}, true},
        {{28.005f, 0, 28.005f}, {56.01f, 0}, false},  {{0.995f, 0, 1.005f}, {2, 0.01f}, true},
        {{-24.505f, 0, 24.505f}, {0, 49.01f}, false},
    };
    int id = 100;
    for (const Case& c : cases) {
        // The players are added in table order, because the marks are later compared index by
        // index with the shown rows of the table.
        Add<Player>(id, 3, c.position).characterVo->roleId = id;
        ++id;
    }
    Redraw();
    std::vector<glm::vec2> shown;
    for (const auto& mark : view.List_Icon_Use()) shown.emplace_back(mark->GetTransform().LocalPosition());
    std::vector<glm::vec2> expected;
    for (const Case& c : cases)
        if (c.shown) expected.push_back(c.offset);
    // The loop below indexes both lists by one counter, so the test stops here if their lengths
    // differ.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_NEAR(shown[i].x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(shown[i].y, expected[i].y, 1e-4) << i;
    }
    EXPECT_EQ(Marks(view), (std::vector<std::string>(expected.size(), "Point_Blue")));

    // The window's rule itself, at its very edges.
    for (const auto& [offset, inside] :
         std::vector<std::pair<glm::vec2, bool>>{{{56, -49}, true},
                                                 {{-56, 49}, true},
                                                 {{56.01f, 0}, false},
                                                 {{0, -49.01f}, false},
                                                 {{std::numeric_limits<float>::quiet_NaN(), 0}, false}})
        EXPECT_EQ(MainUIMiniMapViewMediator::InWindow(offset), inside) << offset.x << "," << offset.y;
}

TEST_F(MiniMapTest, RedrawsReuseTheMarksOfThePoolWhichOnlyGrowsToTheLargestRedraw) {
    MainUIMiniMapView& view = Bind();
    seams.Set(SharedFactsSeams::Instance().isInMyTeam, [](std::int64_t) { return true; });
    // The offsets from the hero run from (2, 0) to (5, -3), well inside the window, so no mark
    // drops out for its position.
    for (int i = 0; i < 4; ++i) Add<Player>(200 + i, 3, {1.0f + i, 0, 1}).characterVo->roleId = 9000 + i;
    std::size_t heldBefore = 0;
    for (int redraw = 0; redraw < 3; ++redraw) {
        Redraw();
        EXPECT_EQ(view.List_Icon_Use().size(), 4u) << redraw;
        EXPECT_EQ(view.icons.Made(), 4) << "images are made in the first redraw only";
        // The first redraw has no earlier size to compare with; from the second on the pool must
        // hold what it held before.
        if (redraw > 0) {
            EXPECT_EQ(view.icons.Size(), heldBefore) << "the pool stops growing";
        }
        heldBefore = view.icons.Size();
    }
    // Fewer characters: the marks left over wait hidden in the pool, the last drawn first.
    Controller().delCharacter(203);
    Controller().delCharacter(202);
    // The check needs a redraw after the deletions: of the four images two stay in use and two go
    // to the pool, while the number made remains 4.
    Redraw();
    EXPECT_EQ(view.List_Icon_Use().size(), 2u);
    ASSERT_EQ(view.List_Icon_UnUse().size(), 2u);
    EXPECT_FALSE(view.List_Icon_UnUse()[0]->GetGameObject().ActiveSelf());
    // The sibling index tells the two hidden images apart: the first entry of the unused list must
    // be the one that stands later among the parent's children.
    EXPECT_GT(view.List_Icon_UnUse()[0]->GetGameObject().GetSiblingIndex(),
              view.List_Icon_UnUse()[1]->GetGameObject().GetSiblingIndex());
    EXPECT_EQ(view.icons.Made(), 4);
    EXPECT_FALSE(view.Image_Template->GetGameObject().ActiveSelf()) << "the template stays hidden";
}

TEST_F(MiniMapTest, EachKindOfCharacterTakesItsMarkByTheRules) {
    MainUIMiniMapView& view = Bind();
    // 7001 counts as a team member too, so the player below who carries the hero's role id goes
    // without a mark because of that id and not for want of membership.
    seams.Set(SharedFactsSeams::Instance().isInMyTeam,
              [](std::int64_t roleId) { return roleId == 7001 || roleId == 8001; });
    // The quest model holds a main-line story quest that ends at NPC 9001.
    facade->RegisterProxy(std::make_unique<NewTaskProxy>());
    NewTaskPo story = hud_test::QuestRow(10001, 1);
    story.taskCondition = 701;
    // This ties the quest to NPC 9001, which then shows mainicon_gth instead of the mainicon_npc
    // that its own record names.
    story.endNpcId = 9001;
    hud_test::HoldQuests(*NewTaskProxy::Current(), {story});
    // Positions one pixel apart along the picture's x, all near the hero.
    int next = 300;
    auto at = [&] {
        // x and z grow by the same half unit, so x + z advances by one pixel while z - x stays 0:
        // character 301 lies at offset (1, 0).
        return glm::vec3(0.5f * static_cast<float>(next - 300), 0, 0.5f * static_cast<float>(next - 300));
    };
    Add<Player>(next, 3, at()).characterVo->roleId = 8001;  // team member
    ++next;
    Add<Player>(next, 3, at()).characterVo->roleId = 7001;  // shares the hero's role id: no mark
    ++next;
    NPC& questGiver = Add<NPC>(next++, 2, at(), 9001);
    questGiver.monsterPo = *StaticDataManager::Instance().GetStaticData<NewMonsterPo>(9001);
    Monster& wolf = Add<Monster>(next++, 1, at(), 9002);
    wolf.monsterPo = *StaticDataManager::Instance().GetStaticData<NewMonsterPo>(9002);
    Add<Monster>(next++, 1, at(), 9002);  // a monster without its own record takes no base sprite
    // The three monsters together yield a single mainicon_monster, although the records of 9002
    // and 9005 both name that picture.
    Monster& flag = Add<Monster>(next++, 1, at(), 9005);
    flag.monsterPo = *StaticDataManager::Instance().GetStaticData<NewMonsterPo>(9005);
    Add<NPC>(next++, 5, at(), 9003);  // gather object of the player's own camp: no mark at all
    // Template 9004 has CampType 0 where 9003 has 1, the hero's camp, and that difference lets
    // this one be drawn. The test gives both objects just a template id and sets no monsterPo on
    // them.
    Add<NPC>(next++, 5, at(), 9004);
    Redraw();
    EXPECT_EQ(Marks(view), (std::vector<std::string>{"Point_Blue", "mainicon_gth", "mainicon_monster",
                                                     "mainicon_gather"}));
    // The quest mark is full size when newly made and smaller when it comes from the pool.
    auto scaleOf = [&](const std::string& name) {
        for (const auto& mark : view.List_Icon_Use())
            if (mark->sprite.name == name) return mark->GetTransform().LocalScale().x;
        // No expected scale is -1, so a mark that is absent fails the check.
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(scaleOf("mainicon_gth"), 1);
    // The first redraw made the images and this one reuses them, so the same quest mark now comes
    // at 0.7 while the monster's stays at 1.
    Redraw();
    EXPECT_FLOAT_EQ(scaleOf("mainicon_gth"), 0.7f);
    EXPECT_FLOAT_EQ(scaleOf("mainicon_monster"), 1);
}

TEST_F(MiniMapTest, CampScenesColourOthersByCamp) {
    MainUIMiniMapView& view = Bind(502);
    Add<Player>(400, 3, {1, 0, 1}).characterVo->camp = 2;  // another camp: red
    Add<Player>(401, 3, {2, 0, 2}).characterVo->camp = 1;  // the hero's camp in a type-6 scene: green
    NPC& gather = Add<NPC>(402, 5, {3, 0, 3}, 9003);       // the player's camp: none, even as an enemy
    // The object itself now says camp 2, yet its template 9003 says CampType 1, the hero's camp.
    // The template's camp wins and no mark is drawn.
    gather.characterVo->camp = 2;
    Redraw();
    EXPECT_EQ(Marks(view), (std::vector<std::string>{"Point_Red", "Point_Green"}));
}

TEST_F(MiniMapTest, TheEntryStateHidesTheWholeMinimapAndStopsItsRedraws) {
    MainUIMiniMapView& view = Bind();
    Add<Player>(500, 3, {1, 0, 1}).characterVo->roleId = 1;
    seams.Set(SharedFactsSeams::Instance().isInMyTeam, [](std::int64_t) { return true; });
    // Apart from id and name, row 501 differs from row 500 in its hiddenButtonList alone, so that
    // list is what hides the minimap.
    EnterScene(501);
    Say(N::ON_SCENE_LOADED);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    // Two redraw frames pass with a player standing inside the window, and the list must stay
    // empty through both.
    Redraw();
    Redraw();
    EXPECT_TRUE(view.List_Icon_Use().empty()) << "no redraw while hidden";
    EnterScene(500);
    Say(N::ON_SCENE_LOADED);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    // The player stayed in the scene all along, so one redraw after the return is enough to mark
    // it again.
    Redraw();
    EXPECT_EQ(view.List_Icon_Use().size(), 1u);
}

TEST_F(MiniMapTest, ATapOnThePictureOpensTheMapThatTheSceneAllows) {
    struct Case {
        const char* label;
        int scene;
        bool dead;
        bool dungeon;
        bool parade;
        // The notifications the tap must cause, in order; empty where the map stays shut.
        std::vector<std::string> heard;
        // Whether the tap puts up a new tip.
        bool tip;
    };
    const Case cases[] = {
        {"open world", 500, false, false, false, {N::MAPVIEW_OPEN}, false},
        {"dead", 500, true, false, false, {}, false},
        {"in a dungeon", 500, false, true, false, {}, false},
        {"wedding parade", 500, false, false, true, {}, false},
        {"battlefield, even dead", 505, true, false, false, {N::OPEN_MGZD_MINI_MAP}, false},
        {"map forbidden", 504, false, false, false, {}, true},
    };
    MainUIMiniMapView& view = Bind();
    for (const Case& c : cases) {
        // Just the record is swapped, with no ON_SCENE_LOADED, so the tap has to judge by the
        // scene that is current at that moment.
        EnterScene(c.scene);
        SceneController::isInDungeon = c.dungeon;
        // Status 5 makes the hero dead and 0 brings him back. Scene, dungeon flag, status and
        // parade are set anew for each case, so that no row inherits the state of the one before.
        Controller().hero()->fms->changeStatus(c.dead ? 5 : 0, true);
        seams.Set(MiniMapSeams::Instance().weddingParadeCheck, [&c](bool) { return c.parade; });
        facade->heard.clear();
        // Tips may pile up over the cases, so growth is checked and not the total.
        const std::size_t tipsBefore = Tips().size();
        host::PointerEventData event;
        PointerClickListener::Get(view.btnMap->GetGameObject()).OnPointerClick(event);
        EXPECT_EQ(Heard(), c.heard) << c.label;
        EXPECT_EQ(Tips().size() > tipsBefore, c.tip) << c.label;
    }
    // The current scene is still 504, where the map is forbidden, so this also shows that the
    // environment button does not depend on that rule.
    facade->heard.clear();
    host::PointerEventData event;
    PointerClickListener::Get(view.btnEnvironment->GetGameObject()).OnPointerClick(event);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::GAME_ENVIRONMENT_VIEW_TIME_OPEN}));
}

TEST_F(MiniMapTest, TheCorridorNamesItsStageAndLayerAfterTheScene) {
    Bind();
    Say(N::UI_ENDLESS_CORRIDOR_UPDATE_MAP_NAME);
    EXPECT_EQ(TextAt(*hud, "RightTop/TxtSceneName"), "试炼场")
        << "without the corridor model nothing changes";

    // With the corridor's model in the facade from the start.
    MakeFacade(
        [](login_test::ScreensFacade& f) {
            f.RegisterProxy(std::make_unique<RoleInfoProxy>());
            auto corridor = std::make_unique<EndlessCorridorProxy>();
            // The two numbers differ, so an exchange of stage and layer would show in the text.
            corridor->m_endlessRorridorVo.m_guanKaNum = 3;
            corridor->m_endlessRorridorVo.m_layerNum = 2;
            f.RegisterProxy(std::move(corridor));
        },
        [](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<MainUIMiniMapViewMediator>());
        },
        {});
    // The new facade brings a mediator that has no view yet, so it accepts this minimap. The
    // fixture's mediator member is not fetched again, and the rest of the test does without it.
    host::GameObject& again = BuildMiniMap();
    Say(N::MAIN_UI_SHOW_MINI_MAP,
        host::Handle<MainUIMiniMapView>(again.FindChild("RightTop")->GetComponent<MainUIMiniMapView>()));
    Say(N::UI_ENDLESS_CORRIDOR_UPDATE_MAP_NAME);
    EXPECT_EQ(TextAt(again, "RightTop/TxtSceneName"), "试炼场第3关第2层");
}

TEST_F(MiniMapTest, TheFixtureScenesShowHideOrDrawTheWholePicture) {
    std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/fixtures/config/normal/Scene.xml");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Adding 9 skips the tag "<RECORDS>" itself, leaving the bare rows that WriteTables is given
    // elsewhere. If the file cannot be read, the text is empty, npos + 9 wraps round to 8, and
    // substr throws, which fails the test.
    const auto from = text.find("<RECORDS>") + 9;
    WriteTables({{"Scene", text.substr(from, text.find("</RECORDS>") - from)}, {"NewMonster", kMonsters}});
    MainUIMiniMapView& view = Bind(3101);
    seams.Set(SharedFactsSeams::Instance().isInMyTeam, [](std::int64_t) { return true; });
    Add<Player>(600, 3, {1, 0, 1}).characterVo->roleId = 1;
    Controller().hero()->GetGameObject().GetTransform().SetPosition({5, 0, 5});
    Redraw();
    EXPECT_EQ(mediator->Image_Size(), glm::vec2(500, 500));
    // Vertices 0 and 2 are opposite corners of the quad, so the vector reads uMin, vMin, uMax,
    // vMax. The expected width is 132 / 500 = 0.264.
    const glm::vec4 window(view.map->GetMesh().Vertex(0).uv0, view.map->GetMesh().Vertex(2).uv0);
    EXPECT_NEAR(window.z - window.x, 132.0f / 500, 1e-5) << "a window of 132/500 of the picture";
    EXPECT_EQ(view.List_Icon_Use().size(), 1u);

    EnterScene(3102);
    Say(N::ON_SCENE_LOADED);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "the scene hides the minimap";

    EnterScene(3104);
    Say(N::ON_SCENE_LOADED);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    Redraw();
    Redraw();
    const host::VertexHelper& mesh = view.map->GetMesh();
    EXPECT_EQ(glm::vec4(mesh.Vertex(0).uv0, mesh.Vertex(2).uv0), glm::vec4(0, 0, 1, 1))
        << "the whole picture";
    EXPECT_TRUE(view.List_Icon_Use().empty()) << "a picture without width places no marks";
    int said = 0;
    // Each matching line adds 1, so said is the number of such lines in the log after both
    // redraws.
    for (const std::string& line : log) said += line.find("drawn whole") != std::string::npos;
    EXPECT_EQ(said, 1) << "said once for the row";
}

TEST_F(MiniMapTest, TheDeveloperDumpCountsTheMarksAndThePool) {
    // SetUp has already registered the mediator, but no view has been handed over yet, and the
    // dump must cope with that state.
    std::ostringstream before;
    MiniMapDump::Write(before);
    EXPECT_NE(before.str().find("hud: minimap no view\n"), std::string::npos) << before.str();
    EXPECT_NE(before.str().find("hud: level-up popup not created active=false\n"), std::string::npos)
        << before.str();
    EXPECT_NE(before.str().find("hud: power banner not created\n"), std::string::npos) << before.str();

    Bind();
    seams.Set(SharedFactsSeams::Instance().isInMyTeam, [](std::int64_t) { return true; });
    Add<Player>(700, 3, {1, 0, 1}).characterVo->roleId = 1;
    Add<Player>(701, 3, {2, 0, 1}).characterVo->roleId = 2;
    Redraw();
    // Two images were made for two players. With one player gone, the next redraw uses one image
    // and leaves the other waiting: marks=1 pool=1 made=2.
    Controller().delCharacter(701);
    Redraw();
    std::ostringstream after;
    MiniMapDump::Write(after);
    // The line break belongs to the text sought, so that made=2 cannot match a longer number such
    // as made=20.
    EXPECT_NE(after.str().find("hud: minimap shown scene=500 marks=1 pool=1 made=2\n"), std::string::npos)
        << after.str();
}

}  // namespace
}  // namespace minimap_test

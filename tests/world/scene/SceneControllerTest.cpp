/*
 * Takes the scene controller through map changes, the hero's entry, character lookups, novice
 * points, teleports, reloads and the text dump. Most tests first choose a scene row with
 * changeSceneByType, then make the controller, and then let the hero in; the row, the uids and the
 * loading flags are static and outlive a single controller. Results are read from the controller,
 * from those statics and from the list of notifications heard, whose order counts. Tests clear
 * that list before the step they measure, so that the notifications of the entry do not mix with
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <fstream>
#include <map>
#include <sstream>

#include "core/bus/MessagerMgr.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/wire/ByteArray.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Transform.h"
#include "tests/world/SceneFixture.h"
#include "world/WorldDump.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/characters/NPC.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/messages/SceneMessage.h"

namespace {

class SceneControllerTest : public SceneFixture {
protected:
    // A character of the kind under the map, registered with the controller.
    template <class T = Character>
    T& Add(SceneController& controller, std::int32_t id, std::int32_t type, std::int32_t templateId = 0,
           std::int64_t roleId = 0) {
        // The record is complete before addCharacter is called, because the controller is handed
        // nothing but the character and finds its id, type and template there.
        T& character = host::GameObject::Create("c" + std::to_string(id)).AddComponent<T>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        character.characterVo->type = type;
        character.characterVo->monsterTemplateId = templateId;
        character.characterVo->roleId = roleId;
        controller.addCharacter(character);
        return character;
    }
    // Sets the current uid to the id of the record and caches the hero's model before the record
    // is delivered, so the hero can be built at once. The frame that follows has no length, so
    // delays measured in seconds do not advance. Later position checks and the dump rely on the
    // start place (1, 0, 2.5).
    Hero& Enter(SceneController& controller, std::int32_t id = 7001) {
        SceneController::curUid = id;
        CacheHeroModel();
        controller.onHeroEnter(HeroRecord(id), {1, 0, 2.5f}, {0, 0, 0});
        Frame(0);
        EXPECT_NE(controller.hero(), nullptr);
        return *controller.hero();
    }
};

TEST_F(SceneControllerTest, TheSceneRowComesFromTheTableByIdAndAChangeOfMapClearsTheScene) {
    SceneController::changeSceneByType(1, 1001);
    ASSERT_TRUE(SceneController::curScenePo);
    EXPECT_EQ(SceneController::curScenePo->mapScence, 10);
    EXPECT_FALSE(SceneController::loadingFinished);
    EXPECT_TRUE(Heard().empty()) << "the first map shows no loading screen of its own";

    SceneController& controller = MakeController();
    Hero& hero = Enter(controller);
    // A second character besides the hero shows that the change of map empties the whole registry.
    Add(controller, 8001, RoleType::MONSTER);
    facade.ClearHeard();
    SceneController::changeSceneByType(2, 1003);
    EXPECT_EQ(SceneController::curScenePo->id, 1003);
    EXPECT_EQ(controller.hero(), nullptr);
    // No frame has run since the change, so this covers what changeSceneByType itself does to the
    // hero.
    EXPECT_TRUE(hero.hasDestroyed);
    EXPECT_TRUE(controller.characterMap().empty());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"HIDE_BOSS_INFO_BAR", "CLOSE_STORY_VIEW",
                                                 "CLOSE_BOSS_SHOW_VIEW", "SHOW_LOADING_SCENE_VIEW"}));

    // The row of the scene before, 1003, must not stay behind when the new id is not found.
    SceneController::changeSceneByType(2, 999999);
    EXPECT_FALSE(SceneController::curScenePo) << "an unknown id leaves no row";
}

TEST_F(SceneControllerTest, TheHeroComesFromItsRecordAndASecondRecordMovesIt) {
    SceneController::changeSceneByType(1, 1001);
    SceneController& controller = MakeController();
    Hero& hero = Enter(controller);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"ROLE_LOGIN_GAME_SERVER_SUCCESS"}));
    ASSERT_TRUE(hero.modelObj);
    EXPECT_TRUE(hero.GetGameObject().ActiveSelf());
    EXPECT_EQ(hero.characterVo->state, 0);
    EXPECT_EQ(controller.getCharacter(7001), &hero);
    EXPECT_EQ(hero.Trans().Position(), glm::vec3(1, 0, 2.5f));

    // The same id arrives again with another place and a yaw of 90 degrees. The unchanged pointer
    // and the registry size of 1 tell a move from a replacement.
    controller.onHeroEnter(HeroRecord(7001), {3, 0, 4}, {0, 90, 0});
    EXPECT_EQ(controller.hero(), &hero) << "not made again";
    EXPECT_EQ(controller.characterMap().size(), 1u);
    EXPECT_NEAR(hero.Trans().Position().x, 3, 1e-4);
    EXPECT_NEAR(hero.Trans().EulerAngles().y, 90, 1e-3);
}

TEST_F(SceneControllerTest, MainUiCompleteGivesTheEntryNotificationsInOrder) {
    SceneController::changeSceneByType(1, 1001);
    SceneController& controller = MakeController();
    Enter(controller);
    facade.ClearHeard();
    // Two notifications go out during this call; the others wait for the delayed action, which is
    // why the list is compared twice.
    MessagerMgr::getInstance().sendMessage(std::any(), "MAIN_UI_COMPLETE");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"UI_PEACH_ROBBERY_CLOSE", "ROLE_CAN_SHOW_REVIVE_VIEW"}));
    Frame(0.05);
    EXPECT_EQ(controller.delayDoActionRuns, 0) << "0.1 s later";
    // 0.05 s and 0.06 s add up to 0.11 s, just past the delay of 0.1 s.
    Frame(0.06);
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"UI_PEACH_ROBBERY_CLOSE", "ROLE_CAN_SHOW_REVIVE_VIEW",
                                        "CLOSE_LOADING_SCENE_VIEW", "ROLE_CONTROL_RESUME_AUTO_ATTACK",
                                        "ON_SCENE_LOADED", "SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW"}));
    // The last notification carries the name of the scene as its body, and its type tells the
    // receiver which prompt to show.
    const host::Notification& banner = facade.Heard().back();
    EXPECT_EQ(banner.Type().value_or(""), "ChangeMapTips");
    EXPECT_EQ(std::any_cast<std::string>(banner.Body()), "测试场景");
    EXPECT_TRUE(controller.haloFlare);
    EXPECT_TRUE(controller.haloFlare->ActiveSelf());

    // Under the cutscene lock nothing follows the loaded scene.
    seams.Set(SharedFactsSeams::Instance().isPlayingCG, [] { return true; });
    facade.ClearHeard();
    // A direct call needs no waiting frames. The list ends at ON_SCENE_LOADED, without the prompt
    // that came last above.
    controller.delayDoAction(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"CLOSE_LOADING_SCENE_VIEW",
                                                 "ROLE_CONTROL_RESUME_AUTO_ATTACK", "ON_SCENE_LOADED"}));
}

TEST_F(SceneControllerTest, AutomaticBattleOnEntryFollowsTheRow) {
    struct Case {
        std::int32_t funtionClose, defaultAuto;
        std::vector<std::string> heard;
    };
    // With funtionClose 0, defaultAuto decides: 0 resumes the attack, 1 sends the BATTLE1
    // notification and 2 the plain one. Bit 0x10 outranks it, so a defaultAuto of 1 then gives the
    // plain one as well. The row 0x110 has bit 0x100 besides, and expects MAPVIEW_CLOSE after the
    // battle notification.
    const Case cases[] = {
        {0, 0, {"ROLE_CONTROL_RESUME_AUTO_ATTACK"}},
        {0, 1, {"ROLE_CONTROL_SWITCH_AUTO_BATTLE1"}},
        {0, 2, {"ROLE_CONTROL_SWITCH_AUTO_BATTLE"}},
        {0x10, 1, {"ROLE_CONTROL_SWITCH_AUTO_BATTLE"}},
        {0x10, 2, {"ROLE_CONTROL_SWITCH_AUTO_BATTLE"}},
        {0x110, 0, {"ROLE_CONTROL_SWITCH_AUTO_BATTLE", "MAPVIEW_CLOSE"}},
    };
    SceneController::changeSceneByType(1, 1001);
    SceneController& controller = MakeController();
    Enter(controller);
    seams.Set(SharedFactsSeams::Instance().isPlayingCG, [] { return true; });
    for (const Case& c : cases) {
        // The current row is changed in place, so one entry of the hero serves all the cases.
        SceneController::curScenePo->funtionClose = c.funtionClose;
        SceneController::curScenePo->defaultAuto = c.defaultAuto;
        facade.ClearHeard();
        // With true the battle notification follows the row, and the list ends without
        // ON_SCENE_LOADED, unlike the call with false in the test before.
        controller.delayDoAction(true);
        std::vector<std::string> expected{"CLOSE_LOADING_SCENE_VIEW"};
        expected.insert(expected.end(), c.heard.begin(), c.heard.end());
        EXPECT_EQ(Heard(), expected) << c.funtionClose << " " << c.defaultAuto;
    }
}

TEST_F(SceneControllerTest, LookupsAndAGoneEntryCountsAsAbsent) {
    SceneController::changeSceneByType(1, 1001);
    SceneController& controller = MakeController();
    Hero& hero = Enter(controller);
    Character& monster = Add(controller, 8001, RoleType::MONSTER, 300001, 0);
    // 8002 and 8003 share a template and a type, but 8002 is a plain Character. It comes first, so
    // getNpcByTemplateID stops at it and returns null, while GetChracter still reaches the NPC.
    Character& notNpc = Add(controller, 8002, RoleType::NPC, 212000101);
    NPC& npc = Add<NPC>(controller, 8003, RoleType::NPC, 212000101);
    Player& other = Add<Player>(controller, 8004, RoleType::PLAYER, 0, 10001);
    (void)notNpc;

    EXPECT_EQ(controller.getCharacter(8001), &monster);
    EXPECT_EQ(controller.getCharacter(424242), nullptr);
    EXPECT_EQ(controller.getCharacterByRoleId(10001), &hero) << "the hero first, though 8004 shares the id";
    EXPECT_EQ(controller.getNpcByTemplateID(212000101), nullptr) << "the first of the template is no NPC";
    EXPECT_EQ(controller.GetChracter(212000101), &npc);
    controller.setNpcVisiable(212000101, false);
    EXPECT_FALSE(npc.visibel);
    EXPECT_TRUE(other.visibel);

    // The hero's id reads as the hero even with its entry gone.
    controller.dropAllButHero();
    // The one entry left is the hero's.
    EXPECT_EQ(controller.characterMap().size(), 1u);
    EXPECT_EQ(controller.getCharacter(7001), &hero);

    // A character destroyed behind the registry's back: absent, removed, its id admitted again.
    Character& first = Add(controller, 9001, RoleType::MONSTER);
    host::Engine::Destroy(first.GetGameObject());
    // The destruction takes effect during this frame, so the lookup has to come after it.
    Frame(0);
    EXPECT_EQ(controller.getCharacter(9001), nullptr);
    controller.delCharacter(9001);
    EXPECT_EQ(controller.characterMap().count(9001), 0u);
    Character& second = Add(controller, 9001, RoleType::MONSTER);
    EXPECT_EQ(controller.getCharacter(9001), &second);
    // A duplicate id is not an error: the third character exists in the scene, but the registry
    // goes on answering with the second.
    Character& third = Add(controller, 9001, RoleType::MONSTER);
    EXPECT_EQ(controller.getCharacter(9001), &second) << "a live entry keeps its id";
    (void)third;
}

// The novice points on the ground plane, every 20th frame: only rows of step kind 2 are trigger
// points and only rows of show type 2 show points, each of its own scene; a trigger point fires
// once, a show point hides the first NPC of its template at every pass.
TEST_F(SceneControllerTest, TheNovicePointsOfTheSceneAreMeasuredOnTheGround) {
    // The bundle written below replaces the whole normal bundle, so the scene table has to be
    // copied into it, or changeSceneByType would find no row 1001.
    std::ifstream scenes(std::string(CLIENT_FIXTURE_DIR) + "/config/normal/Scene.xml");
    std::stringstream text;
    text << scenes.rdbuf();
    // The loaded bundle is released before its file is written anew and loaded again under the
    // same name.
    host::BundleRegistry::Release(StaticDataManager::kNormalBundle, true);
    host::BundleWriter normal;
    normal.Add("Config/Normal/Scene.xml", text.str());
    const std::string columns = R"( showType="0" show_sceneid="0" show_point_x="0" show_point_z="0")";
    // Row 63 is the one that can fire and row 80 the one that can hide. Row 64 fails on its step
    // type, row 65 on its scene and row 81 on its show type, so each rule has a row that breaks it
    // alone.
    normal.Add(
        "Config/Normal/Newbie.xml",
        R"(<RECORDS><R id="63" triggering="601" step_type="2" sceneid="1001" point_x="5" point_z="5" radii="2")" +
            columns +
            R"(/><R id="64" triggering="602" step_type="1" sceneid="1001" point_x="5" point_z="7")" +
            R"( radii="2")" + columns +
            R"(/><R id="65" triggering="603" step_type="2" sceneid="1002" point_x="5" point_z="7" radii="2")" +
            columns +
            R"(/><R id="80" triggering="0" step_type="0" sceneid="0" point_x="0" point_z="0" radii="0")"
            R"( showType="2" show_sceneid="1001" show_point_x="5" show_point_z="5"/>)"
            R"(<R id="81" triggering="0" step_type="0" sceneid="0" point_x="0" point_z="0" radii="0")"
            R"( showType="1" show_sceneid="1001" show_point_x="1" show_point_z="2"/></RECORDS>)");
    std::string error;
    ASSERT_TRUE(normal.Write(tables.folder / StaticDataManager::kNormalBundle, error)) << error;
    ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    // Tables already parsed would hide the new files, so the cache is emptied before the first
    // lookup.
    StaticDataManager::Instance().ClearCache();

    SceneController::changeSceneByType(1, 1001);
    SceneController& controller = MakeController();
    Hero& hero = Enter(controller);
    Character& guarded = Add(controller, 8020, RoleType::NPC, SceneController::kShowPointNpc);
    Character& second = Add(controller, 8021, RoleType::NPC, SceneController::kShowPointNpc);
    NotificationCapture guide({"OPEN_SKILL_IN_NEWBIE"});
    // Returns the bodies of everything heard so far, since the capture is not cleared between the
    // steps; a second firing would show up as a second body.
    const auto opened = [&guide] {
        std::vector<std::map<std::string, std::int32_t>> bodies;
        for (const host::Notification& n : guide.Heard())
            bodies.push_back(std::any_cast<std::map<std::string, std::int32_t>>(n.Body()));
        return bodies;
    };
    // The pass is counted in frames and not in seconds, so frames of no length will do: 20 contain
    // one pass, 40 two and 60 three.
    const auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) Frame(0);
    };

    // At (1, 2.5): on the show point of type 1 and near nothing else.
    frames(40);
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(guarded.GetGameObject().ActiveSelf());

    // Within 3 m of the show point, outside the trigger point's 2 m, and on the points of kind 1 and
    // of scene 1002.
    hero.Trans().SetPosition({5, 0, 7.05f});
    frames(20);
    EXPECT_TRUE(opened().empty());
    EXPECT_FALSE(guarded.GetGameObject().ActiveSelf());
    EXPECT_TRUE(second.GetGameObject().ActiveSelf()) << "the first of the template only";

    // 2 m from the point on the ground, 4 m above it: the point fires, once.
    hero.Trans().SetPosition({5, 4, 7});
    frames(60);
    using Body = std::map<std::string, std::int32_t>;
    EXPECT_EQ(opened(), (std::vector<Body>{{{"id", 63}, {"trigger", 601}}}));
    ASSERT_TRUE(controller.m_triggerPosList);
    // Rows 63 and 65 have step type 2; 63 left the list when it fired, which leaves one.
    EXPECT_EQ(controller.m_triggerPosList->size(), 1u) << "the point of scene 1002 stays";
    ASSERT_TRUE(controller.m_novicePosList);
    // Row 80 stays in its list after hiding the NPC, which lets a later pass hide it again.
    EXPECT_EQ(controller.m_novicePosList->size(), 1u);

    // Shown again by someone else, the NPC is hidden at the next pass.
    guarded.GetGameObject().SetActive(true);
    frames(20);
    EXPECT_FALSE(guarded.GetGameObject().ActiveSelf());
}

TEST_F(SceneControllerTest, TheInPlaceSwitchKeepsTheHeroAndLoadsNothing) {
    SceneController::changeSceneByType(1, 1001);
    SceneController& controller = MakeController();
    // Finishing the load first sets loadingFinished, so the check after the teleport can tell that
    // the switch did not start another load.
    controller.loadSceneFinished();
    Hero& hero = Enter(controller);
    Add(controller, 8001, RoleType::MONSTER);
    // The first byte gives its low seven bits, 106, and the second adds 7 × 128 = 896, which makes
    // 1002.
    ByteArray msg(
        std::vector<std::uint8_t>{0xEA, 0x07, 0x00, 0x00, 0x00});  // varint 1002, three unused values
    facade.ClearHeard();
    Message::SceneMessage::teleport(msg);
    EXPECT_EQ(SceneController::curScenePo->id, 1002);
    EXPECT_EQ(controller.hero(), &hero);
    // The hero is the one left; the monster of the old scene is gone.
    EXPECT_EQ(controller.characterMap().size(), 1u);
    EXPECT_TRUE(SceneController::loadingFinished);
    // No frame has run since the message, so the switch performs the action at once instead of
    // after the 0.1 s delay.
    EXPECT_EQ(controller.delayDoActionRuns, 1);
    const std::vector<std::string> heard = Heard();
    // The loading screen is counted over the whole list, because its absence matters wherever it
    // might have come.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "SHOW_LOADING_SCENE_VIEW"), 0);
    EXPECT_EQ(heard.back(), "ROLE_CHANGE_SCENE");

    // Another asset: a change of map.
    ByteArray other(std::vector<std::uint8_t>{0xEB, 0x07, 0x00, 0x00, 0x00});
    Message::SceneMessage::teleport(other);
    EXPECT_EQ(SceneController::curScenePo->id, 1003);
    EXPECT_EQ(controller.hero(), nullptr);
}

TEST_F(SceneControllerTest, AReloadKeepsTheSceneWhileTheOldComponentGoes) {
    SceneController::changeSceneByType(1, 1001);
    SceneController& old = MakeController();
    // The flag has to be up before the component is destroyed, since the row is expected to
    // survive that destruction.
    SceneController::reloadScene = true;
    host::Engine::Destroy(old.GetGameObject());
    Frame(0);
    // The statics stay for the map that comes; the instance never points at a gone component.
    EXPECT_EQ(SceneController::instance(), nullptr);
    EXPECT_EQ(SceneController::curScenePo->id, 1001);
    SceneController& fresh = MakeController();
    EXPECT_EQ(SceneController::instance(), &fresh);
    fresh.loadSceneFinished();
    // The end of the load ends the reload too, so a later destruction is an ordinary one again.
    EXPECT_FALSE(SceneController::reloadScene);
    // Logging out clears the instance and the row even though the fresh component has not been
    // destroyed.
    SceneController::onLogout();
    EXPECT_EQ(SceneController::instance(), nullptr);
    EXPECT_FALSE(SceneController::curScenePo);
}

TEST_F(SceneControllerTest, TheFrameWorkWaitsForTheHero) {
    SceneController::changeSceneByType(1, 1001);
    SceneController& controller = MakeController();
    int steps = 0;
    // This seam serves as a counter for the controller's work per frame: it must stay at 0 while
    // there is no hero.
    seams.Set(SceneSeams::Instance().updateServerBullets, [&] { ++steps; });
    Frame();
    Frame();
    EXPECT_EQ(steps, 0);
    Enter(controller);
    Frame();
    // Enter runs a frame of its own, so the count may already be above one.
    EXPECT_GE(steps, 1);
}

TEST_F(SceneControllerTest, TheDumpListsTheSceneAndItsCharacters) {
    SceneController::changeSceneByType(1, 1001);
    SceneController& controller = MakeController();
    SceneController::curMapUid = 55;
    controller.loadSceneFinished();
    Enter(controller);
    Character& monster = Add<Character>(controller, 8001, RoleType::MONSTER);
    monster.characterVo->name("wolf");
    monster.characterVo->batHp = 40;
    monster.characterVo->batHpMax = 50;
    // The third decimal is there to show the rounding: -1.234 is printed as -1.23.
    monster.Trans().SetPosition({5, 0, -1.234f});
    std::ostringstream out;
    WorldDump::Write(out);
    // The text is compared whole, so the order of fields and characters is part of the format. The
    // monster is a plain Character without a model, which shows the values printed for absent
    // parts: none for the ai and the model, and a dash for the jump.
    EXPECT_EQ(out.str(),
              "scene id=1001 asset=10 mapUid=55 hero=7001 loaded=1 entered=0\n"
              "character 7001 class=Hero kind=3 name=DemoHero pos=1.00,0.00,2.50 yaw=0.00 status=IDLE "
              "ai=101 jump=0 model=loaded visible=1 hp=900/1000 effects=none\n"
              "character 8001 class=Character kind=1 name=wolf pos=5.00,0.00,-1.23 yaw=0.00 status=IDLE "
              "ai=none jump=- model=none visible=1 hp=40/50 effects=none\n"
              "counts characters=2 Character=1 Hero=1\n");
}

TEST_F(SceneControllerTest, SmallSceneMessages) {
    SceneController::changeSceneByType(1, 1001);
    SceneController& controller = MakeController();
    // Traced: 0xD9 gives 89 and 0x36 gives 54 × 128 = 6912, together 7001.
    ByteArray ready(std::vector<std::uint8_t>{0xD9, 0x36});  // varint 7001
    Message::SceneMessage::mapReady(ready);
    EXPECT_EQ(SceneController::curUid, 7001);
    ByteArray uid(std::vector<std::uint8_t>{0x37});
    Message::SceneMessage::mapUid(uid);
    EXPECT_EQ(SceneController::curMapUid, 55);
    // The two values reach the listener as one string, joined by a bar in the order they were
    // sent.
    ByteArray award(std::vector<std::uint8_t>{0x07, 0x09});
    Message::SceneMessage::RandomMosterAward(award);
    EXPECT_EQ(std::any_cast<std::string>(facade.Heard().back().Body()), "7|9");
    ByteArray boss(std::vector<std::uint8_t>{0x03, 0x00, 'a', 'b', 'c'});
    Message::SceneMessage::worldBossMaxDamage(boss);
    EXPECT_EQ(controller.maxDamagePlayer, "abc");
    EXPECT_EQ(facade.Heard().back().Name(), "UPDATE_BOSS_WORLDBOSS_MAXDAMAGE");
}

}  // namespace

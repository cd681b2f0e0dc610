/*
 * Runs the HUD mediator on a template with a boss bar, guard and battle panels and a witness
 * button, and checks what notifications and clicks do to them. SetUp makes a scene and opens the
 * HUD; a test then adds monsters if it needs them and sends notifications by name through the
 * facade. Results are read from the bar, from the active flags and texts of children, or from
 * counters raised by Ear mediators and by seams. The scene's selectCharacter is shared state that
 * decides whether the bar obeys, so tests set and clear it before sending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "combat/boss/BossInfoBar.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "host/widgets/Graphic.h"
#include "hud/ArrivalDump.h"
#include "hud/activity/PanelSeams.h"
#include "hud/mediator/HudMediatorFixture.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Monster.h"

namespace hud_test {
namespace {

// The HUD screen with the children the boss bar, the guard panels, the witness button and the
// battle panel's countdown use.
class BossHudView : public ScriptedHudView {
public:
    void DeclareWidgets() override {
        ScriptedHudView::DeclareWidgets();
        host::GameObject& root = GetGameObject();
        const auto child = [&root](const char* path) {
            return host::Handle<host::GameObject>(root.FindChild(path));
        };
        bossInfoBar = child("BossInfoBar");
        battleFieldView = child("CenterTop/QOVActivity_Panel_Battle_BattleFieldView");
        gangWarsInfoView = child("rightTop/GangWars_Info");
        dragonBattleInfoView = child("rightTop/DragonBattleInfoView");
        DefendFBView = child("rightTop/DefendFBView");
        defendFBNewView = child("rightTop/DefendFBNewView");
        // The button may be missing from a template, unlike the boss bar and DefendFBView, which
        // are used below without a check.
        if (host::GameObject* witness = root.FindChild("BtnWitnessABattle"))
            btn_WitnessABattle = host::Handle<host::Button>(witness->GetComponent<host::Button>());
        // The template leaves both active, so they are hidden here. This must come after the
        // handles are bound, because it works through them.
        bossInfoBar->SetActive(false);
        DefendFBView->SetActive(false);
    }
};

// Counts one notification the HUD mediator sends: the witness exit, the preliminaries' window.
class Ear : public host::Mediator {
public:
    // The notification is part of the mediator's name, so ears for different notifications can be
    // registered side by side in one facade.
    Ear(const char* notification, int& count)
        : host::Mediator(std::string("Ear") + notification), notification_(notification), count_(count) {}
    std::vector<std::string> ListNotificationInterests() const override { return {notification_}; }
    void HandleNotification(const host::Notification&) override { ++count_; }

private:
    std::string notification_;
    // Refers to the fixture's counter, which must outlive the mediator.
    int& count_;
};

class BossBarTest : public HudMediatorTest {
protected:
    void SetUp() override {
        HudMediatorTest::SetUp();
        // The name must equal the component type in kBossTemplate. View and template both have to
        // be in place before Open builds the screen below.
        UIViewLoader::RegisterView<BossHudView>("BossHudView");
        host::Resources::Instance().Add("UI/MainUI/MainUIPrefab", kBossTemplate);
        facade->RegisterMediator(std::make_unique<Ear>("UI_MAIN_DUNGEON_REQUEST_EXIT", exits));
        facade->RegisterMediator(std::make_unique<Ear>("GANG_WARS_YUSAI_UI", preliminaries));
        scene = &MakeScene();
        // A fatal failure in SetUp keeps the test's body from running, so the tests can use the
        // view without checking it again.
        ASSERT_NE(Open(), nullptr);
    }
    void TearDown() override {
        // The seams belong to a single shared instance that outlives the test, so without the
        // reset the next test would call lambdas whose captured locals are gone.
        PanelSeams::ResetForTests();
        HudMediatorTest::TearDown();
    }

    // Adds a monster with 900 of 1000 hit points unless told otherwise, named after its id: id 1
    // is "boss1". The record is complete before the monster enters the scene. The subType belongs
    // to monsterPo and not to the character's record.
    Monster& AddMonster(std::int32_t id, std::int32_t subType = 0, int hp = 900) {
        Monster& monster = host::GameObject::Create("monster" + std::to_string(id)).AddComponent<Monster>();
        monster.characterVo = std::make_shared<CharacterVo>();
        monster.characterVo->id = id;
        monster.characterVo->type = 1;
        monster.characterVo->name("boss" + std::to_string(id));
        monster.characterVo->batHp = hp;
        monster.characterVo->batHpMax = 1000;
        monster.monsterPo.subType = subType;
        scene->addCharacter(monster);
        return monster;
    }
    BossInfoBar& Bar() const { return *Mediator().bossBar(); }
    // Asks for the state in the hierarchy, so a bar under a hidden parent does not count as shown.
    bool BarShown() const { return View()->bossInfoBar->ActiveInHierarchy(); }
    // The path must exist, since the result is dereferenced unchecked. A test that expects a child
    // to be gone has to call FindChild itself.
    host::GameObject& Child(const std::string& path) const {
        return *View()->GetGameObject().FindChild(path);
    }
    // Calls the child's click listener directly, so no screen position or hit test takes part.
    void Click(const std::string& path) {
        host::PointerEventData event;
        PointerClickListener::Get(Child(path)).OnPointerClick(event);
    }

    // The start states matter to the tests: the team list is closed, with btn_team_down visible
    // and btn_team_up hidden, and the countdown's four images are off.
    static constexpr const char* kBossTemplate = R"({"name": "MainUIPrefab",
        "components": [{"type": "BossHudView", "uiAssetName": "MainUIPrefab"}],
        "children": [
            {"name": "RightBottom"},
            {"name": "JoyStick", "components": [{"type": "TouchAreaController"}]},
            {"name": "BossInfoBar"},
            {"name": "OtherEntrysPrefab"},
            {"name": "BtnWitnessABattle", "widgets": ["Button"], "children": [{"name": "Text", "widgets": ["Text"]}]},
            {"name": "rightTop", "children": [
                {"name": "DefendFBView"}, {"name": "DefendFBNewView"},
                {"name": "GangWars_Info", "children": [
                    {"name": "txt_prompt1", "widgets": ["Text"]}, {"name": "btn_onClick", "widgets": ["Button"]},
                    {"name": "btn_js_miJi", "widgets": ["Button"]}, {"name": "btn_js_close", "widgets": ["Button"]},
                    {"name": "btn_js_info", "widgets": ["Button"]}, {"name": "gb_tips", "active": false}]},
                {"name": "DragonBattleInfoView", "children": [
                    {"name": "gb_team_info", "active": false}, {"name": "btn_team_down", "widgets": ["Button"]},
                    {"name": "btn_team_up", "widgets": ["Button"], "active": false},
                    {"name": "Boss", "children": [{"name": "txt_boss_prompt", "widgets": ["Text"]}]}]}]},
            {"name": "CenterTop", "children": [{"name": "QOVActivity_Panel_Battle_BattleFieldView", "children": [
                {"name": "gb_time", "active": false, "children": [
                    {"name": "img_bg", "widgets": ["Image"]},
                    {"name": "img_three", "widgets": ["Image"], "active": false},
                    {"name": "img_two", "widgets": ["Image"], "active": false},
                    {"name": "img_one", "widgets": ["Image"], "active": false},
                    {"name": "img_start", "widgets": ["Image"], "active": false}]},
                {"name": "gb_texiao", "active": false},
                {"name": "btn_list", "widgets": ["Button"]},
                {"name": "gb_hszd_list_info", "active": false},
                {"name": "Info", "children": [{"name": "txt_info_title", "widgets": ["Text"]}]}]}]}
        ]})";

    SceneController* scene = nullptr;
    int exits = 0;
    int preliminaries = 0;
};

TEST_F(BossBarTest, ShowIsIgnoredWhileTheBarShowsABossAndTheSelectedTargetLives) {
    AddMonster(1);
    Monster& selected = AddMonster(2);
    AddMonster(3);
    facade->SendNotification("SHOW_BOSS_INFO_BAR", std::int32_t{1});
    ASSERT_TRUE(BarShown());
    EXPECT_EQ(Bar().monsterId(), 1);
    EXPECT_EQ(Bar().bossName(), "boss1");

    // The selected target is monster 2 and not the shown monster 1. It is enough that some
    // selected target lives for the request for monster 3 to be dropped.
    scene->selectCharacter = host::Handle<Character>(selected);
    facade->SendNotification("SHOW_BOSS_INFO_BAR", std::int32_t{3});
    EXPECT_EQ(Bar().monsterId(), 1) << "the living target keeps the bar";

    // A target whose machine stands in DIE lets the bar switch.
    selected.fms = std::make_unique<CharacterFms>(selected);
    // The status has to be registered before the machine can change to it.
    selected.fms->registStatus(5);
    selected.fms->changeStatus(5, true);
    // Without this check a refused change would make the next step fail for the wrong reason. The
    // record still holds 900 hit points, so it is the machine's status that frees the bar, not the
    // hit points.
    ASSERT_EQ(selected.fms->currentStatus(), 5);
    facade->SendNotification("SHOW_BOSS_INFO_BAR", std::int32_t{3});
    EXPECT_EQ(Bar().monsterId(), 3);
}

TEST_F(BossBarTest, SwitchAndHideFollowTheShownBossAndTheSelectedTarget) {
    Monster& first = AddMonster(1);
    AddMonster(2);
    facade->SendNotification("SWITCH_BOSS_INFO_BAR", std::int32_t{1});
    ASSERT_TRUE(BarShown());
    // Changes the record behind the bar's back. Had the second switch to monster 1 filled the bar
    // again, it would read 10 and not 900.
    first.characterVo->batHp = 10;
    facade->SendNotification("SWITCH_BOSS_INFO_BAR", std::int32_t{1});
    EXPECT_EQ(Bar().hp(), 900) << "the same monster changes nothing";
    facade->SendNotification("SWITCH_BOSS_INFO_BAR", std::int32_t{2});
    EXPECT_EQ(Bar().monsterId(), 2);

    scene->selectCharacter = host::Handle<Character>(first);
    // Monster 2 is the one shown, yet the request is refused, because monster 1 is selected.
    facade->SendNotification("HIDE_BOSS_INFO_BAR", std::int32_t{2});
    EXPECT_TRUE(BarShown()) << "another monster than the selected target";
    scene->selectCharacter = {};
    // Planted so that the checks below can tell a reset from values that were never set.
    Bar().boss1Name = "boss1";
    Bar().boss2BatHp = 500;
    // With nothing selected the id no longer matters: 99 is not in the scene and still hides the
    // bar.
    facade->SendNotification("HIDE_BOSS_INFO_BAR", std::int32_t{99});
    EXPECT_FALSE(BarShown());
    EXPECT_EQ(Bar().boss1Name, "") << "the two-boss values are forgotten";
    EXPECT_EQ(Bar().boss2BatHp, 0);
}

// The update's body holds the monster's id and its new hit points.
TEST_F(BossBarTest, HitPointsOfOtherMonstersAreIgnoredOnlyWhileASubTypeThreeMonsterIsSelected) {
    Monster& shown = AddMonster(1);
    Monster& special = AddMonster(2, 3);
    Monster& plain = AddMonster(3, 1);
    facade->SendNotification("SWITCH_BOSS_INFO_BAR", std::int32_t{1});
    struct Case {
        Character* selected;
        int hpBefore;
        int expected;
    };
    // The order counts. The first case expects the 900 that the switch put into the bar, since the
    // update to 500 is ignored while a subType 3 monster is selected. With a subType 1 monster, or
    // with nothing selected, the bar takes the new values 400 and 300.
    for (const Case& c : {Case{&special, 500, 900}, Case{&plain, 400, 400}, Case{nullptr, 300, 300}}) {
        // A null pointer gives an empty handle, which stands for no selection.
        scene->selectCharacter = host::Handle<Character>(c.selected);
        shown.characterVo->batHp = c.hpBefore;
        facade->SendNotification("UPDATE_BOSS_INFO_BAR", std::vector<std::int32_t>{1, c.hpBefore});
        EXPECT_EQ(Bar().hp(), c.expected) << c.hpBefore;
    }
    // A bar whose monster is gone hides itself on the next hit points.
    scene->selectCharacter = {};
    host::Engine::Destroy(shown.GetGameObject());
    // The frame lets the destruction take place before the next update looks for the monster.
    Frame();
    facade->SendNotification("UPDATE_BOSS_INFO_BAR", std::vector<std::int32_t>{1, 5});
    EXPECT_FALSE(BarShown());
}

TEST_F(BossBarTest, TheSkillStateAndTheTopDamageNeedTheShownBoss) {
    // Only skill 7001 has a row, which makes 7002 an unknown skill in the cases below.
    WriteTables({{"NewSkill", R"(<R id="7001" name="裂地斩"/>)"}});
    AddMonster(1);
    facade->SendNotification("SWITCH_BOSS_INFO_BAR", std::int32_t{1});
    struct Case {
        // In order: the state, the skill's id, the seconds, the monster's id and one further
        // value. The ids travel as floats.
        std::vector<float> body;
        const char* skill;
        float seconds;
        const char* text;
    };
    // The cases build on each other. The first starts the skill, and its 2.5 seconds become 2.6 on
    // the bar. States 3 and 4 set the seconds to 0 and show a text. The last three are ignored and
    // must leave what the third case put there: 7002 is an unknown skill, 9 is not the shown
    // monster, and 3e10 does not fit a 32-bit id.
    for (const Case& c :
         {Case{{1, 7001, 2.5f, 1, -1}, "裂地斩", 2.6f, ""}, Case{{3, 7001, 0, 1, -1}, "裂地斩", 0, "已打断"},
          Case{{4, 7001, 0, 1, 5}, "裂地斩", 0, "未打断"}, Case{{1, 7002, 2, 1, -1}, "裂地斩", 0, "未打断"},
          Case{{1, 7001, 2, 9, -1}, "裂地斩", 0, "未打断"},
          Case{{1, 7001, 2, 3e10f, -1}, "裂地斩", 0, "未打断"}}) {
        facade->SendNotification("SET_BOSS_SKILL_STATE", c.body);
        EXPECT_EQ(Bar().skillName(), c.skill);
        EXPECT_FLOAT_EQ(Bar().skillBarSeconds(), c.seconds);
        EXPECT_EQ(Bar().skillStateText(), c.text);
    }
    // The notification has no body; the name is read from the scene and so must be set first. An
    // empty name hides the line, so the label never stands alone.
    scene->maxDamagePlayer = "阿青";
    facade->SendNotification("UPDATE_BOSS_WORLDBOSS_MAXDAMAGE");
    EXPECT_EQ(Bar().maxDamageText(), "伤害最高：阿青");
    scene->maxDamagePlayer.clear();
    facade->SendNotification("UPDATE_BOSS_WORLDBOSS_MAXDAMAGE");
    EXPECT_FALSE(Bar().maxDamageShown());

    std::ostringstream dump;
    // The expected line is matched whole, up to its line break. Its 900/1000 comes from
    // AddMonster, the skill from the cases above, and maxDamage is empty because the player was
    // cleared just before.
    ArrivalDump::Write(dump);
    EXPECT_NE(
        dump.str().find("hud: BossInfoBar shown monster=1 hp=900/1000 skill=\"裂地斩\" maxDamage=\"\"\n"),
        std::string::npos)
        << dump.str();
}

TEST_F(BossBarTest, AGuardDungeonSwapsTheEntriesForTheGuardPanelAndTheExitSwapsBackOnlyFromIt) {
    // Type 14 is the guard dungeon here, and type 2 stands for a dungeon that must leave the
    // panels alone.
    WriteTables({{"Dungeon", R"(<R id="9014" type="14"/><R id="9002" type="2"/>)"}});
    facade->RegisterProxy(std::make_unique<MainDungeonProxy>());
    MainDungeonProxy& dungeons = *MainDungeonProxy::Current();
    dungeons.SetDungeonID(9002);
    // Forgets what opening the HUD sent, so that Last below can only find what entering the
    // dungeon sends.
    heard.clear();
    facade->SendNotification("UI_MAIN_DUNGEON_IN_SCENE");
    EXPECT_FALSE(View()->DefendFBView->ActiveSelf());
    EXPECT_TRUE(Child("OtherEntrysPrefab").ActiveSelf());
    // The skill area comes back, after what the entry state itself sent.
    ASSERT_NE(Last("MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK"), nullptr);
    EXPECT_TRUE(*Last("MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK")->BodyAs<bool>());
    // Leaving a dungeon that never swapped the panels must not touch the entries.
    facade->SendNotification("UI_MAIN_DUNGEON_OUT_SCENE");
    EXPECT_TRUE(Child("OtherEntrysPrefab").ActiveSelf());

    dungeons.SetDungeonID(9014);
    facade->SendNotification("SWITCH_BOSS_INFO_BAR", std::int32_t{0});
    facade->SendNotification("UI_MAIN_DUNGEON_IN_SCENE");
    // The guard panel and the entries hold opposite states: entering shows the one and hides the
    // other, and the exit puts both back.
    EXPECT_TRUE(View()->DefendFBView->ActiveSelf());
    EXPECT_FALSE(Child("OtherEntrysPrefab").ActiveSelf());
    facade->SendNotification("UI_MAIN_DUNGEON_OUT_SCENE");
    EXPECT_FALSE(View()->DefendFBView->ActiveSelf());
    EXPECT_TRUE(Child("OtherEntrysPrefab").ActiveSelf());
    EXPECT_FALSE(BarShown()) << "the exit hides the boss bar";
}

TEST_F(BossBarTest, TheWitnessButtonShowsTheWatchersAndItsExitAsksFirst) {
    // The notification carries no value. The mediator reads this static flag, so it has to be set
    // before sending.
    MainDungeonProxy::isWitnessABattle = true;
    facade->SendNotification("WITNESSABATTLEENTRANCE");
    EXPECT_TRUE(Child("BtnWitnessABattle").ActiveSelf());
    // Zero watchers is a number to show like any other; the text is not left empty.
    facade->SendNotification("UPDATE_GUANZHANNUM", std::int32_t{0});
    EXPECT_EQ(Child("BtnWitnessABattle/Text").GetComponent<host::Text>()->text, "0人\n观战中");

    Click("BtnWitnessABattle");
    // The message box is not there right after the click, so some frames have to pass before it
    // can be found.
    Frames(10);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    host::GameObject& box = MessageBox::messageBoxView()->GetGameObject();
    EXPECT_EQ(box.FindChild("BG/Msg")->GetComponent<host::Text>()->text, "是否退出观战？");
    host::PointerEventData event;
    PointerClickListener::Get(*box.FindChild("BG/BtnOK")).OnPointerClick(event);
    // One exit after both clicks: the button opens the question, and its OK sends the request.
    EXPECT_EQ(exits, 1);

    MainDungeonProxy::isWitnessABattle = false;
    facade->SendNotification("WITNESSABATTLEENTRANCE");
    EXPECT_FALSE(Child("BtnWitnessABattle").ActiveSelf());
}

TEST_F(BossBarTest, TheCountdownPlaysThreeTwoOneStartOrStopsAtAMissingImage) {
    const std::string panel = "CenterTop/QOVActivity_Panel_Battle_BattleFieldView/";
    struct Case {
        bool withTwo;
        std::vector<std::string> seen;
        bool timeShownAtEnd;
    };
    // The full run has to come first, since the second case destroys img_two for good.
    for (const Case& c : {Case{true, {"img_three", "img_two", "img_one", "img_start"}, false},
                          Case{false, {"img_three"}, true}}) {
        if (!c.withTwo) host::Engine::Destroy(Child(panel + "gb_time/img_two"));
        // Lets the destruction take effect before the countdown looks for its images.
        Frame();
        Mediator().StartPlayTeXiao();
        std::vector<std::string> seen;
        // About 4.8 s in all; watch for six.
        for (int i = 0; i < 180; ++i) {
            Frame();
            for (const char* image : {"img_three", "img_two", "img_one", "img_start"}) {
                // Looks the image up directly, because in the second case img_two is gone and
                // Child would dereference null.
                host::GameObject* shown = View()->GetGameObject().FindChild(panel + "gb_time/" + image);
                // An image stays up for many frames, so it is noted only when it differs from the
                // last one seen.
                if (shown && shown->ActiveSelf() && (seen.empty() || seen.back() != image))
                    seen.push_back(image);
            }
        }
        // In the second case img_one and img_start still exist, yet neither appears: the countdown
        // stops at the gap and does not skip it. As it never reaches its end, gb_time stays on.
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(Child(panel + "gb_time").ActiveSelf(), c.timeShownAtEnd);
        EXPECT_FALSE(Child(panel + "gb_texiao").ActiveSelf());
    }
}

TEST_F(BossBarTest, ThePanelButtonsShowTheirSectionsAndAskTheirModels) {
    int lists = 0;
    int waitViews = 0;
    // The lambdas refer to locals of this test, so nothing may call these two seams after it ends.
    // TearDown resets them.
    seams.Set(PanelSeams::Instance().requestMingGuangInfoList, [&lists] { ++lists; });
    seams.Set(PanelSeams::Instance().sendFinalWaitView, [&waitViews] { ++waitViews; });
    const std::string battle = "CenterTop/QOVActivity_Panel_Battle_BattleFieldView/";
    Click(battle + "btn_list");
    EXPECT_TRUE(Child(battle + "gb_hszd_list_info").ActiveSelf());
    Click(battle + "btn_list");
    EXPECT_FALSE(Child(battle + "gb_hszd_list_info").ActiveSelf());
    EXPECT_EQ(lists, 1) << "only the opening asks for the list";

    // This section has one button to open it and another to close it, while btn_list above toggles
    // its own section.
    Click("rightTop/GangWars_Info/btn_js_miJi");
    EXPECT_TRUE(Child("rightTop/GangWars_Info/gb_tips").ActiveSelf());
    Click("rightTop/GangWars_Info/btn_js_close");
    EXPECT_FALSE(Child("rightTop/GangWars_Info/gb_tips").ActiveSelf());
    Click("rightTop/GangWars_Info/btn_js_info");
    EXPECT_EQ(waitViews, 1);
    Click("rightTop/GangWars_Info/btn_onClick");
    EXPECT_EQ(preliminaries, 1) << "the panel opens the preliminaries' window";

    // The two arrows are a pair of which one is visible at a time. Each click changes the list and
    // swaps the arrow just used for the other.
    Click("rightTop/DragonBattleInfoView/btn_team_down");
    EXPECT_TRUE(Child("rightTop/DragonBattleInfoView/gb_team_info").ActiveSelf());
    EXPECT_FALSE(Child("rightTop/DragonBattleInfoView/btn_team_down").ActiveSelf());
    EXPECT_TRUE(Child("rightTop/DragonBattleInfoView/btn_team_up").ActiveSelf());
    Click("rightTop/DragonBattleInfoView/btn_team_up");
    EXPECT_FALSE(Child("rightTop/DragonBattleInfoView/gb_team_info").ActiveSelf());
    EXPECT_TRUE(Child("rightTop/DragonBattleInfoView/btn_team_down").ActiveSelf());
}

TEST_F(BossBarTest, TheFixedTextsAreSetWhereTheirFieldsExist) {
    // Drops texts that an earlier load may have left, so the loader set below is the one that
    // counts.
    LocalizationText::ResetForTests();
    // The three raw strings are joined into a single XML document, which is returned whatever file
    // is asked for.
    LocalizationText::loadSync = [](const std::string&, const std::string&) -> std::optional<std::string> {
        return R"(<Root><Texts><TextKey name="GuildBattle_bzys"><CN>本周优势</CN></TextKey>)"
               R"(<TextKey name="Activity_grzj"><CN>个人战绩</CN></TextKey>)"
               R"(<TextKey name="Dragon_lmmj"><CN>龙门秘境</CN></TextKey></Texts></Root>)";
    };
    // Called by hand, because SetUp opened the HUD before this loader was in place.
    Mediator().InitLocalizationText();
    const auto text = [this](const std::string& path) {
        return Child(path).GetComponent<host::Text>()->text;
    };
    EXPECT_EQ(text("rightTop/GangWars_Info/txt_prompt1"), "本周优势");
    EXPECT_EQ(text("CenterTop/QOVActivity_Panel_Battle_BattleFieldView/Info/txt_info_title"), "个人战绩");
    EXPECT_EQ(text("rightTop/DragonBattleInfoView/Boss/txt_boss_prompt"), "龙门秘境");
    // The loader is static and would otherwise go on serving these texts to later tests.
    LocalizationText::loadSync = nullptr;
}

}  // namespace
}  // namespace hud_test

// The island entrance and the challenge result panel on the screens' engine: the chamber list and
// its initial selection, the detail of a chamber for the player's school, the three actions
// (practise, challenge, the quest that unlocks it) and the celebration's timing after a scene load.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/ScenePo.h"
#include "core/records/SchoolSkillPo.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/companions/island/entrance/TovanDaoChamberDetail.h"
#include "features/companions/island/entrance/TovanDaoEntranceMediator.h"
#include "features/companions/island/entrance/TovanDaoEntrancePanel.h"
#include "features/companions/island/entrance/TovanDaoItemElement.h"
#include "features/companions/island/result/TovanDaoResultMediator.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/model/TaskVO.h"
#include "features/skills/SkillProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/UiDriver.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/preview/RenderTextureKit.h"
#include "util/color/ColorUtil.h"
#include "util/kit/ITriggerTask.h"
#include "util/kit/KitLiteSeams.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// The label colours of the chamber cells: grey past the open challenge, dark up to and including
// it. They are compared exactly, without a tolerance.
constexpr glm::vec4 kGrey{110 / 255.0f, 110 / 255.0f, 110 / 255.0f, 1};
constexpr glm::vec4 kDark{23 / 255.0f, 51 / 255.0f, 75 / 255.0f, 1};
// SetUp writes this id into the GameSystem row, and the practise action is expected to run to it.
constexpr std::int32_t kPracticeNpc = 7133;

// 24 chambers "石室n" unlocked by quest 10100 + n (chamber 6 by school: 10106, 20106, 30106), each
// with the rare item 48101 and the school skills 91 to 93; the quest rows 900n name the quest that
// unlocks chamber n, and 10104 is the main-line challenge of chamber 4.
std::string Chambers() {
    // The bar-separated columns hold one entry per school, picked by the player's clan: clan 2
    // reads the second text and skill 92. A single unlock quest without bars serves every school.
    std::string rows;
    for (int n = 1; n <= 24; ++n) {
        const std::string id = std::to_string(n);
        const std::string unlock = n == 6 ? "10106|20106|30106" : std::to_string(10100 + n);
        rows += "<R id=\"" + id + "\" name=\"石室" + id + "\" text=\"少林" + id + "|武当" + id + "|峨眉" +
                id + "\" rareReward=\"48101|103025\" unlockTaskId=\"" + unlock +
                "\" schoolSkillId=\"91|92|93\" sceneId=\"215001\"/>";
    }
    return rows;
}

// Both screens run against small tables written by SetUp. What they cause outside themselves is
// recorded in said, ranTo and started, so a test can check that an action did nothing as well as
// that it did something.
class IslandEntranceTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The rows are chosen for their edge cases: two quests name 20106, none names 30106, and
        // 10104 and 10105 differ in taskType. Changing one shifts the expected texts further down.
        WriteTables(
            {{"KnightIsland", Chambers()},
             {"NewItem", R"(<R id="48101" name="玄铁令" quality="4" type="1" subType="0"/>)"},
             {"SchoolSkill",
              R"(<R id="91" name="罗汉拳" descrip="伤害提高{0}%，持续{1}秒" descriptionParam="5|10|15,3|4|5"/>)"
              R"(<R id="92" name="太极剑" descrip="剑意绵绵"/>)"
              R"(<R id="93" name="峨眉刺" descrip="{0}"/>)"},
             {"NewTask",
              R"(<R id="9005" name="听涛之约" taskMode="1" taskType="1" taskCondition="0" activeTasks="10105"/>)"
              R"(<R id="9006" name="少林观星" taskType="1" activeTasks="10106"/>)"
              R"(<R id="9106" name="武当观星" taskType="1" activeTasks="20106"/>)"
              R"(<R id="9107" name="观星再续" taskType="1" activeTasks="20106"/>)"
              R"(<R id="10104" name="挑战落霞" taskMode="1" taskType="1" taskCondition="739"/>)"
              R"(<R id="10105" name="支线挑战" taskMode="1" taskType="2" taskCondition="739"/>)"},
             {"GameSystem", "<R id=\"5133\" npcId=\"" + std::to_string(kPracticeNpc) +
                                "\" teamTarget=\"0\" needPlayerNum=\"1\"/>"}});
        host::GameObject& kit = host::GameObject::Create("RenderTextureKit");
        engine->Scenes().DontDestroyOnLoad(kit);
        kit.AddComponent<RenderTextureKit>();
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<SkillProxy>());
                f.RegisterProxy(std::make_unique<NewTaskProxy>());
                f.RegisterProxy(std::make_unique<QOVActivityProxy>());
                f.RegisterProxy(std::make_unique<TovanDaoPracticeProxy>());
                f.RegisterProxy(std::make_unique<TovanDaoProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<TovanDaoEntranceMediator>());
                f.RegisterMediator(std::make_unique<TovanDaoResultMediator>());
            },
            {N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION, N::BUFF_LIST_VIEW_CLOSE, N::MAIN_UI_TRANSPARENT});
        // The sink holds a pointer to this fixture, which is why TearDown resets it before
        // anything else.
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
        seams.Set(ActivitySeams::Instance().runToNpc, [this](std::int32_t npc) { ranTo.push_back(npc); });
        seams.Set(KitLiteSeams::Instance().startTriggerTaskItemImpl,
                  [this](ITriggerTask& task) { started.push_back(task.GetID()); });
        // Clan 1 reads the first entry of each per-school column. Tests about other schools
        // overwrite it before they open the panel.
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
        // These two are static and outlive a test, so they are cleared here and again in TearDown.
        TovanDaoEntrancePanel::SelectRoomID = 0;
        TovanDaoPracticeProxy::TovanDaoPraRedPoint = false;
        // Scene 1001 differs from the chambers' sceneId 215001, so by default the player stands
        // outside and practising travels.
        InScene(1001);
    }
    void TearDown() override {
        host::UserLines::ResetForTests();
        SceneController::curScenePo.reset();
        TovanDaoEntrancePanel::SelectRoomID = 0;
        TovanDaoPracticeProxy::TovanDaoPraRedPoint = false;
        RoleScreensTest::TearDown();
    }

    static void InScene(std::int32_t id) {
        ScenePo scene;
        scene.id = id;
        SceneController::curScenePo = scene;
    }
    static TovanDaoProxy& Model() { return *TovanDaoProxy::Current(); }
    // The mediator exists for the whole test, but its view() is null while the panel is closed.
    static TovanDaoEntranceMediator& Entrance() {
        return *host::Facade::Current()->RetrieveMediator<TovanDaoEntranceMediator>(
            TovanDaoEntranceMediator::NAME);
    }
    static TovanDaoResultMediator& Result() {
        return *host::Facade::Current()->RetrieveMediator<TovanDaoResultMediator>(
            TovanDaoResultMediator::NAME);
    }
    // This dereferences the view, so call it only after Open and before the panel closes.
    static TovanDaoEntrancePanel& Panel() { return *Entrance().view(); }

    // The model is filled before the panel is asked for, because the first selection follows from
    // it: an open challenge of 4 shows chamber 4, and 0 shows chamber 1. The ASSERT inside leaves
    // this helper only, not the calling test.
    void Open(std::int32_t unlock, std::int32_t challenge, TovanDaoEnterType type = TovanDaoEnterType::Go) {
        Model().OnResponseUnLockInfo(unlock, challenge);
        Say(N::OPEN_TOVANDAOENTRANCE_PANEL, static_cast<std::int32_t>(type));
        ASSERT_TRUE(FramesUntil([] { return Entrance().view() != nullptr; }));
        Frames(2);
    }
    // Chamber ids start at 1 and records at 0, so chamber 5 is record 4; at() throws for a chamber
    // outside the list. It needs no visible cell, unlike a tap.
    static void Select(std::int32_t chamber) {
        Entrance().SelectRecord(Entrance().Records().at(static_cast<std::size_t>(chamber - 1)));
    }
    // Chamber ids start at 1, so 0 can stand for no selection.
    static std::int32_t Shown() { return Entrance().Current() ? Entrance().Current()->PO->id : 0; }
    // A null widget counts as inactive, so callers need no check of their own.
    static bool Active(host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }
    // A hidden button reads as "(none)", whatever text it still carries from an earlier chamber.
    static std::string Action() { return Active(Panel().m_BtnGo) ? Panel().m_BtnGoText->text : "(none)"; }
    static std::string Lock() { return Active(Panel().m_LockMsg) ? Panel().m_LockMsg->text : "(none)"; }
    // The visible cells by chamber id.
    static std::vector<TovanDaoItemElement*> Cells() {
        // The list may hold inactive items, which still carry the data of some row; they are
        // skipped so that they are not checked as if shown.
        std::vector<TovanDaoItemElement*> cells;
        for (DynamicInfinityItem* item : Panel().m_DL->Items())
            if (auto* cell = dynamic_cast<TovanDaoItemElement*>(item);
                cell && cell->GetGameObject().ActiveSelf())
                cells.push_back(cell);
        return cells;
    }
    // The data is dereferenced unchecked, so the cell must be bound to a record.
    static std::int32_t IdOf(const TovanDaoItemElement* cell) {
        return cell->DataIf<TovanDaoEnterData>()->PO->id;
    }
    // The vertical offset of the list's content: 0 is the top, and it grows as the list scrolls
    // down.
    static float ContentY() {
        return Panel().m_DL->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition().y;
    }
    // The quest enters through the proxy's handler for a server update, with status 1, and does
    // not have to be planted in its storage.
    void Hold(std::int32_t taskId) {
        TaskVO held;
        held.SetId(taskId);
        held.status = 1;
        NewTaskProxy::Current()->OnResponseUpdateTaskList({held});
    }
    // Counts since the facade was made, not since the last call, so later expectations in a test
    // include the earlier notifications.
    std::size_t Heard(const std::string& name) const {
        return static_cast<std::size_t>(std::count_if(facade->heard.begin(), facade->heard.end(),
                                                      [&](const auto& h) { return h.name == name; }));
    }
    // Matches a part of the line, so a prefix without a chamber number counts the celebrations of
    // all chambers together.
    std::size_t SaidCount(const std::string& part) const {
        return static_cast<std::size_t>(std::count_if(said.begin(), said.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }
    bool Tipped(const std::string& tip) const {
        const std::vector<std::string> tips = Tips();
        return std::find(tips.begin(), tips.end(), tip) != tips.end();
    }

    std::vector<std::string> said;
    std::vector<std::int32_t> ranTo;
    std::vector<std::int32_t> started;
};

// With 3 unlocked and 4 open, the chambers fall into three kinds: 1 to 3 practise, 4 is the
// challenge, and 5 onwards are locked.
TEST_F(IslandEntranceTest, AnOpenChallengeScrollsToItsChamberOffersTheChallengeAndGreysTheChambersAfterIt) {
    Open(3, 4);
    EXPECT_EQ(Heard(N::OPEN_NAVIGATION), 1u);
    EXPECT_EQ(Shown(), 4);
    EXPECT_EQ(Action(), "挑战石室弟子");
    EXPECT_EQ(Lock(), "(none)");
    EXPECT_FALSE(Panel().bl_ShowRedState);
    // The scroll takes 0.3 s and brings chamber 4's row to the top.
    for (int i = 0; i < 12; ++i) Frame(0.05);
    const DynamicInfinityListRenderer& list = *Panel().m_DL;
    // Three rows lie above chamber 4, each one cell height plus one spacing. The twelve frames
    // before this add up to 0.6 s, twice the scroll's length.
    EXPECT_FLOAT_EQ(ContentY(), 3 * (list.CellSize.y + list.SpacingSize.y));
    const std::vector<TovanDaoItemElement*> cells = Cells();
    ASSERT_FALSE(cells.empty());
    // The loop checks whichever cells are visible, so without this flag it would pass even if
    // chamber 4 had been scrolled out of view.
    bool sawFour = false;
    for (const TovanDaoItemElement* cell : cells) {
        const std::int32_t id = IdOf(cell);
        EXPECT_EQ(cell->m_Txt->text, "石室" + std::to_string(id));
        // Chamber 4 is not unlocked yet but stays dark, because the limit is the open challenge
        // and not the last unlocked chamber.
        EXPECT_EQ(cell->m_Txt->color, id >= 5 ? kGrey : kDark) << id;
        EXPECT_EQ(Active(cell->m_ImageHighLight), id == 4) << id;
        EXPECT_EQ(Active(cell->m_ImageNormal), id != 4) << id;
        sawFour |= id == 4;
    }
    EXPECT_TRUE(sawFour);
}

// The quest to start is the chamber's own unlock quest, 10104 for chamber 4. It must be held and
// be of the main line; failing either, it is logged and the screen stays open.
TEST_F(IslandEntranceTest, TheChallengeStartsOnlyTheHeldMainLineChallengeQuestAndThenCloses) {
    // Not held: logged, nothing started, the screen stays.
    Open(3, 4);
    ASSERT_TRUE(host::UiDriver::Click(Panel().m_BtnGo->GetGameObject().Path()).reached);
    EXPECT_TRUE(Logged("检查任务10104"));
    EXPECT_TRUE(started.empty());
    EXPECT_NE(Entrance().view(), nullptr);

    // Chamber 5's quest is held but is no main-line quest.
    Hold(10105);
    // Moving the open challenge to chamber 5 makes the button offer the challenge there. Otherwise
    // chamber 5 would be locked and the quest check never reached.
    Model().OnResponseCanLock(5);
    Select(5);
    ASSERT_EQ(Action(), "挑战石室弟子");
    Entrance().OnClickGo();
    EXPECT_TRUE(Logged("检查任务10105"));
    EXPECT_TRUE(started.empty());

    Hold(10104);
    Model().OnResponseCanLock(4);
    Select(4);
    Entrance().OnClickGo();
    // Comparing the whole list also proves that the two refused attempts before it started
    // nothing.
    EXPECT_EQ(started, std::vector<std::int32_t>{10104});
    EXPECT_EQ(Entrance().view(), nullptr);
    EXPECT_EQ(Heard(N::CLOSE_NAVIGATION), 1u);
}

TEST_F(IslandEntranceTest, AnUnlockedChamberGoesToPractiseUnlessThePlayerStandsInTheChamberScene) {
    Open(3, 0);
    EXPECT_EQ(Shown(), 1) << "no open challenge: the first chamber, without scrolling";
    Frames(15);
    EXPECT_FLOAT_EQ(ContentY(), 0);
    // A tap on chamber 2's cell selects it.
    const std::string cell = Panel().m_DL->GetGameObject().Path() + "/2";
    {
        // The tap goes by object path, the cell being named by its number under the list. The
        // outcome's found and hit fields tell a missing cell from a covered one.
        const host::UiDriver::Outcome tap = host::UiDriver::Click(cell);
        ASSERT_TRUE(tap.reached) << cell << " found " << tap.found << " hit " << tap.hitPath;
    }
    ASSERT_EQ(Shown(), 2);
    EXPECT_EQ(Action(), "前往修炼");
    EXPECT_EQ(Lock(), "(none)");
    EXPECT_TRUE(Panel().bl_ShowRedState);

    // An absent scene is treated like standing in the chamber: the tip appears and the player goes
    // nowhere.
    struct Case {
        const char* where;
        std::optional<std::int32_t> scene;
        bool travels;
    } cases[] = {{"in the chamber scene", 215001, false},
                 {"before any scene", std::nullopt, false},
                 {"in the world", 1001, true}};
    for (const Case& c : cases) {
        if (c.scene)
            InScene(*c.scene);
        else
            SceneController::curScenePo.reset();
        ranTo.clear();
        // Cleared for each case, so a 2 afterwards can come only from this click.
        TovanDaoEntrancePanel::SelectRoomID = 0;
        Entrance().OnClickGo();
        EXPECT_EQ(Tipped("你已身处石室"), !c.travels) << c.where;
        EXPECT_EQ(ranTo, c.travels ? std::vector<std::int32_t>{kPracticeNpc} : std::vector<std::int32_t>{})
            << c.where;
        EXPECT_EQ(TovanDaoEntrancePanel::SelectRoomID, c.travels ? 2 : 0) << c.where;
        // Without this the tip of the first two cases would still be found in the third, where
        // none is expected.
        PopTips::ResetForTests();
    }
    // Travelling does not close the entrance by itself; here the close notification does it.
    EXPECT_NE(Entrance().view(), nullptr) << "the practice screen closes the entrance when it shows";
    Say(N::CLOSE_TOVANDAOENTRANCE_PANEL);
    EXPECT_EQ(Entrance().view(), nullptr);
    EXPECT_EQ(Heard(N::CLOSE_NAVIGATION), 1u);
}

// The text is found in two hops: the chamber's unlock quest for the school, then the quest row
// whose activeTasks names it. For clan 2 and chamber 6 that is 20106, which rows 9106 and 9107
// both name, and 9106 wins. Without a match the brackets stay empty.
TEST_F(IslandEntranceTest, ALockedChamberNamesTheQuestOfThePlayersSchool) {
    struct Case {
        std::int32_t clan;
        std::int32_t chamber;
        const char* lock;
    } cases[] = {
        {1, 5, "完成主线任务【听涛之约】"},  // one entry serves every school
        {3, 5, "完成主线任务【听涛之约】"}, {1, 6, "完成主线任务【少林观星】"},
        {2, 6, "完成主线任务【武当观星】"},  // the first row naming the quest
        {3, 6, "完成主线任务【】"},          // no quest row names 30106
        {1, 7, "完成主线任务【】"},
    };
    for (const Case& c : cases) {
        RoleInfoProxy::Current()->roleBaseInfo().clan = c.clan;
        // The school is set before opening and the panel closed after each case, so every case
        // fills its detail from new records.
        Open(3, 4);
        Select(c.chamber);
        EXPECT_EQ(Lock(), c.lock) << c.clan << "/" << c.chamber;
        EXPECT_EQ(Action(), "(none)") << c.clan << "/" << c.chamber;
        EXPECT_FALSE(Panel().bl_ShowRedState);
        // The button is hidden, so the handler is called directly to show that it refuses a locked
        // chamber by itself.
        Entrance().OnClickGo();
        EXPECT_TRUE(started.empty());
        EXPECT_EQ(TovanDaoEntrancePanel::SelectRoomID, 0);
        Entrance().Close();
    }
}

// Commas in descriptionParam separate the places and bars the levels, counted from 0. With
// "5|10|15,3|4|5", level 2 gives 15 and 5, an unlearned skill reads as level 0 and gives 5 and 3,
// and level 7 stays at 15 and 5.
TEST_F(IslandEntranceTest, TheDetailShowsTheChamberForThePlayersSchoolAndItsSkillAtThePlayersLevel) {
    struct Case {
        std::int32_t clan;
        std::optional<std::int32_t> level;
        const char* text;
        const char* skill;
        const char* description;
    } cases[] = {
        {1, std::nullopt, "少林2", "罗汉拳", "伤害提高5%，持续3秒"},
        {1, 2, "少林2", "罗汉拳", "伤害提高15%，持续5秒"},
        {1, 7, "少林2", "罗汉拳", "伤害提高15%，持续5秒"},  // past the table: its last values
        {2, 1, "武当2", "太极剑", "剑意绵绵"},
        {3, std::nullopt, "峨眉2", "峨眉刺", "{0}"},
        {4, std::nullopt, "", "", ""},  // no entry for the school
    };
    for (const Case& c : cases) {
        RoleInfoProxy::Current()->roleBaseInfo().clan = c.clan;
        GenreSkillsVO& genre = SkillProxy::Current()->genreSkillsVO;
        // Drops the level of the case before, so that a case without one really tests an unlearned
        // skill.
        genre.curGenreSkillList.reset();
        if (c.level)
            genre.curGenreSkillList = std::vector<GenreSkillsVO::SkillEntry>{{90 + c.clan, *c.level, 0, 0}};
        Open(3, 0);
        Select(2);
        TovanDaoEntrancePanel& panel = Panel();
        EXPECT_EQ(panel.m_TitleName->text, "石室2");
        EXPECT_EQ(panel.m_ItemName->text, ColorUtil::GetColorStringByQuality("玄铁令", 4));
        EXPECT_EQ(panel.m_ItemDes->text, c.text) << c.clan;
        EXPECT_EQ(panel.m_SkillName->text, c.skill) << c.clan;
        EXPECT_EQ(panel.m_SkillDes->text, c.description) << c.clan;
        EXPECT_TRUE(Active(panel.m_ShowImage));
        EXPECT_EQ(panel.m_ShowImage->sprite.name, "tovan2");
        EXPECT_EQ(panel.m_ShowImage->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta(),
                  glm::vec2(331, 508));
        Entrance().Close();
    }
    // The two lines come from the clan 4 case and the level 7 case. An absent entry or level is
    // logged, and the panel still shows what it can.
    EXPECT_TRUE(Logged("KnightIsland 2 text has no entry for school 4"));
    EXPECT_TRUE(Logged("SchoolSkill 91 describes no level 7"));
}

TEST_F(IslandEntranceTest, ChoosingTheShownChamberAgainKeepsItsDetailAndItsMark) {
    Open(3, 0);
    Select(2);
    // A marker no fill would write: it survives only if the second Select leaves the detail alone.
    Panel().m_TitleName->text = "drawn";
    Select(2);
    EXPECT_EQ(Panel().m_TitleName->text, "drawn") << "the detail is not filled again";
    // Record 1 is chamber 2. Record 0 is chamber 1, which the opening had marked, so its mark must
    // have moved.
    EXPECT_TRUE(Entrance().Records()[1]->select);
    EXPECT_FALSE(Entrance().Records()[0]->select);
    // Another opening builds new records, so the same chamber fills again.
    Entrance().Close();
    // The open challenge of 2 selects chamber 2 during the opening, without a Select call, and the
    // marker text is replaced.
    Open(3, 2);
    EXPECT_EQ(Panel().m_TitleName->text, "石室2");
}

// The action's red point needs three things together: the practice flag, an unlocked chamber and
// Go mode. Each of the other cases takes one of them away.
TEST_F(IslandEntranceTest, TheActionsRedPointFollowsThePracticeFlagForAnUnlockedChamberInGoModeOnly) {
    TovanDaoPracticeProxy::TovanDaoPraRedPoint = true;
    struct Case {
        TovanDaoEnterType type;
        std::int32_t chamber;
        const char* action;
        bool red;
        std::int32_t chosen;
    } cases[] = {
        {TovanDaoEnterType::Go, 2, "前往修炼", true, 2},
        {TovanDaoEnterType::Go, 4, "挑战石室弟子", false, 0},
        // A chamber chosen for the island map travels nowhere yet.
        {TovanDaoEnterType::Select, 2, "选择石室", false, 0},
    };
    for (const Case& c : cases) {
        Open(3, 4, c.type);
        Select(c.chamber);
        Frames(11);
        EXPECT_EQ(Action(), c.action);
        EXPECT_EQ(Active(Panel().m_BtnGoRedPoint), c.red) << c.action;
        // The cells follow a different rule from the button: every chamber up to the open
        // challenge, 4 included, carries a red point, in both modes and whichever chamber is
        // selected.
        for (const TovanDaoItemElement* cell : Cells())
            EXPECT_EQ(cell->m_GoRedPoint->ActiveSelf(), IdOf(cell) <= 4) << IdOf(cell);
        TovanDaoEntrancePanel::SelectRoomID = 0;
        Entrance().OnClickGo();
        // For chamber 4 the click tries the challenge, whose quest is not held, so no practice
        // chamber is chosen.
        EXPECT_EQ(TovanDaoEntrancePanel::SelectRoomID, c.chosen) << c.action;
        Entrance().Close();
    }
    // The same chamber and mode as the first case, with the flag off.
    TovanDaoPracticeProxy::TovanDaoPraRedPoint = false;
    Open(3, 4);
    Select(2);
    Frames(11);
    EXPECT_FALSE(Active(Panel().m_BtnGoRedPoint));
}

// Reuses the tables and recorders of the entrance tests, as both screens read the same model.
class IslandResultTest : public IslandEntranceTest {
protected:
    // Hides the base class's Panel() and returns a pointer, because these tests also ask whether
    // the panel is absent.
    static TovanDaoResultPanel* Panel() { return Result().view(); }
    // Frames of a hundredth of a second until the condition holds; the time it took.
    double Until(const std::function<bool()>& condition, double limit = 10) {
        double waited = 0;
        // Returns 0 if the condition already holds. On a timeout it returns about the limit and
        // does not fail, so callers must check the returned time or the state afterwards.
        while (!condition() && waited < limit) {
            Frame(0.01);
            waited += 0.01;
        }
        return waited;
    }
};

// The stages in order: 0.6 s from the scene load to the request, 4.5 s before the effect moves, a
// slide of 1 s, the title 1.3 s after the slide began, and the detail 0.05 s after the title.
TEST_F(IslandResultTest, AWonChamberIsCelebratedAfterTheNextSceneLoadOnTheEffectsTimeline) {
    Model().OnResponseUnLockInfo(1, 2);
    Model().OnResponseUnLock(2);
    Frames(30);
    EXPECT_EQ(Panel(), nullptr) << "nothing before a scene load";

    Say(N::OPEN_TOVANDAORESULT_PANEL);
    EXPECT_EQ(Heard(N::BUFF_LIST_VIEW_CLOSE), 1u);
    // The owed chamber is cleared when the panel is asked for, before the view exists, so this
    // marks the request and the next wait covers the loading.
    const double asked = Until([] { return Model().m_NeedOpenResultPanelID == 0; });
    EXPECT_NEAR(asked, 0.6, 0.02);
    // A timeout returns at least the limit, so the strict comparison fails if no panel comes
    // within a second.
    ASSERT_LT(Until([] { return Panel() != nullptr; }, 1), 1);
    TovanDaoResultPanel& panel = *Panel();
    EXPECT_FALSE(Active(panel.m_ShowImage));
    EXPECT_FALSE(Active(panel.m_GoRoot));
    EXPECT_EQ(Result().Celebrated(), 2);
    EXPECT_EQ(SaidCount("the celebration of chamber 2 begins"), 1u);

    host::Transform& effect = panel.m_GoEffect->GetTransform();
    const float startX = effect.Position().x;
    // If the effect already stood at its target, the wait for the end of the slide would prove
    // nothing.
    ASSERT_NE(startX, TovanDaoResultMediator::kSlideToX);
    const double slides = Until([&] { return effect.Position().x != startX; });
    EXPECT_NEAR(slides, 4.5, 0.03);
    // The comparison is exact because the slide ends on the target value itself and not merely
    // near it.
    const double slid = Until([&] { return effect.Position().x == TovanDaoResultMediator::kSlideToX; });
    EXPECT_NEAR(slid, 1.0, 0.03);
    EXPECT_TRUE(Active(panel.m_GoEffect));
    const double title = Until([&] { return Active(panel.m_GoRoot); });
    // The title is timed from the start of the slide, so the two waits are added: about 1.0 s of
    // sliding and 0.3 s more.
    EXPECT_NEAR(slid + title, 1.3, 0.03) << "the title 1.3 s after the slide began";
    EXPECT_FALSE(Active(panel.m_GoEffect));
    // The root appears before its texts are filled, which is why the detail gets a wait of its
    // own.
    EXPECT_EQ(panel.m_TitleName->text, "");
    const double detail = Until([&] { return !panel.m_TitleName->text.empty(); });
    EXPECT_NEAR(detail, 0.05, 0.015);
    EXPECT_EQ(panel.m_TitleName->text, "石室2");
    EXPECT_EQ(panel.m_ItemDes->text, "少林2");
    EXPECT_EQ(panel.m_SkillName->text, "罗汉拳");
    EXPECT_TRUE(Active(panel.m_ShowImage));

    ASSERT_TRUE(host::UiDriver::Click(panel.m_BtnOK->GetGameObject().Path()).reached);
    EXPECT_EQ(Panel(), nullptr);
    ASSERT_EQ(Heard(N::MAIN_UI_TRANSPARENT), 1u);
    // back() requires this to be the last notification heard, and any_cast throws if its body is
    // not a bool.
    EXPECT_EQ(std::any_cast<bool>(facade->heard.back().body), false);
    // Nothing is owed any more.
    Say(N::OPEN_TOVANDAORESULT_PANEL);
    Frames(60);
    EXPECT_EQ(Panel(), nullptr);
    // With nothing owed the request is dropped at its start: not even the buff list is closed
    // again.
    EXPECT_EQ(Heard(N::BUFF_LIST_VIEW_CLOSE), 1u);
}

TEST_F(IslandResultTest, AResultStaysOwedWhileAPanelIsOpenAndTwoQuickLoadsOpenOnePanel) {
    Model().OnResponseUnLock(2);
    Say(N::OPEN_TOVANDAORESULT_PANEL);
    // 0.3 s lies inside the 0.6 s delay, so the second load arrives while the first is still
    // waiting. Both close the buff list, yet one celebration follows.
    Frame(0.3);
    Say(N::OPEN_TOVANDAORESULT_PANEL);
    EXPECT_EQ(Heard(N::BUFF_LIST_VIEW_CLOSE), 2u);
    ASSERT_TRUE(FramesUntil([] { return Panel() != nullptr; }));
    Frames(30);
    EXPECT_EQ(SaidCount("the celebration of chamber 2 begins"), 1u);

    // Chamber 3 unlocks while chamber 2's panel is open: the next load opens nothing.
    Model().OnResponseUnLock(3);
    // Kept to show that the open panel is neither replaced nor rebuilt by the next load.
    TovanDaoResultPanel* first = Panel();
    Say(N::OPEN_TOVANDAORESULT_PANEL);
    EXPECT_EQ(Heard(N::BUFF_LIST_VIEW_CLOSE), 3u);
    Frames(60);
    EXPECT_EQ(Panel(), first);
    // The 3 is not used up by a load that could open nothing; it waits until a load finds no panel
    // open.
    EXPECT_EQ(Model().m_NeedOpenResultPanelID, 3);
    EXPECT_EQ(SaidCount("the celebration of chamber"), 1u);

    // Once the first panel is closed, another load is still needed to open the one for chamber 3.
    Result().OnClickOK();
    Frames(30);
    Say(N::OPEN_TOVANDAORESULT_PANEL);
    ASSERT_TRUE(FramesUntil([] { return Panel() != nullptr; }));
    Frames(3);
    EXPECT_EQ(Result().Celebrated(), 3);
    EXPECT_EQ(Model().m_NeedOpenResultPanelID, 0);
}

// The table ends at chamber 24. The panel still opens for 30, but nothing is celebrated and the
// title never appears.
TEST_F(IslandResultTest, AChamberWithoutARowStopsTheEffectsAtOnce) {
    Model().OnResponseUnLock(30);
    Say(N::OPEN_TOVANDAORESULT_PANEL);
    ASSERT_TRUE(FramesUntil([] { return Panel() != nullptr; }));
    // The condition never holds, so this simply runs 7 s, longer than the 4.5 + 1.3 + 0.05 = 5.85
    // s a full celebration takes.
    Until([] { return false; }, 7);
    EXPECT_TRUE(Logged("no KnightIsland row for chamber 30"));
    EXPECT_FALSE(Active(Panel()->m_GoRoot));
    EXPECT_EQ(Panel()->m_TitleName->text, "");
    EXPECT_EQ(SaidCount("the celebration of chamber"), 0u);
    // The OK handler must work without a celebrated chamber, or the player could not leave the
    // empty panel.
    Result().OnClickOK();
    EXPECT_EQ(Panel(), nullptr);
}

// Levels below 0 read the first value. In the last row {0} becomes the text "{1}", which must
// stay: filling the places one after another over the same string would turn it into 乙 as well.
TEST(TovanDaoChamberDetailText, EachPlaceTakesItsParametersValueAtTheLevelAndAValueIsNotFilledAgain) {
    struct Case {
        const char* descrip;
        const char* parameters;
        std::int32_t level;
        const char* description;
    } cases[] = {
        {"伤害{0}，冷却{1}", "5|10,3|4", 1, "伤害10，冷却4"},
        {"{0}与{0}", "5|10", 0, "5与5"},
        {"{0}", "5|10", -1, "5"},
        {"{1}", "5", 0, "{1}"},                  // no parameter for the place: it stays
        {"伤害{0}", "", 0, "伤害{0}"},           // no parameters: the text as written
        {"{0}和{1}", "{1}|x,乙", 0, "{1}和乙"},  // a value is put in as it is
    };
    for (const Case& c : cases) {
        SchoolSkillPo row;
        row.descrip = c.descrip;
        row.descriptionParam = c.parameters;
        // The description needs just the row and the level, so this test runs without the fixture,
        // its tables or a panel.
        EXPECT_EQ(TovanDaoChamberDetail::SkillDescription(row, c.level), c.description) << c.descrip;
    }
}

}  // namespace

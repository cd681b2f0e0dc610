/*
 * Drives the HUD's right-bottom growth group with notifications, taps and played frames, then
 * checks where the buttons stand, which are shown and what was sent in reply. A test puts system
 * ids in `open`, binds the view with BindGrowth and says the corner toggle, whose body is false to
 * unfold and true to fold. Settle then plays the arrival to its end, since positions and clicks
 * count only after it. Answers are read back from what the facade heard, so tests clear that
 * record before the step they measure. Red points that depend on items or companions need Models()
 * first, as it registers the proxies they read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EntriesFixture.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "hud/HeldQuests.h"
#include "hud/entries/EntrysStartup.h"
#include "role/ResourcePointProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"

namespace {

using entries_test::EntriesTest;
using N = NotificationConstant;

// Sent as START_DO_NOVICE when the arrival ends. The vectors are compared element by element, so
// the order counts: 85 comes after 314 and is not sorted in.
constexpr std::int32_t kArrivalNovices[] = {9,   21,  46,  52,  62,  162, 172, 202, 212,
                                            222, 232, 242, 302, 314, 85,  412, 442, 446};

class GrowthEntrysTest : public EntriesTest {
protected:
    bool Shown(const std::string& path) { return Active(Growth(), path); }
    glm::vec2 Slot(const std::string& button) { return SlotAt(Growth(), "Group/" + button); }
    // Counts the direct children of Group by their own active flag, so the result does not depend
    // on whether a parent is hidden.
    int ShownCount() {
        host::GameObject* group = Growth().FindChild("Group");
        int shown = 0;
        for (std::size_t i = 0; i < group->ChildCount(); ++i) shown += group->GetChild(i).ActiveSelf();
        return shown;
    }
    // The unfold the HUD's corner toggle asks for, played to its end.
    void Unfold() {
        // The button starts are staggered, so the time needed grows with their number: 1.2 s
        // covers the eight of the first test, while the test with eleven settles for 1.6 s.
        Say(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, false);
        Settle(1.2);
    }
    std::vector<bool> Bools(const std::string& name) { return BodiesOf<bool>(name); }

    // The models the forge, companion, recruit and scripture red points read, with nothing to do
    // yet: a sword worn at refinement 0 with copper for the next, a companion of level 1 below its
    // cap of 60, the recruitment open, and the scripture's first level, which wants one page.
    void Models() {
        // The numbers leave just one thing lacking for each red point. Refining from level 0 costs
        // 1000 of the 100000 set below, so only an item of quality 3 to refine with is wanting;
        // the scripture wants one 106401; rows 426 and 427 name 106302 in amounts of 1 and 10.
        WriteTables(
            {{"NewItem", R"(<R id="310001" name="剑" type="2" subType="1" lv="60" quality="4" max="1"/>)"
                         R"(<R id="310007" name="旧剑" type="2" subType="1" lv="60" quality="3" max="1"/>)"},
             {"Affinage", R"(<R id="1" affinageLevel="0" cost="1000" needQuality="3" itemQuality="3"/>)"
                          R"(<R id="2" affinageLevel="1" cost="1000" needQuality="3" itemQuality="3"/>)"},
             {"OpenSystem", R"(<R id="5233" openLv="1"/>)"},
             {"HeroTrain", R"(<R id="1" Reincarnation="0" Quality="3" Break="2" Mlv="60" Common="2100"/>)"},
             {"SystemParam", R"(<R id="27" param="106002"/>)"
                             R"(<R id="424" param="106301|1"/><R id="425" param="106301|10"/>)"
                             R"(<R id="426" param="106302|1"/><R id="427" param="106302|10"/>)"
                             R"(<R id="429" param="3"/><R id="430" param="600"/><R id="433" param="3600"/>)"},
             {"Taixuanjing",
              R"(<R id="1" Serialnumber="1" knightId="1" condi1="0" condi2="0" condi3="0" Material="106401|1" TitlePic1="t1" TitlePic2="badge1"/>)"}});
        // RoleInfoProxy is only retrieved here, so it must already be registered when Models()
        // runs. The proxies after it are registered here, each before its Current() is used.
        facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 40;
        facade->RegisterProxy(std::make_unique<ItemProxy>());
        facade->RegisterProxy(std::make_unique<ResourcePointProxy>());
        ResourcePointProxy::Current()->SetNumById(100002, 100000, 100000);
        facade->RegisterProxy(std::make_unique<SystemOpenProxy>());
        SystemOpenProxy::Current()->updateSystemOpenFromServer(TovanRecruitProxy::kRecruitSystem, true);
        facade->RegisterProxy(std::make_unique<TovanProxy>());
        auto companion = std::make_shared<TovanVO>();
        companion->id = 1;
        companion->lv = 1;
        TovanProxy::Current()->tovanVOList.push_back(companion);
        facade->RegisterProxy(std::make_unique<TovanRecruitProxy>());
        auto sword = std::make_shared<ItemVO>();
        sword->itemId = 310001;
        // The worn sword and the old sword 310007 share subType 1, as in their table rows. Index 1
        // is kept for this one; Put numbers the bag from 2.
        sword->subType = 1;
        sword->index = 1;
        ItemProxy::Current()->role_equipmentList.push_back(sword);
    }
    // Items in the bag.
    static void Put(std::int32_t itemId, std::int32_t num) {
        // Models() must have run, as the proxy pointer is used unchecked. Put only changes the
        // list and sends no notification, so a test either says UPDATE_PARCEL_ITEM afterwards or
        // relies on the recruit watch.
        ItemProxy* items = ItemProxy::Current();
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        item->subType = itemId == 310007 ? 1 : 0;
        // The first item in an empty bag gets 0 + 2 = 2 and the next one 3, which keeps clear of
        // the worn sword's 1.
        item->index = static_cast<std::int32_t>(items->parcel_itemList.size()) + 2;
        items->parcel_itemList.push_back(std::move(item));
    }
};

// Only the open systems take slots, and they are filled down the first column before the second.
// The order is the group's own and not that in which the ids stand in `open`.
TEST_F(GrowthEntrysTest, EightOpenButtonsTakeTwoColumnsOfSixAndTheArrivalEndsWithItsFinishSteps) {
    open = {5215, 5216, 5217, 5218, 5202, 5272, 5259, 5224};
    BindGrowth();
    // Parked to the right until the first unfold.
    EXPECT_EQ(Slot("BtnRole").x, 300.0f);
    Say(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, false);
    EXPECT_TRUE(MainUIRightBottomEntryViewMediator::rightBottomSystemOpening());
    // The mask goes up within the toggle itself, before a frame is played. The matching false
    // arrives when the arrival has ended.
    EXPECT_EQ(Bools(N::MAIN_UI_MASK), std::vector<bool>{true});
    Settle(1.2);

    // Slot i, counted from 0, lies at x = -33 - 63 * (i / 6) and y = 67 - 66 * (i % 6) in whole
    // numbers. BtnSetting with i = 5 gets (-33, 67 - 330) = (-33, -263), and BtnHero with i = 7
    // gets (-96, 1).
    struct Place {
        const char* button;
        glm::vec2 at;
    } places[] = {{"BtnRole", {-33, 67}},    {"BtnWuxue", {-33, 1}},    {"BtnModel", {-33, -65}},
                  {"BtnForge", {-33, -131}}, {"BtnGuild", {-33, -197}}, {"BtnSetting", {-33, -263}},
                  {"BtnSoul", {-96, 67}},    {"BtnHero", {-96, 1}}};
    for (const Place& p : places) EXPECT_EQ(Slot(p.button), p.at) << p.button;
    EXPECT_EQ(ShownCount(), 8);
    EXPECT_FALSE(Shown("Group/BtnHeroRecruit"));

    EXPECT_EQ(Bools(N::MAIN_UI_MASK), (std::vector<bool>{true, false}));
    EXPECT_EQ(BodiesOf<int>(N::START_DO_NOVICE),
              std::vector<int>(std::begin(kArrivalNovices), std::end(kArrivalNovices)));
    EXPECT_FALSE(MainUIRightBottomEntryViewMediator::rightBottomSystemOpening());
    EXPECT_EQ(MainUIAddtionType::mainUIRightBottomToggleState, MainUIRightBottomToggleState::IN_GROWTH);

    // Folding away hides every button and lifts the mask.
    Say(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
    // Read without a Settle: folding takes effect within the notification and plays no way out.
    EXPECT_EQ(ShownCount(), 0);
    EXPECT_EQ(Bools(N::MAIN_UI_MASK).back(), false);
}

// Every growth button that can open, all of them shown: both columns stand whole on the screen,
// clear of its bottom edge, where a finger reaches each one.
TEST_F(GrowthEntrysTest, AllElevenButtonsStandWholeOnTheScreen) {
    open = {5215, 5216, 5217, 5218, 5202, 5272, 5259, 5224, 5225, 5309, 5313};
    BindGrowth();
    Say(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, false);
    Settle(1.6);
    ASSERT_EQ(ShownCount(), 11);
    const host::RectTransform* screen = nullptr;
    // Climbs from the view to the nearest root canvas, whose rectangle stands for the screen. A
    // nested canvas is passed over, since its rectangle may be smaller than the screen.
    for (host::GameObject* at = &Growth(); at && !screen; at = at->Parent()) {
        const auto* canvas = at->GetComponent<host::Canvas>();
        if (canvas && canvas->IsRootCanvas()) screen = at->GetComponent<host::RectTransform>();
    }
    ASSERT_NE(screen, nullptr);
    const host::Rect whole = screen->WorldRect();
    host::GameObject& group = *Growth().FindChild("Group");
    for (std::size_t i = 0; i < group.ChildCount(); ++i) {
        host::GameObject& button = group.GetChild(i);
        if (!button.ActiveSelf()) continue;
        const host::Rect rect = button.GetComponent<host::RectTransform>()->WorldRect();
        // Compared in world space, so that the buttons and the canvas share one frame whatever
        // their anchors are. The bounds are inclusive: a button that touches the edge still
        // passes.
        EXPECT_TRUE(rect.min.x >= whole.min.x && rect.min.y >= whole.min.y && rect.max().x <= whole.max().x &&
                    rect.max().y <= whole.max().y)
            << button.Name() << " spans (" << rect.min.x << ", " << rect.min.y << ") to (" << rect.max().x
            << ", " << rect.max().y << ") on a screen from (" << whole.min.x << ", " << whole.min.y
            << ") to (" << whole.max().x << ", " << whole.max().y << ")";
    }
}

// With `open` left empty there is no arrival whose end could lift the mask. Both mask messages
// must therefore come out of the one toggle, and no frame is played before they are checked. The
// group still counts as unfolded.
TEST_F(GrowthEntrysTest, AnUnfoldWithNoUnlockedButtonLiftsTheMaskAtOnce) {
    BindGrowth();
    Say(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, false);
    EXPECT_EQ(ShownCount(), 0);
    EXPECT_EQ(Bools(N::MAIN_UI_MASK), (std::vector<bool>{true, false}));
    EXPECT_FALSE(MainUIRightBottomEntryViewMediator::rightBottomSystemOpening());
    EXPECT_EQ(MainUIAddtionType::mainUIRightBottomToggleState, MainUIRightBottomToggleState::IN_GROWTH);
}

TEST_F(GrowthEntrysTest, TheArrivalOvershootsEveryButtonButTheFirstAndStaggersTheirStarts) {
    open = {5215, 5216};
    BindGrowth();
    Say(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, false);
    // Both start 150 units to the right of their slot.
    EXPECT_EQ(Slot("BtnRole"), glm::vec2(117, 67));
    EXPECT_EQ(Slot("BtnWuxue"), glm::vec2(117, 1));
    // The first starts at 0.05 s and reaches its slot at 0.25 s; the second, starting at 0.1 s,
    // is 10 units past its slot at 0.3 s.
    float leastSecond = 1000;
    // The minimum starts at 1000, above the starting x of 117, so it follows the button's leftmost
    // point: -33 - 10 = -43. The comparison is exact, so one of the sampled frames has to fall on
    // the turning point itself.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        leastSecond = std::min(leastSecond, Slot("BtnWuxue").x);
    }
    EXPECT_EQ(leastSecond, -43.0f);
    EXPECT_EQ(Slot("BtnRole"), glm::vec2(-33, 67));
    EXPECT_EQ(Slot("BtnWuxue"), glm::vec2(-33, 1));
}

TEST_F(GrowthEntrysTest, AClickDuringTheFlyInOrTheArrivalOpensNothing) {
    open = {5215, 5216};
    MainUIRightBottomEntrysView& view = BindGrowth();
    Unfold();
    Tap(Growth(), "Group/BtnRole");
    EXPECT_EQ(CountOf(N::ROLE_ATTRIBUTE_TAB_SHOW), 1);

    // The unlock pop-up folds the group and starts the fly of the new button.
    open.insert(5218);
    // Stands in for the unlock pop-up: the position where the new icon begins its fly, then the
    // opening flag, then the fold. All of it has to be in place before
    // MAINUI_SYSTEM_OPEN_ANIM_START, because the fly reads its start from here, as the x of 10
    // below shows.
    HudSystemOpenSeams::iconAnimInitPos = glm::vec3(10, 20, 0);
    MainUIRightBottomEntryViewMediator::setRightBottomSystemOpening(true);
    Say(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
    // Drops the click made above and the fold's toggle, so the zero counts below speak only of the
    // fly and the arrival after it.
    facade->heard.clear();
    Say(N::MAINUI_SYSTEM_OPEN_ANIM_START, std::int32_t{5218});
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_TRUE(Shown("Group/BtnForge"));
    EXPECT_NEAR(Growth().FindChild("Group/BtnForge")->GetTransform().Position().x, 10.0f, 1e-3f);
    // Tapped once at the start of the fly and once 0.5 s into it. Neither tap may open the forge
    // or send the toggle early.
    Tap(Growth(), "Group/BtnForge");
    Settle(0.5);
    Tap(Growth(), "Group/BtnForge");
    EXPECT_EQ(CountOf(N::EQUIPMAKEVIEW_OPEN), 0);
    EXPECT_EQ(CountOf(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK), 0);

    // The fly ends at (-25, 140) hidden, and asks for the unfold, which replays the arrival.
    Settle(0.6);
    // The fly is over after 0.5 + 0.6 = 1.1 s. Its single toggle has the body false, an unfold,
    // and the taps that follow hit buttons which are shown but still arriving.
    EXPECT_EQ(Bools(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK), std::vector<bool>{false});
    EXPECT_TRUE(Logged("隐藏按钮BtnForge"));
    EXPECT_EQ(ShownCount(), 3);
    Tap(Growth(), "Group/BtnRole");
    Tap(Growth(), "Group/BtnForge");
    EXPECT_EQ(CountOf(N::ROLE_ATTRIBUTE_TAB_SHOW), 0);
    EXPECT_EQ(CountOf(N::EQUIPMAKEVIEW_OPEN), 0);
    Settle(1.2);
    // The third slot, since only 5215, 5216 and 5218 are open. With BtnModel open as well, the
    // same button stands one lower at (-33, -131), as in the first test.
    EXPECT_EQ(Slot("BtnForge"), glm::vec2(-33, -65));
    Tap(Growth(), "Group/BtnForge");
    EXPECT_EQ(BodiesOf<int>(N::EQUIPMAKEVIEW_OPEN), std::vector<int>{0});
    EXPECT_TRUE(view.listSortAnim.size() == 3u);
}

TEST_F(GrowthEntrysTest, TheSkillsAndAppearanceButtonsFlyInWithoutUnfoldingAndOtherGroupsIdsChangeNothing) {
    // `flies` means the button is shown alone right after the start message, and `unfolds` that
    // the end of the fly sends the toggle. `novices` holds the steps expected when it does not
    // unfold.
    struct Case {
        std::int32_t id;
        bool flies;
        bool unfolds;
        std::vector<int> novices;
    } cases[] = {
        {5216, true, false, {8}}, {5217, true, false, {}},  {5202, true, true, {}},
        {5208, false, false, {}}, {9999, false, false, {}},
    };
    open = {5215, 5216, 5217, 5202};
    BindGrowth();
    for (const Case& c : cases) {
        facade->heard.clear();
        Say(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
        // Cleared a second time, after the fold, because the fold goes out under the same name as
        // the unfold counted below.
        facade->heard.clear();
        Say(N::MAINUI_SYSTEM_OPEN_ANIM_START, c.id);
        EXPECT_EQ(ShownCount(), c.flies ? 1 : 0) << c.id;
        Settle(1.1);
        EXPECT_EQ(CountOf(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK), c.unfolds ? 1 : 0) << c.id;
        // Checked only without an unfold. After 5202 the group unfolds again, so buttons are
        // showing and the arrival brings finish steps of its own.
        if (!c.unfolds) {
            EXPECT_EQ(ShownCount(), 0) << c.id;
            EXPECT_EQ(BodiesOf<int>(N::START_DO_NOVICE), c.novices) << c.id;
        }
        // Lets an arrival begun by this case end before the next one folds the group.
        Settle(1.2);
    }
}

TEST_F(GrowthEntrysTest, TheSummaryRedPointCountsEveryButtonButScriptureAndTemperamentAndSoulOnlyWhileOpen) {
    // `summary` is the body expected of EXPANDRED, which tells whether the whole group has
    // something to do. A null `redPoint` leaves the button's own dot unchecked.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* redPoint;
        bool summary;
    } cases[] = {
        // The skill button's share is checked over the real skill model (SkillRedPointTest).
        {"model", [this] { seams.Set(EntrysSeams::Instance().dressCanLevelUp, [] { return true; }); },
         "Group/BtnModel/RedPoint", true},
        // An old sword in the bag to refine the worn one with.
        {"forge", [] { Put(310007, 1); }, "Group/BtnForge/RedPoint", true},
        // An experience item for the companion.
        {"companion", [] { Put(106002, 1); }, "Group/BtnHero/RedPoint", true},
        {"role", [this] { seams.Set(EntrysSeams::Instance().advancedNextStageReady, [] { return true; }); },
         "Group/BtnRole/RedPoint", true},
        // The scripture's page.
        {"scripture", [] { Put(106401, 1); }, "Group/BtnHolyBook/RedPoint", false},
        {"soul closed", [this] { seams.Set(EntrysSeams::Instance().soulStoneRedPoint, [] { return true; }); },
         nullptr, false},
        {"soul open",
         [this] {
             seams.Set(EntrysSeams::Instance().soulStoneRedPoint, [] { return true; });
             open.insert(5259);
         },
         "Group/BtnSoul/RedPoint", true},
    };
    Models();
    BindGrowth();
    for (const Case& c : cases) {
        // Each case starts from default seams, an empty bag and no open system, so its own
        // arrangement is the only cause of a red point.
        EntrysSeams::ResetForTests();
        ItemProxy::Current()->parcel_itemList.clear();
        open.clear();
        c.arrange();
        facade->heard.clear();
        Say(N::UPDATE_PARCEL_ITEM);
        // Comparing the whole list also proves that one parcel update sends one summary and not
        // one for each button.
        EXPECT_EQ(Bools(N::EXPANDRED), std::vector<bool>{c.summary}) << c.name;
        if (c.redPoint) {
            EXPECT_TRUE(Shown(c.redPoint)) << c.name;
        }
    }
    EXPECT_FALSE(Shown("Group/BtnCharacter/RedPoint"));
    // The soul red point is left as it was while its system is closed.
    EntrysSeams::ResetForTests();
    // The dot was lit by the last case. With the seam reset and 5259 closed again, the refresh
    // passes over it and does not put it out.
    open.clear();
    Say(N::UPDATESOULSTONE_REDPOINT);
    EXPECT_TRUE(Shown("Group/BtnSoul/RedPoint"));
}

TEST_F(GrowthEntrysTest, TheGuildRedPointReadsTheMembersRightsAndRewardAndKeepsItsStateWithoutAValidGuild) {
    using Gang = EntrysSeams::GangState;
    // The reward value 0 stands for not yet taken and 1 for taken, so member(1) takes the reward
    // out of the question in the cases about rights.
    auto member = [](std::int32_t reward) { return Gang::Member{3, reward}; };
    // The two closing flags count only together with a right: 7 for the first, 6 for the second.
    // With rights {1, 2} both flags are set and the dot still stays off. A `shown` of none expects
    // the state that the case before left.
    struct Case {
        const char* name;
        std::optional<Gang> gang;
        std::optional<bool> shown;  // none: as it was
    } cases[] = {
        {"no guild model", std::nullopt, false},
        {"reward not taken", Gang{true, member(0), 1, std::vector<std::int32_t>{}, false, false}, true},
        {"nothing to do", Gang{true, member(1), 1, std::vector<std::int32_t>{1, 2}, true, true}, false},
        {"leave to approve", Gang{true, member(1), 1, std::vector<std::int32_t>{7}, true, false}, true},
        {"applications", Gang{true, member(1), 1, std::vector<std::int32_t>{6}, false, true}, true},
        {"invalid guild", Gang{true, member(0), 0, std::vector<std::int32_t>{}, false, false}, std::nullopt},
        {"no rights for the place", Gang{true, member(0), 1, std::nullopt, false, false}, std::nullopt},
        {"left the guild", Gang{false, member(0), 1, std::vector<std::int32_t>{}, false, false}, false},
    };
    BindGrowth();
    // The order of the cases matters. "applications" leaves the dot on, so the two cases after it
    // would fail if the refresh cleared it, and "left the guild" then has to turn it off.
    bool before = false;
    for (const Case& c : cases) {
        seams.Set(EntrysSeams::Instance().gangState, [gang = c.gang] { return gang; });
        Say(N::GANG_VIEW_REFRESH_RED_POINT_DATA);
        EXPECT_EQ(Shown("Group/BtnGuild/RedPoint"), c.shown.value_or(before)) << c.name;
        before = Shown("Group/BtnGuild/RedPoint");
    }
}

TEST_F(GrowthEntrysTest, ClicksOpenTheirScreensAndTheModelAndCompanionButtonsCheckTheirGuardsFirst) {
    open = {5215, 5216, 5217, 5272, 5259, 5224, 5225};
    BindGrowth();
    Unfold();
    Tap(Growth(), "Group/BtnSetting");
    EXPECT_EQ(BodiesOf<int>(N::SETTINGUI_OPEN), std::vector<int>{0});
    Tap(Growth(), "Group/BtnSoul");
    Tap(Growth(), "Group/BtnHeroRecruit");
    // The recruit button opens the companion screen at tab 4. The body is a vector of std::any
    // whose second element is present but empty, and the size is asserted before it is indexed.
    const auto tabs = BodiesOf<std::vector<std::any>>(N::OPEN_TOVAN_SOMEONE_TAB);
    ASSERT_EQ(tabs.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(tabs[0][0]), 4);
    EXPECT_FALSE(tabs[0][1].has_value());
    EXPECT_EQ(CountOf(N::OPEN_SOULSTONE_SOMEONE_TAB), 1);

    // The quest model holds a disguise.
    facade->RegisterProxy(std::make_unique<NewTaskProxy>());
    hud_test::QuestDisguise disguise(*NewTaskProxy::Current());
    // Both hindrances are up for the next two taps, and together they bring one tip. After Lift()
    // this flag is still set and the model button opens, so the battle does not hold that button
    // back.
    MainDungeonProxy::isWitnessABattle = true;
    Tap(Growth(), "Group/BtnModel");
    Tap(Growth(), "Group/BtnHero");
    EXPECT_EQ(CountOf(N::DRESS_VIEW_OPEN), 0);
    EXPECT_EQ(CountOf(N::OPEN_TOVAN_SOMEONE_TAB), 1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"伪装状态不能执行此操作"});
    disguise.Lift();
    Tap(Growth(), "Group/BtnModel");
    // Opening the appearance screen also switches auto battle off.
    EXPECT_EQ(Bools(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE), std::vector<bool>{false});
    EXPECT_EQ(BodiesOf<int>(N::DRESS_VIEW_OPEN), std::vector<int>{1});
}

TEST_F(GrowthEntrysTest, OnlyTheFirstLiveViewIsBoundAndTheRecruitWatchRefreshesOnEachChange) {
    Models();
    MainUIRightBottomEntrysView& first = BindGrowth();
    // Announces the same view once more. The mediator has to keep its view and must not start a
    // second watch, which would double the refresh counted below.
    Say(N::MAIN_UI_SHOW_RIGHT_BOTTOM_ENTRY, host::Handle<MainUIRightBottomEntrysView>(&first));
    EXPECT_EQ(growth->View(), &first);
    Frames(3);
    facade->heard.clear();
    // Ten super tokens: a recruitment can be paid.
    Put(106302, 10);
    Frames(3);
    // One watch routine: one refresh for the change, none for the frames after it.
    EXPECT_EQ(Bools(N::EXPANDRED), std::vector<bool>{true});
    EXPECT_TRUE(Shown("Group/BtnHeroRecruit/RedPoint"));
}

TEST_F(GrowthEntrysTest, TheGuildRefreshAsksForTheApplicationsOfTheRolesGuild) {
    std::vector<std::int64_t> asked;
    // Replaces the seam with a recorder, so the id is checked without a guild model or a server.
    seams.Set(EntrysSeams::Instance().guildApplyList, [&](std::int64_t guild) { asked.push_back(guild); });
    facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().guildId = 42;
    // No view is needed.
    Say(N::GANG_VIEW_REFRESH_INFO);
    EXPECT_EQ(asked, std::vector<std::int64_t>{42});
}

}  // namespace

/*
 * Drives the bottle, level-reward and guild-war buttons beside the skill area with notifications
 * and pointer clicks, then reads the widgets, the tips and the notifications sent out. The first
 * fixture owns a SkillAreaSideButtons and hands it rows directly, while the second registers the
 * skill area's mediator and speaks through the facade. Both build the facade and the feature
 * predicate before the HUD. A bottle is shown only after the drug slots have been answered, and
 * its count comes from the bag in ItemProxy. Game time moves by Frame(), thirty to the second, so
 * the cool-down checks need no real waiting.
 */
#include <gtest/gtest.h>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/UserItemVo.h"
#include "features/items/medicine/MedicamentProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Notification.h"
#include "host/widgets/RectTransform.h"
#include "hud/HudWidgetFixture.h"
#include "hud/skill/MainUISkillAreaView.h"
#include "hud/skill/MainUISkillAreaViewMediator.h"
#include "hud/skill/SkillAreaSideButtons.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/cd/GameCDMgr.h"

namespace {

using N = NotificationConstant;
using hud_test::HudWidgetTest;

// The unlock model's level rewards, the first of them at level 10.
constexpr const char* kRewards =
    R"(<R id="1" name="一级奖" needLv="10" shortDes="十级开启|详情" icon="icon_1" textImage="txt_1" award=""/>)"
    R"(<R id="2" name="二级奖" needLv="20" shortDes="二十级开启|详情" icon="icon_2" textImage="txt_2" award=""/>)";

// Two distinct ids let a test tell which drug slot won and whether a fresh bottle took over from
// one that ran out.
constexpr std::int32_t kBottleA = 300101;
constexpr std::int32_t kBottleB = 300102;

// The side buttons on the HUD template's skill area, fed as the skill-area mediator feeds them.
class SkillAreaSideButtonsTest : public HudWidgetTest {
protected:
    // The proxies must be registered before the pointers to them are fetched. The names in the
    // last list include the outgoing ones that CountOf, BodiesOf and Heard read back.
    void SetUp() override {
        HudWidgetTest::SetUp();
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<MedicamentProxy>());
                f.RegisterProxy(std::make_unique<SystemOpenProxy>());
            },
            {},
            {N::SEND_USER_ITEM, N::USE_HP_BOTTLE_TIP, N::MEDICAMENT_OPEN,
             N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST, N::SYSTEM_OPEN_UI_OPEN, N::GANG_WARS_INVITATION_UI});
        items = facade->RetrieveProxy<ItemProxy>();
        unlocks = facade->RetrieveProxy<SystemOpenProxy>();
        // The predicate looks into the set on each call, so a test opens or closes a feature
        // midway just by changing `open`.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [this](int id) { return open.count(id) != 0; });
        hud = &BuildHud();
        area = hud->FindChild("RightBottom");
        // Left unbound on purpose: bind() draws from the role, the scene and the tables at once,
        // so each test prepares those first and then binds.
        buttons = std::make_unique<SkillAreaSideButtons>();
    }
    // The buttons go while the HUD they are bound to still exists. Left to the fixture's
    // destructor, they would outlive the base TearDown.
    void TearDown() override {
        buttons.reset();
        HudWidgetTest::TearDown();
    }

    // Writes straight into the proxy's list, so the buttons learn of it only from a later Slots().
    // Cells are numbered from 1 in order of insertion: the first item gets index 1, the second 2,
    // and after a clear the count starts again at 1.
    void Put(std::int32_t itemId, std::int32_t num) {
        ItemVO item;
        item.itemId = itemId;
        item.num = num;
        item.index = static_cast<std::int32_t>(items->parcel_itemList.size()) + 1;
        items->parcel_itemList.push_back(std::make_shared<ItemVO>(item));
    }
    // Goes directly to the buttons instead of through the facade. Route() must also claim the
    // notification: a name the buttons do not handle fails the test and is printed.
    void Route(const std::string& name, std::any body = {}) {
        host::Notification n(name, std::move(body));
        EXPECT_TRUE(buttons->Route(n)) << name;
    }
    // The bag holds that many of bottle A, the buttons are bound and its one drug slot answered.
    void BoundWithBottleA(std::int32_t count) {
        // The bag is filled before the slots are answered, because the answer is checked against
        // the bag at that moment.
        Put(kBottleA, count);
        buttons->bind(*area);
        Slots({{kBottleA, count}});
    }
    // The drug slots' answer to the buttons' ask.
    void Slots(std::vector<IdNumberVo> slots) {
        // The body has to be exactly a std::vector<IdNumberVo>, since std::any gives its content
        // back only under the type it was stored as.
        Route(N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST, std::move(slots));
    }
    void Tap() {
        host::PointerEventData event;
        PointerClickListener::Get(*area->FindChild("Root/BtnHPAdd")).OnPointerClick(event);
    }
    // Thirty frames make a second. The added half rounds to the nearest frame, so a product such
    // as 9.3 * 30 that lands just under 279 is not cut to 278.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Frame();
    }
    bool Cooling() const { return GameCDMgr::getInstance().checkGameCD(GameCDMgr::HPBottleCD); }

    ItemProxy* items = nullptr;
    SystemOpenProxy* unlocks = nullptr;
    host::GameObject* hud = nullptr;
    host::GameObject* area = nullptr;
    std::unique_ptr<SkillAreaSideButtons> buttons;
    // Only the medicine feature is open at the start; a test of the level reward has to insert
    // that system itself.
    std::set<int> open{SkillAreaSideButtons::kMedicineSystem};
};

TEST_F(SkillAreaSideButtonsTest, TheFirstSlotWithBottlesInTheBagIsShownAndNoneGivesTheEmptyLook) {
    MakeHero(500, 1000);
    Put(kBottleB, 3);
    buttons->bind(*area);
    // Bottle A stands in the first slot but is not in the bag, so it is passed over for B. The
    // label then reads 3, the number in the bag, and not the 1 that the slot carries.
    Slots({{kBottleA, 5}, {kBottleB, 1}});
    EXPECT_EQ(buttons->currentHPID, kBottleB);
    EXPECT_EQ(facade->RetrieveProxy<RoleInfoProxy>()->CurrentUseHpItemID, kBottleB);
    EXPECT_EQ(TextAt(*area, "Root/BtnHPAdd/Text"), "3");
    EXPECT_TRUE(Active(*area, "Root/BtnHPAdd/Image"));
    EXPECT_FALSE(Active(*area, "Root/BtnHPAdd/Default"));
    EXPECT_EQ(ImageAt(*area, "Root/BtnHPAdd/Image")->sprite.name, std::to_string(kBottleB));

    items->parcel_itemList.clear();
    Slots({});
    EXPECT_EQ(buttons->currentHPID, 0);
    EXPECT_TRUE(Active(*area, "Root/BtnHPAdd/Default"));
    EXPECT_TRUE(Active(*area, "Root/BtnHPAdd/Lock"));
    EXPECT_FALSE(Active(*area, "Root/BtnHPAdd/Text"));
    // With no bottle to use, the same tap opens the medicine window instead of sending an item
    // use.
    Tap();
    EXPECT_EQ(CountOf(N::MEDICAMENT_OPEN), 1);
    // A bag change asks for the slots again.
    Route(N::UPDATE_PARCEL_ITEM);
    // The count covers the whole test, so a total of one also shows that neither bind() nor the
    // slot answers ask by themselves.
    EXPECT_EQ(CountOf(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST), 1);
}

TEST_F(SkillAreaSideButtonsTest, ATapUsesOneBottleAndTheCooldownRefusesTapsForFifteenSeconds) {
    MakeHero(500, 1000);
    BoundWithBottleA(4);
    Tap();
    const auto uses = BodiesOf<UserItemVo>(N::SEND_USER_ITEM);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].itemID, kBottleA);
    EXPECT_EQ(uses[0].userCount, 1);
    // Put() gave this bottle cell 1, yet the request carries -1: the buttons name the item and the
    // amount but no bag cell.
    EXPECT_EQ(uses[0].index, -1);
    ASSERT_TRUE(Cooling());
    EXPECT_FLOAT_EQ(GameCDMgr::getInstance().getGameCD(GameCDMgr::HPBottleCD)->cd, 15.0f);
    // The bag change attaches the mask to the running cool-down.
    Slots({{kBottleA, 3}});
    // 5.5 of 15 seconds have passed, which leaves 9.5. The mask stands at 9.5 / 15, about 0.63,
    // and the label shows whole seconds rounded down, so 9. The tolerance of 0.02 is worth 0.3
    // seconds, or nine frames.
    Seconds(5.5);
    EXPECT_NEAR(ImageAt(*area, "Root/BtnHPAdd/CD")->fillAmount, 9.5f / 15.0f, 0.02f);
    EXPECT_EQ(TextAt(*area, "Root/BtnHPAdd/TxtCD"), "9");
    Tap();
    EXPECT_EQ(Tips().back(), "药品还在cd中");
    Route(N::USE_HP_BOTTLE);
    EXPECT_EQ(CountOf(N::SEND_USER_ITEM), 1);
    // 5.5 + 9.3 = 14.8 seconds is still inside the cool-down, and the next half second brings it
    // to 15.3, just past the end. The two checks together pin the length from both sides.
    Seconds(9.3);
    EXPECT_TRUE(Cooling());
    Seconds(0.5);
    EXPECT_FALSE(Cooling());
    EXPECT_FLOAT_EQ(ImageAt(*area, "Root/BtnHPAdd/CD")->fillAmount, 0.0f);
    // At the end the label is emptied; it does not stay at "0".
    EXPECT_EQ(TextAt(*area, "Root/BtnHPAdd/TxtCD"), "");
    Tap();
    EXPECT_EQ(CountOf(N::SEND_USER_ITEM), 2);
}

TEST_F(SkillAreaSideButtonsTest, RunningOutDuringTheCooldownEndsItSoANewBottleWorksAtOnce) {
    MakeHero(500, 1000);
    BoundWithBottleA(1);
    Tap();
    ASSERT_TRUE(Cooling());
    // The recorded item use takes nothing out of the bag, so the test empties it by hand. The slot
    // still lists one A, but the empty bag decides, and that ends the cool-down.
    items->parcel_itemList.clear();
    Slots({{kBottleA, 1}});
    EXPECT_FALSE(Cooling());
    Put(kBottleB, 2);
    Slots({{kBottleB, 2}});
    // No time has passed since the first tap, so this use can only go out because the cool-down
    // was ended early.
    Tap();
    EXPECT_EQ(CountOf(N::SEND_USER_ITEM), 2);
}

TEST_F(SkillAreaSideButtonsTest, TapRefusalsFollowTheFeatureTheHeroAndItsHealth) {
    CharacterVo& hero = MakeHero(1000, 1000);
    BoundWithBottleA(2);
    struct Case {
        bool featureOpen;
        int hp;
        const char* tip;
    };
    // Each row breaks one condition. The first has a wounded hero at 500 of 1000, so the closed
    // feature alone explains its tip; the other two open the feature again and differ only in
    // health, full and zero.
    for (const Case& c : {Case{false, 500, "药剂功能未开启"}, Case{true, 1000, "血量已满"},
                          Case{true, 0, "死亡状态无法使用药剂"}}) {
        open.clear();
        if (c.featureOpen) open.insert(SkillAreaSideButtons::kMedicineSystem);
        hero.batHp = c.hp;
        Tap();
        ASSERT_FALSE(Tips().empty());
        EXPECT_EQ(Tips().back(), c.tip) << c.hp;
    }
    EXPECT_EQ(CountOf(N::SEND_USER_ITEM), 0);
    // A refused tap must not start the cool-down, otherwise the following rows would meet that
    // refusal in place of their own.
    EXPECT_FALSE(Cooling());
}

TEST_F(SkillAreaSideButtonsTest, AutomaticUseFiresBelowTheRecoverShareOnly) {
    // The medicine model's share with nothing stored: system parameter 330, half.
    WriteTables({{"SystemParam", R"(<R id="330" param="0.5"/>)"}});
    CharacterVo& hero = MakeHero(500, 1000);
    BoundWithBottleA(2);
    // 500 of 1000 is exactly the share of 0.5 and does not count as below it; 499 does. Unlike a
    // refused tap, a refused automatic use gives no tip, so a hero in good health is not flooded
    // with messages.
    Route(N::USE_HP_BOTTLE);
    EXPECT_EQ(CountOf(N::SEND_USER_ITEM), 0);
    EXPECT_TRUE(Tips().empty());
    hero.batHp = 499;
    Route(N::USE_HP_BOTTLE);
    EXPECT_EQ(CountOf(N::SEND_USER_ITEM), 1);
}

TEST_F(SkillAreaSideButtonsTest, TheLastBottleHintComesBeforeTheUseAndTheNextTapHidesIt) {
    MakeHero(100, 1000);
    BoundWithBottleA(1);
    Tap();
    // Counting would show that both were sent but not in which order, so the positions are
    // compared. Both iterators must come from this one copy of the list.
    const std::vector<std::string> heard = Heard();
    const auto tip = std::find(heard.begin(), heard.end(), std::string(N::USE_HP_BOTTLE_TIP));
    const auto use = std::find(heard.begin(), heard.end(), std::string(N::SEND_USER_ITEM));
    ASSERT_NE(tip, heard.end());
    ASSERT_NE(use, heard.end());
    EXPECT_LT(tip, use);
    Route(N::USE_HP_BOTTLE_TIP);
    EXPECT_TRUE(Active(*area, "Root/BtnHPAdd/HPBottleTip"));
    // The first tap started the cool-down and no frame has run since, so this tap cannot use a
    // bottle; it hides the hint all the same.
    Tap();
    EXPECT_FALSE(Active(*area, "Root/BtnHPAdd/HPBottleTip"));
}

TEST_F(SkillAreaSideButtonsTest, LevelRewardShowsClaimableOrNextAndHidesInDungeonsAndForThePreliminary) {
    // The unlock model's first reward (level 10) is claimable at level 10 and only shown below it.
    WriteTables({{"SystemNotice", kRewards}});
    open.insert(SkillAreaSideButtons::kLevelRewardSystem);
    RoleInfoProxy* role = facade->RetrieveProxy<RoleInfoProxy>();
    // Level 10 meets needLv="10" exactly, which is already enough to claim. At 9 the button shows
    // the row's shortDes up to the bar: "十级开启|详情" becomes "十级开启".
    role->roleBaseInfo().level = 10;
    unlocks->lvRewardState = LvRewardState::UN_TAKE;
    buttons->bind(*area);
    EXPECT_TRUE(Active(*area, "Root/BtnSystemOpen"));
    EXPECT_EQ(TextAt(*area, "Root/BtnSystemOpen/Text1"), "领取奖励");
    EXPECT_TRUE(Active(*area, "Root/BtnSystemOpen/Effect"));
    role->roleBaseInfo().level = 9;
    // A changed level, scene or reward state does not redraw the button by itself here, so
    // showSystemOpen() is called after each change.
    buttons->showSystemOpen(false);
    EXPECT_EQ(TextAt(*area, "Root/BtnSystemOpen/Text1"), "十级开启");
    EXPECT_FALSE(Active(*area, "Root/BtnSystemOpen/Effect"));
    SceneController::isInDungeon = true;
    buttons->showSystemOpen(false);
    EXPECT_FALSE(Active(*area, "Root/BtnSystemOpen"));
    // Each reason for hiding is undone before the next is set, so that every check rests on one
    // reason alone. The scene and dungeon values are static and shared beyond this fixture.
    SceneController::isInDungeon = false;
    ScenePo scene;
    scene.hiddenButtonList = "4";
    SceneController::curScenePo = scene;
    buttons->showSystemOpen(false);
    EXPECT_FALSE(Active(*area, "Root/BtnSystemOpen"));
    SceneController::curScenePo.reset();
    unlocks->lvRewardState = LvRewardState::ALL_TAKE;
    buttons->showSystemOpen(false);
    EXPECT_FALSE(Active(*area, "Root/BtnSystemOpen"));
    buttons->isOpenGangWarsPreliminary = true;
    // The reward is made available again, which leaves the preliminary flag as the only thing that
    // can hide the button.
    unlocks->lvRewardState = LvRewardState::UN_TAKE;
    buttons->showSystemOpen(false);
    EXPECT_FALSE(Active(*area, "Root/BtnSystemOpen"));
}

TEST_F(SkillAreaSideButtonsTest, GuildWarButtonFollowsTheGuildTheLevelAndTheExcludedScenes) {
    // The preliminary's activity row opens it at level 30.
    WriteTables({{"SystemParam", R"(<R id="205" param="0|0|0|0|0|0|0|1007|1008"/>)"},
                 {"GameSystem", R"(<R id="5128" openLv="30"/>)"}});
    RoleInfoProxy* role = facade->RetrieveProxy<RoleInfoProxy>();
    // Level 40 is above the required 30 and scene 1001 is not an excluded one, so the missing
    // guild is the only ground for the first refusal.
    role->roleBaseInfo().level = 40;
    ScenePo scene;
    scene.id = 1001;
    SceneController::curScenePo = scene;
    buttons->bind(*area);
    Route(N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE, true);
    EXPECT_FALSE(buttons->isOpenGangWarsPreliminary);
    EXPECT_FALSE(Active(*area, "Root/GangWars"));
    role->roleBaseInfo().guildId = 9;
    Route(N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE, true);
    EXPECT_TRUE(buttons->isOpenGangWarsPreliminary);
    EXPECT_TRUE(Active(*area, "Root/GangWars"));
    // A panel takes the button's place and gives it back.
    Route(N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON, true);
    EXPECT_FALSE(Active(*area, "Root/GangWars"));
    Route(N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON, false);
    EXPECT_TRUE(Active(*area, "Root/GangWars"));
    // The scenes of parts 7 and 8 keep the button as it is.
    scene.id = 1008;
    SceneController::curScenePo = scene;
    Route(N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE, false);
    EXPECT_TRUE(buttons->isOpenGangWarsPreliminary);
    scene.id = 1001;
    SceneController::curScenePo = scene;
    host::PointerEventData event;
    // The click sends the invitation and also uses up the opening: the flag is cleared and the
    // button disappears without a closing message.
    PointerClickListener::Get(*area->FindChild("Root/GangWars")).OnPointerClick(event);
    EXPECT_EQ(CountOf(N::GANG_WARS_INVITATION_UI), 1);
    EXPECT_FALSE(buttons->isOpenGangWarsPreliminary);
    EXPECT_FALSE(Active(*area, "Root/GangWars"));
}

// The skill area stays on the HUD after the mediator that owns its side buttons is gone: a tap on
// any of the three then reaches nobody.
TEST_F(SkillAreaSideButtonsTest, TheButtonsOfASkillAreaWhoseOwnerIsGoneCallNobody) {
    // With low health, three bottles and no cool-down, a tap on a live bottle button would send an
    // item use, so silence later means that nobody was called.
    MakeHero(100, 1000);
    BoundWithBottleA(3);
    for (const char* path : {"Root/GangWars", "Root/BtnSystemOpen", "Root/BtnHPAdd"})
        area->FindChild(path)->SetActive(true);
    // Taken after binding and the slot answer, so that only what the clicks cause can change the
    // number.
    const std::size_t before = Heard().size();
    // The click listeners live on the HUD objects and remain, so the destructor has to take back
    // the handlers that point to the buttons.
    buttons.reset();
    host::PointerEventData event;
    for (const char* path : {"Root/GangWars", "Root/BtnSystemOpen", "Root/BtnHPAdd"})
        PointerClickListener::Get(*area->FindChild(path)).OnPointerClick(event);
    EXPECT_EQ(Heard().size(), before);
    EXPECT_EQ(CountOf(N::GANG_WARS_INVITATION_UI), 0);
}

TEST_F(SkillAreaSideButtonsTest, TheMedicineUnlockPlacesTheBottleButton) {
    // The unlock model's table: 5282 is "RightBottom/Root/BtnHPAdd".
    buttons->bind(*area);
    area->FindChild("Root/BtnHPAdd")->SetActive(false);
    // The id is written as std::int32_t to fix the type inside the std::any. 5220 is accepted as a
    // notification but leaves the bottle button hidden.
    Route(N::MAINUI_SYSTEM_OPEN_SET_POS, std::int32_t{5220});
    EXPECT_FALSE(Active(*area, "Root/BtnHPAdd"));
    Route(N::MAINUI_SYSTEM_OPEN_ANIM_START, std::int32_t{5282});
    EXPECT_TRUE(Active(*area, "Root/BtnHPAdd"));
    EXPECT_EQ(area->FindChild("Root/BtnHPAdd")->GetComponent<host::RectTransform>()->AnchoredPosition(),
              glm::vec2(423, -6.5f));
}

}  // namespace

namespace {

// The skill area's own mediator hands its view to the side buttons and routes their rows.
class SkillAreaSideRoutingTest : public hud_test::HudWidgetTest {
protected:
    // No SkillAreaSideButtons is made here: the registered mediator owns it, so these tests cover
    // the hand-over and the routing that the fixture above skips.
    void SetUp() override {
        HudWidgetTest::SetUp();
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<MedicamentProxy>());
                f.RegisterProxy(std::make_unique<SystemOpenProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<MainUISkillAreaViewMediator>());
            },
            {N::SEND_USER_ITEM, N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST});
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [](int id) { return id == SkillAreaSideButtons::kMedicineSystem; });
    }
};

TEST_F(SkillAreaSideRoutingTest, TheHandedOverAreaShowsTheBottleAndTheHeroCheckUsesIt) {
    WriteTables({{"SystemParam", R"(<R id="330" param="0.5"/>)"}});
    MakeHero(100, 1000);
    ItemVO bottle;
    bottle.itemId = kBottleA;
    bottle.num = 2;
    facade->RetrieveProxy<ItemProxy>()->parcel_itemList.push_back(std::make_shared<ItemVO>(bottle));
    host::GameObject& hud = BuildHud();
    Frame();
    auto* area = hud.FindChild("RightBottom")->GetComponent<MainUISkillAreaView>();
    ASSERT_NE(area, nullptr);
    Say(N::MAIN_UI_SHOW_SKILL_AREA, host::Handle<MainUISkillAreaView>(area));
    // The hand-over itself leads to the ask for the slots; the test then plays the medicine side
    // and answers it.
    EXPECT_EQ(CountOf(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST), 1);
    Say(N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST, std::vector<IdNumberVo>{{kBottleA, 2}});
    EXPECT_EQ(TextAt(area->GetGameObject(), "Root/BtnHPAdd/Text"), "2");
    // 100 of 1000 is 0.1, well below the share of 0.5, so the automatic use goes out.
    Say(N::USE_HP_BOTTLE);
    EXPECT_EQ(CountOf(N::SEND_USER_ITEM), 1);
}

TEST_F(SkillAreaSideRoutingTest, TheUnlocksUpdateRedrawsTheLevelRewardButton) {
    // Replaces the predicate from SetUp, which knows only the medicine feature; without the
    // level-reward system the button would have no cause to appear.
    seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](int id) {
        return id == SkillAreaSideButtons::kMedicineSystem || id == SkillAreaSideButtons::kLevelRewardSystem;
    });
    WriteTables({{"SystemNotice", kRewards}});
    SystemOpenProxy* unlocks = facade->RetrieveProxy<SystemOpenProxy>();
    unlocks->lvRewardState = LvRewardState::ALL_TAKE;
    host::GameObject& hud = BuildHud();
    Frame();
    auto* area = hud.FindChild("RightBottom")->GetComponent<MainUISkillAreaView>();
    ASSERT_NE(area, nullptr);
    Say(N::MAIN_UI_SHOW_SKILL_AREA, host::Handle<MainUISkillAreaView>(area));
    host::GameObject& root = area->GetGameObject();
    EXPECT_FALSE(Active(root, "Root/BtnSystemOpen"));

    // The unlock model's word that the rewards changed: the first one is shown, not yet claimable.
    unlocks->lvRewardState = LvRewardState::UN_TAKE;
    Say(N::LV_REWARD_UPDATE);
    EXPECT_TRUE(Active(root, "Root/BtnSystemOpen"));
    EXPECT_EQ(TextAt(root, "Root/BtnSystemOpen/Text1"), "十级开启");
    unlocks->lvRewardState = LvRewardState::ALL_TAKE;
    // A second notification leads to the same redraw, this time in the hiding direction.
    Say("SYSTEM_OPEN_MAIN_UI_UPDATE");
    EXPECT_FALSE(Active(root, "Root/BtnSystemOpen"));
}

}  // namespace

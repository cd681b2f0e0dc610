// The skill area's mediator: slot states, cool-downs, the control-buff lock, casts through the
// hero's battle controller, the mini tip, the corner's roll-back and the companion button.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SkillAreaFixture.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/entity/IEntityChar.h"
#include "combat/message/BattleProxy.h"
#include "combat/skill/SkillItem.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/MainUIAddtionType.h"
#include "core/records/NewSkillPo.h"
#include "core/records/SystemParamPo.h"
#include "features/companions/model/HeroSkillPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/HeldQuests.h"
#include "hud/skill/SkillMiniTipsView.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/widget/CircleImage.h"
#include "world/scene/SceneController.h"

namespace {

// Drives the skill area as a player and the rest of the HUD would: touches go in through the
// buttons' controllers, state changes through facade notifications. Results are read from the
// widgets, from the notices counted by Heard() and from the cool-downs in GameCDMgr. Buttons are
// numbered by behaviour; 1 to 3 carry skills 10101 to 10103, and the fourth slot opens at level
// 40. Role data, current scene and battle flag are shared state, so a test arranges them first and
// then sends the notification that makes the mediator look again. Bind() hands over the view and
// comes before the gestures.
class SkillAreaTest : public SkillAreaFixture {
protected:
    // A null part counts as hidden, so an expectation of "not shown" also holds for a part that
    // does not exist, while "shown" needs it to exist and be active.
    static bool Shown(const host::GameObject* object) { return object && object->ActiveSelf(); }
    template <class T>
    static bool Shown(const host::Handle<T>& part) {
        return part && part->GetGameObject().ActiveSelf();
    }
    // Looks the controller up afresh on each call and dereferences it unchecked, so the hero must
    // be registered under kHeroId when this is called.
    BatController& HeroCtrl() { return *ActBatSysUtils::GetEntityById(kHeroId, false)->BatCtrl(); }
    // The skill whose indicator the hero's controller is dragging, 0 for none.
    std::int32_t Dragged() {
        const SkillItem* skill = HeroCtrl()._curDragingSkill;
        return skill ? skill->key.attackId : 0;
    }
};

// The cases run in order on one bound area, so each row sets level, system state and scene anew;
// nothing may be left over from the row before.
TEST_F(SkillAreaTest, EachButtonDrawsTheStateOfItsSlot) {
    struct Case {
        const char* what;
        int level;
        bool systemOpen;
        bool novice;
        int behaviour;
        bool lock, lvBG, icon, touch;
        const char* levelText;  // nullptr: hidden
    };
    // At level 30 the fourth slot shows the level it waits for, 40. At level 50 that text goes,
    // but the slot stays locked because it holds no skill. A closed skill system also locks slot
    // 1, yet without the level background.
    const Case cases[] = {
        {"ready", 30, true, false, 1, false, false, true, true, nullptr},
        {"free-cast ready", 30, true, false, 3, false, false, true, true, nullptr},
        {"slot above the level", 30, true, false, 4, true, true, false, false, "40级"},
        {"slot reached, no skill", 50, true, false, 4, true, true, false, false, nullptr},
        {"level below the third slot", 5, true, false, 3, true, true, false, false, "10级"},
        {"novice dungeon: no level text", 30, true, true, 4, true, true, false, false, nullptr},
        {"skill system closed", 30, false, false, 1, true, false, false, false, nullptr},
    };
    // The novice dungeon is scene 77, where the hero shows level 30.
    facade->RegisterProxy(std::make_unique<MainDungeonProxy>());
    // These rows have to be in place before the novice case runs: the scene id 77 set there is
    // matched against row 373.
    std::vector<SystemParamPo> params(2);
    params[0].id = 365;
    params[0].param = "30|1000";
    params[1].id = 373;
    params[1].param = "77";
    StaticDataManager::Instance().UseRowsForTests(std::move(params));
    for (const Case& c : cases) {
        RoleInfoProxy::Current()->roleBaseInfo().level = c.level;
        // The case is captured by copy, since the seam may keep the function after this loop and
        // its array are gone.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [c](std::int32_t) { return c.systemOpen; });
        // Cleared first, so that the scene of the novice row does not reach the closed-system row
        // after it.
        SceneController::curScenePo.reset();
        if (c.novice) SceneController::curScenePo.emplace().id = 77;
        // The first row binds with its state already set; the later rows depend on the
        // EVENT_UPDATE_SKILLSEAT redraw alone.
        if (!Mediator().view()) Bind();
        facade->SendNotification("EVENT_UPDATE_SKILLSEAT");
        MainUISkillView& button = Button(c.behaviour);
        EXPECT_EQ(Shown(button.tranLock.Get()), c.lock) << c.what;
        EXPECT_EQ(Shown(button.tranLvBG.Get()), c.lvBG) << c.what;
        EXPECT_EQ(Shown(button.image), c.icon) << c.what;
        EXPECT_EQ(button.skillTouch->IsEnabled(), c.touch) << c.what;
        EXPECT_EQ(button.button->interactable, c.touch) << c.what;
        EXPECT_EQ(Shown(button.txtOpenLv), c.levelText != nullptr) << c.what;
        // The text matters just while the label is visible; a hidden label may keep what an
        // earlier row wrote.
        if (c.levelText) {
            EXPECT_EQ(button.txtOpenLv->text, c.levelText) << c.what;
        }
    }
    EXPECT_EQ(Button(1).image->segments(), MainUISkillView::kIconSegments);
}

// Sends the two notices that would otherwise draw a cool-down and the slots. Without a view the
// mediator must take both quietly, and must not ask for the corner's roll-back either.
TEST_F(SkillAreaTest, NothingIsDrawnBeforeTheViewIsHandedOver) {
    facade->SendNotification("MAINUI_UPDATE_SKILL_CD", MainUISkillAreaViewMediator::SkillCD(1, 10101));
    facade->SendNotification("EVENT_UPDATE_SKILLSEAT");
    EXPECT_EQ(Mediator().view(), nullptr);
    EXPECT_FALSE(Shown(Button(1).image) && Button(1).button->interactable && Button(1).thisCD);
    EXPECT_EQ(Heard("MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK"), 0);
}

TEST_F(SkillAreaTest, ACastStartsTheCoolDownThatCountsThreeTwoOne) {
    Bind();
    Cast(1);
    EXPECT_EQ(Heard("MAINUI_SKILL_SEND"), 1);
    EXPECT_EQ(Heard("INTERRUPT_TASK_AUTO_EXECUTION"), 1);
    EXPECT_EQ(Heard("ROLE_CONTROL_STOP_AUTO_ATTACK"), 1);
    EXPECT_EQ(Heard("ROLE_CONTROL_PAUSE_AUTO_ATTACK"), 1);
    auto cd = GameCDMgr::getInstance().getGameCD(10101);
    ASSERT_TRUE(cd);
    EXPECT_FLOAT_EQ(cd->cd, 3);
    MainUISkillView& button = Button(1);
    // Compares pointers: the button holds the very object that GameCDMgr hands out, not a copy of
    // its numbers.
    EXPECT_EQ(button.thisCD, cd);
    EXPECT_FALSE(button.skillTouch->IsEnabled());

    std::vector<std::string> seconds;
    // The limit of 120 frames turns a cool-down that never ends into a failed comparison instead
    // of a hang. The condition is tested before the frame, so the frame in which the cool-down
    // disappears still runs the body and records the empty text.
    for (int i = 0; i < 120 && GameCDMgr::getInstance().getGameCD(10101); ++i) {
        Frame();
        const std::string now = Shown(button.txtSkillCD) ? button.txtSkillCD->text : "";
        // Records a text when it differs from the last one, and skips empty texts until the first
        // number. Frames reading 3, 3, 2, 1, 1 and then hidden give "3", "2", "1", "".
        if (seconds.empty() ? !now.empty() : seconds.back() != now) seconds.push_back(now);
        if (Shown(button.txtSkillCD)) {
            EXPECT_TRUE(Shown(button.skillCDImage));
        }
    }
    EXPECT_EQ(seconds, (std::vector<std::string>{"3", "2", "1", ""}));
    EXPECT_FALSE(Shown(button.skillCDImage));
    EXPECT_TRUE(button.skillTouch->IsEnabled());
}

TEST_F(SkillAreaTest, ACoolingButtonTakesNoCastAndAReleaseOverTheCancelZoneCastsNothing) {
    Bind();
    SkillTouchController& touch = Touch(2);
    Press(touch);
    EXPECT_TRUE(Indicator().show);
    // Ending the gesture inside the cancel zone is what makes the release below a cancel; neither
    // a cast notice nor a cool-down may follow.
    DragTo(touch, CancelZone(touch));
    EXPECT_TRUE(Indicator().hasCancle);
    Release(touch);
    EXPECT_FALSE(Indicator().show);
    EXPECT_EQ(Heard("MAINUI_SKILL_SEND"), 0);
    EXPECT_FALSE(GameCDMgr::getInstance().getGameCD(10102));

    // The first real cast. A count of 1 after it also confirms that the cancelled gesture added
    // nothing.
    Cast(2);
    EXPECT_EQ(Heard("MAINUI_SKILL_SEND"), 1);
    // Enabled again by a redraw while it cools down, the button still casts nothing.
    facade->SendNotification("EVENT_UPDATE_SKILLSEAT");
    // The touch has to be enabled here. Otherwise the controller itself would refuse the press,
    // and the checks below would say nothing about the cool-down.
    ASSERT_TRUE(touch.IsEnabled());
    Press(touch);
    EXPECT_FALSE(Indicator().show);
    DragTo(touch, Anchor(touch) + glm::vec2(40, 0));
    EXPECT_EQ(Indicator()._curIndicatorType, SkilllIndicatorType::none);
    Release(touch);
    EXPECT_EQ(Heard("MAINUI_SKILL_SEND"), 1);
}

// While the finger drags, the hero's battle controller holds the skill being aimed; the release
// must clear it, so Dragged() goes from 10101 back to 0.
TEST_F(SkillAreaTest, TheDragAimsTheIndicator) {
    Bind();
    SkillTouchController& touch = Touch(1);
    Press(touch);
    DragTo(touch, Anchor(touch) + glm::vec2(200, 0));
    EXPECT_NE(Indicator()._curIndicatorType, SkilllIndicatorType::none);
    EXPECT_EQ(Dragged(), 10101);
    Release(touch);
    EXPECT_EQ(Dragged(), 0);
}

// Both buttons are tried in turn on the one shared tip, so the second case also shows that name,
// cool-down and description are replaced. Whole seconds means rounding down: 1.5 s reads as 1.
TEST_F(SkillAreaTest, TheMiniTipShowsTheSkillAndItsWholeSecondsOfCoolDown) {
    Bind();
    SkillMiniTipsView& tip = *area->skillMiniView;
    struct Case {
        int behaviour;
        const char* name;
        const char* cd;
        const char* des;
    };
    for (const Case& c : {Case{1, "寒锋技1", "冷却：3秒", "造成<color=#ffffff>120</color>点伤害"},
                          Case{2, "寒锋技2", "冷却：1秒", "快"}}) {
        Press(Touch(c.behaviour));
        // Just past the two seconds of holding after which the touch controller raises its tip
        // event.
        Seconds(2.05);
        EXPECT_TRUE(tip.GetGameObject().ActiveSelf());
        EXPECT_EQ(tip.txtName->text, c.name);
        EXPECT_EQ(tip.txtCD->text, c.cd);
        EXPECT_EQ(tip.txtDes->text, c.des);
        EXPECT_EQ(tip.GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition(),
                  glm::vec2(135, 25));
        // The release hides the tip and, being outside the cancel zone, casts the skill too. The
        // cool-down this starts on button 1 does not hinder the press on button 2.
        Release(Touch(c.behaviour));
        EXPECT_FALSE(tip.GetGameObject().ActiveSelf());
    }
    // The 1.5 s skill, cast by that release, cools down one whole second.
    EXPECT_FLOAT_EQ(GameCDMgr::getInstance().getGameCD(10102)->cd, 1);
}

TEST_F(SkillAreaTest, AControlBuffLocksAllButFreeCastSkillsUntilItEnds) {
    Bind();
    RoleInfoProxy& role = *RoleInfoProxy::Current();
    // Buff 900 is one that locks and 901, used further down, is one that does not. The list is
    // assigned directly, so BUFF_LIST_UPDATE has to follow before the mediator takes it in.
    role.listBuffs = std::vector<BufferVO>{{900, 10, 1, 1, 0}};
    facade->SendNotification("BUFF_LIST_UPDATE");
    EXPECT_TRUE(role.waslockSkill());
    EXPECT_TRUE(area->uiGray);
    EXPECT_FALSE(area->btnSkillMain->interactable);
    for (int behaviour : {1, 2}) {
        EXPECT_TRUE(Button(behaviour).uiGray) << behaviour;
        EXPECT_FALSE(Button(behaviour).skillTouch->IsEnabled()) << behaviour;
        EXPECT_TRUE(Shown(Button(behaviour).tranLock.Get())) << behaviour;
    }
    EXPECT_FALSE(Button(3).uiGray);  // free to cast
    EXPECT_TRUE(Button(3).skillTouch->IsEnabled());
    // The fourth slot (level 40) is not the buff's to unlock.
    EXPECT_FALSE(Button(4).uiGray);

    // A cool-down that ends under the buff leaves even the free-cast button untouchable.
    Cast(3);
    ASSERT_TRUE(GameCDMgr::getInstance().getGameCD(10103));
    // Long enough for the cool-down of skill 10103 to run out while buff 900 is still in the list.
    Seconds(5.2);
    EXPECT_FALSE(GameCDMgr::getInstance().getGameCD(10103));
    EXPECT_FALSE(Button(3).skillTouch->IsEnabled());
    EXPECT_FALSE(Button(3).uiGray);

    // Replacing the list removes buff 900, which is what lifts the lock; a list that still holds
    // another buff is no obstacle.
    role.listBuffs = std::vector<BufferVO>{{901, 10, 1, 1, 0}};
    facade->SendNotification("BUFF_LIST_UPDATE");
    EXPECT_FALSE(role.waslockSkill());
    EXPECT_FALSE(area->uiGray);
    EXPECT_TRUE(area->btnSkillMain->interactable);
    // Button 3 belongs here as well: it was never greyed, but its touch was left disabled by the
    // cool-down that ended under the buff, and the unlock has to give it back.
    for (int behaviour : {1, 2, 3}) {
        EXPECT_FALSE(Button(behaviour).uiGray) << behaviour;
        EXPECT_TRUE(Button(behaviour).skillTouch->IsEnabled()) << behaviour;
    }
}

TEST_F(SkillAreaTest, TheSkillSystemClosedLocksTheButtonsAndDrawsNoCoolDown) {
    // Closes the skill system alone and leaves the others open, so what follows can be put down to
    // this one system.
    seams.Set(SharedFactsSeams::Instance().isSystemOpen,
              [](std::int32_t id) { return id != MainUISkillAreaViewMediator::kSkillSystem; });
    Bind();
    EXPECT_FALSE(Touch(1).IsEnabled());
    // A forced event on the disabled controller reaches no cast.
    Touch(1).onMoveStart.Invoke();
    // The argument false means "not cancelled", the value that would lead to a cast if the closed
    // system did not prevent it.
    Touch(1).onMoveEnd.Invoke(false);
    EXPECT_EQ(Heard("MAINUI_SKILL_SEND"), 0);
    EXPECT_FALSE(Indicator().show);
    // A cool-down really is running for 10101, so the empty thisCD below comes from the closed
    // system and not from a lack of anything to show.
    GameCDMgr::getInstance().startCDTimer(10101, 3, 0.05f);
    facade->SendNotification("MAINUI_UPDATE_SKILL_CD", MainUISkillAreaViewMediator::SkillCD(1, 10101));
    EXPECT_FALSE(Button(1).thisCD);
}

// Listeners added twice would show up as doubled counts: one press would send two interrupts and
// one release two casts.
TEST_F(SkillAreaTest, ASecondHandOverBindsNothingTwice) {
    Bind();
    Bind();
    Press(Touch(1));
    EXPECT_EQ(Heard("INTERRUPT_TASK_AUTO_EXECUTION"), 1);
    Release(Touch(1));
    EXPECT_EQ(Heard("MAINUI_SKILL_SEND"), 1);
    // A rebuilt HUD is bound again.
    host::Engine::DestroyImmediate(area->GetGameObject());
    area = BuildArea();
    Frame();
    Bind();
    EXPECT_EQ(Mediator().view(), area);
}

// The ids 62 and 66 lie just outside the range and must start nothing. Inside it, the trigger
// value is passed on as the body: id 63 gives 563.
TEST_F(SkillAreaTest, NoviceTriggerPointsSixtyThreeToSixtyFiveStartTheirGuide) {
    Bind();
    for (const auto& [id, expected] :
         {std::pair{62, 0}, std::pair{63, 1}, std::pair{64, 1}, std::pair{65, 1}, std::pair{66, 0}}) {
        // Cleared in each round, so that the count below belongs to this id alone.
        facade->ClearHeard();
        facade->SendNotification("OPEN_SKILL_IN_NEWBIE", MainUISkillAreaViewMediator::NewbieTrigger{
                                                             {"id", id}, {"trigger", 500 + id}});
        // An assertion, because the body of the last notice is read next and would belong to some
        // other notice if the guide had not started.
        ASSERT_EQ(Heard("START_DO_NOVICE"), expected) << id;
        if (expected) {
            EXPECT_EQ(std::any_cast<int>(facade->Heard().back().Body()), 500 + id);
        }
    }
}

TEST_F(SkillAreaTest, CoolDownsRollTheCornerBackAtMostOnceInEightSeconds) {
    Bind();
    // Waits out the eight-second window first, so that the first notice is free to roll the corner
    // back. The count is not cleared in this test, so it stays at 1 through the later checks.
    Seconds(8.1);
    const auto notice = MainUISkillAreaViewMediator::SkillCD(1, 10101);
    facade->SendNotification("MAINUI_UPDATE_SKILL_CD", notice);
    facade->SendNotification("MAINUI_UPDATE_SKILL_CD", notice);
    EXPECT_EQ(Heard("MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK"), 1);
    // Off screen nothing is sent, but the window starts again.
    Seconds(8.1);
    MainUIAddtionType::isShow = false;
    facade->SendNotification("MAINUI_UPDATE_SKILL_CD", notice);
    MainUIAddtionType::isShow = true;
    // On screen again, but still inside the window that the off-screen notice restarted, so this
    // one sends nothing.
    facade->SendNotification("MAINUI_UPDATE_SKILL_CD", notice);
    EXPECT_EQ(Heard("MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK"), 1);
    // Behaviour 0 is the companion's: no roll-back.
    Seconds(8.1);
    facade->SendNotification("MAINUI_UPDATE_SKILL_CD", MainUISkillAreaViewMediator::SkillCD(0, 100));
    EXPECT_EQ(Heard("MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK"), 1);
}

TEST_F(SkillAreaTest, TheToggleShowsTheAreaWithItsSlideAndHidesIt) {
    Bind();
    facade->SendNotification("MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK", false);
    EXPECT_FALSE(area->GetGameObject().ActiveSelf());
    // Set to another state first, so that the change to IN_SKILL can be seen.
    MainUIAddtionType::mainUIRightBottomToggleState = MainUIRightBottomToggleState::IN_GROWTH;
    facade->SendNotification("MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK", true);
    EXPECT_TRUE(area->GetGameObject().ActiveSelf());
    EXPECT_EQ(MainUIAddtionType::mainUIRightBottomToggleState, MainUIRightBottomToggleState::IN_SKILL);
    host::Transform& root = area->GetGameObject().FindChild("Root")->GetTransform();
    // The slide starts at 100, overshoots to about -15 after 0.3 s and settles at 0 after 0.2 s
    // more. The overshoot is checked loosely, within 1.5, the resting place closely.
    EXPECT_EQ(root.LocalPosition().x, 100);
    Seconds(0.3);
    EXPECT_NEAR(root.LocalPosition().x, -15, 1.5f);
    Seconds(0.2);
    EXPECT_NEAR(root.LocalPosition().x, 0, 1e-3f);
}

TEST_F(SkillAreaTest, TheCompanionButtonFollowsTheCompanionInBattle) {
    // Companion skill 501 is the manual one (type 3) and casts skill 20001.
    std::vector<HeroSkillPo> skills(1);
    skills[0].id = 501;
    skills[0].type = 3;
    skills[0].skillId = 20001;
    StaticDataManager::Instance().UseRowsForTests(std::move(skills));
    facade->RegisterProxy(std::make_unique<TovanProxy>());
    TovanProxy& companions = *TovanProxy::Current();
    // Puts companion 31 into battle with the given manual skills. The dead list is emptied first,
    // so the result does not depend on the previous case; an entry with the same id 31 marks the
    // companion as waiting to revive.
    const auto fighting = [&companions](std::vector<std::int32_t> manual, bool dead) {
        auto vo = std::make_shared<TovanVO>();
        vo->id = 31;
        vo->skillListZ = std::move(manual);
        vo->sceneHeroId = kPetId;
        companions.curFightingTovan = vo;
        companions.tovanDeadInfoList.clear();
        if (dead) companions.tovanDeadInfoList.emplace_back(31, 5);
    };
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool shown;
    };
    const Case cases[] = {
        {"alive with a manual skill", [&] { fighting({501}, false); }, true},
        {"waiting to revive", [&] { fighting({501}, true); }, false},
        {"no manual skill", [&] { fighting({}, false); }, false},
        {"none in battle", [&] { companions.curFightingTovan.reset(); }, false},
    };
    Bind();
    for (const Case& c : cases) {
        c.arrange();
        facade->SendNotification("UPDATE_TOVAN_IS_FIGHT_INFO");
        EXPECT_EQ(area->skillPet->GetGameObject().ActiveSelf(), c.shown) << c.what;
    }
    // A cool-down of behaviour 0 for another skill hides it.
    fighting({501}, false);
    facade->SendNotification("UPDATE_TOVAN_DEAD_MAIN_INFO");
    // The button has to be visible at this point, or its being hidden afterwards would prove
    // nothing.
    ASSERT_TRUE(area->skillPet->GetGameObject().ActiveSelf());
    // Behaviour 0 is the companion's button, whose skill is 20001; a notice for 10101 does not
    // match it.
    facade->SendNotification("MAINUI_UPDATE_SKILL_CD", MainUISkillAreaViewMediator::SkillCD(0, 10101));
    EXPECT_FALSE(area->skillPet->GetGameObject().ActiveSelf());
}

// The same tip serves the skill buttons at x 135 and the companion at x 85. With no companion in
// battle the update hides the tip at 85 but leaves the one at 135, which belongs to a held skill
// button.
TEST_F(SkillAreaTest, TheCompanionTipHidesOnlyWhereTheCompanionPutsIt) {
    Bind();
    SkillMiniTipsView& tip = *area->skillMiniView;
    auto* rect = tip.GetGameObject().GetComponent<host::RectTransform>();
    Mediator().setSKillMiniData(10101, true, 135, 25);
    facade->SendNotification("UPDATE_TOVAN_IS_FIGHT_INFO");  // no companion
    EXPECT_TRUE(tip.GetGameObject().ActiveSelf());
    Mediator().setSKillMiniData(10101, true, 85, 25);
    EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(85, 25));
    facade->SendNotification("UPDATE_TOVAN_IS_FIGHT_INFO");
    EXPECT_FALSE(tip.GetGameObject().ActiveSelf());
}

TEST_F(SkillAreaTest, BaseAttackTapAndHold) {
    Bind();
    area->btnSkillMain->onClick.Invoke();
    EXPECT_EQ(HeroCtrl().baseAttackRequests(), 1);
    EXPECT_EQ(Heard("START_DO_NOVICE"), 1);
    EXPECT_EQ(Heard("ROLE_CONTROL_PAUSE_AUTO_ATTACK"), 1);
    EXPECT_EQ(area->mainEffectPlays(), 1);
    // The quest model holds a disguise.
    facade->RegisterProxy(std::make_unique<NewTaskProxy>());
    // While the disguise is held, a tap puts up a tip and leaves the request count at 1. It is
    // lifted before the hold below, which would otherwise be refused too.
    hud_test::QuestDisguise disguise(*NewTaskProxy::Current());
    area->btnSkillMain->onClick.Invoke();
    EXPECT_EQ(HeroCtrl().baseAttackRequests(), 1);
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    disguise.Lift();
    // Held: one request every frame past the threshold, and the button scaled back on release.
    host::PointerEventData data;
    area->longPress->OnPointerDown(data);
    Seconds(1);
    // A lower bound, not an exact count, because the number of requests depends on the frames that
    // fit in after the hold threshold.
    EXPECT_GT(HeroCtrl().baseAttackRequests(), 20);
    area->longPress->OnPointerUp(data);
    EXPECT_EQ(area->btnSkillMain->GetTransform().LocalScale(), glm::vec3(1));
}

TEST_F(SkillAreaTest, JumpRefusalsAndTheJump) {
    Bind();
    auto jump = [this] {
        host::PointerEventData data;
        PointerClickListener::Get(area->btnJump->GetGameObject()).OnPointerClick(data);
    };
    SceneController::curScenePo.emplace();
    // 1 | 8 is 9, which refuses the jump. The next step keeps 8 and drops 1, showing that the 1 is
    // the part that refuses and that another set bit does not.
    SceneController::curScenePo->funtionClose = 1 | 8;
    jump();
    SceneController::curScenePo->funtionClose = 8;
    seams.Set(SkillAreaSeams::Instance().InBot, [] { return true; });
    jump();
    // The seam is emptied so that the next refusal comes from the battle flag and not from this
    // one again.
    seams.Set(SkillAreaSeams::Instance().InBot, {});
    BattleProxy::inBattle = true;
    jump();
    // The flag is static, so it must be put back for the last jump and for the tests that run
    // later.
    BattleProxy::inBattle = false;
    EXPECT_EQ(Heard("Role_Control_jump"), 0);
    std::vector<std::string> tips;
    for (const auto& tip : PopTips::waiting()) tips.push_back(tip.text);
    EXPECT_EQ(tips, (std::vector<std::string>{"当前场景无法使用轻功", "正在喝酒中!", "战斗中无法使用轻功"}));
    jump();
    EXPECT_EQ(Heard("Role_Control_jump"), 1);
    // Four clicks, four interrupts: the three refused jumps interrupt the automatic task just as
    // the accepted one does.
    EXPECT_EQ(Heard("INTERRUPT_TASK_AUTO_EXECUTION"), 4);
}

}  // namespace

namespace {

// Destroying the facade takes the mediator with it while a button is held. The release, the reset
// and the click that follow must not call into the dead mediator, so the test is passed by getting
// through them and finding the press ended.
TEST_F(SkillAreaTest, AButtonStillHeldWhenTheMediatorIsGoneReportsToNobody) {
    Bind();
    Press(Touch(1));
    Press(Touch(2));
    facade.reset();
    Release(Touch(1));
    Touch(2).resetController();
    area->btnSkillMain->onClick.Invoke();
    EXPECT_FALSE(Touch(1).pointerDown());
}

}  // namespace

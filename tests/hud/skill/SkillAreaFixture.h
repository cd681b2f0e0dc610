/*
 * Stands the HUD's skill area up over a one-hero scene and gives tests the means to press its
 * buttons, move time on and count the notifications that follow. SetUp works from the bottom up:
 * tables, hero and battle entity, facade with its proxies and mediator, then the view and one
 * frame. The mediator gets the view when a test calls Bind. The pointer helpers call a button's
 * touch controller directly, without hit testing, so nothing lying over the button can intercept
 * them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/singleton/TestReset.h"
#include "combat/action/ActController.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/ActionData.h"
#include "combat/config/AttackConfig.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/scene/ActBatBehavior.h"
#include "combat/skill/SkillItem.h"
#include "core/data/StaticDataManager.h"
#include "features/skills/SkillProxy.h"
#include "host/anim/Animator.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "hud/skill/MainUISkillAreaView.h"
#include "hud/skill/MainUISkillAreaViewMediator.h"
#include "hud/skill/MainUISkillView.h"
#include "hud/skill/SkillAreaComponents.h"
#include "hud/skill/SkillAreaSeams.h"
#include "hud/skill/SkillTouchController.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "tests/core/net/NotificationCapture.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCDMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

// The skill tables of these tests: clan 1's slots 2 to 5 open at levels 1, 1, 10 and 40; skill
// 10101 cools down 3 s, 10102 1.5 s, 10103 is free to cast under control states, 10104 has no row,
// 410003 cools down 8 s.
// Every row lists every column: a table's columns are the attributes of its first row.
inline const char* kSkillRows =
    R"(<RECORD id="10101" name="寒锋技1" icon="skill_10101" skillCd="3000" isFreeCast="0" descrip="造成{0}点伤害" descripParam="ffffff|3|120" />)"
    R"(<RECORD id="10102" name="寒锋技2" icon="skill_10102" skillCd="1500" isFreeCast="0" descrip="快" descripParam="" />)"
    R"(<RECORD id="10103" name="寒锋技3" icon="skill_10103" skillCd="5000" isFreeCast="1" descrip="" descripParam="" />)"
    R"(<RECORD id="20001" name="伙伴技" icon="pet_1" skillCd="2000" isFreeCast="0" descrip="" descripParam="" />)"
    R"(<RECORD id="410003" name="寒锋技4" icon="skill_410003" skillCd="8000" isFreeCast="0" descrip="" descripParam="" />)";
// SetUp's role is level 30, which meets the needLv of seats 2 to 4 but not the 40 of seat 5; a
// test that wants seat 5 open has to raise the level.
inline const char* kSeatRows = R"(<RECORD id="1" career="1" seat="1" needLv="1" />)"
                               R"(<RECORD id="2" career="1" seat="2" needLv="1" />)"
                               R"(<RECORD id="3" career="1" seat="3" needLv="1" />)"
                               R"(<RECORD id="4" career="1" seat="4" needLv="10" />)"
                               R"(<RECORD id="5" career="1" seat="5" needLv="40" />)";
// 900 and 500101 carry the same effect under different ids; 901 is the contrasting case.
inline const char* kBuffRows =
    R"(<RECORD id="900" name="定身" effectTime="30" effect="2|1" /><RECORD id="901" name="加速" effectTime="30" effect="1|5" />)"
    R"(<RECORD id="500101" name="定身" effectTime="30" effect="2|1" />)";

// The HUD's skill area built from the HUD template, bound to its mediator in a facade with the
// skill and role models, over a scene with a hero (world id 7001, clan 1, level 30) whose skill
// slots hold 10101, 10102 and 10103.
class SkillAreaFixture : public RoleTestBase {
protected:
    // At this step the 1.5 s cooldown of skill 10102 spans 45 frames and the 3 s of 10101 spans
    // 90.
    static constexpr double kFrame = 1.0 / 30;
    static constexpr int kHeroId = 7001;

    void SetUp() override {
        RoleTestBase::SetUp();
        // Tweens, registered template components and tips are static state that outlives a test,
        // so they are cleared before anything is built.
        host::TweenManager::ResetForTests();
        host::Template::ResetComponentsForTests();
        PopTips::ResetForTests();
        WriteTables({{"NewSkill", Records(kSkillRows)},
                     {"SkillSeat", Records(kSeatRows)},
                     {"Buff", Records(kBuffRows)}});

        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
        hero = &host::GameObject::Create("hero").AddComponent<Hero>();
        hero->characterVo = std::make_shared<CharacterVo>();
        hero->characterVo->id = kHeroId;
        // The hero's battle entity, as the factory and the loaded model would make it, with a model
        // whose three skill actions each fire one of the slots' skills at the hero's own feet.
        HeroModel();
        hero->Trans().SetPosition(glm::vec3(1.5f, 0, -2.25f));
        hero->animator = &hero->GetGameObject().AddComponent<host::Animator>();
        auto& wrap = hero->GetGameObject().AddComponent<CharacterWrap>(*hero, kHeroCfg);
        hero->characterWrap = &wrap;
        wrap.Init(false, true);
        // kHeroCfg is the id HeroModel stored the action config under, so HeroModel has to run
        // before this.
        wrap.ActCtrl()->fillActions(kHeroCfg);
        // Pairs 10101 with jineng01, 10102 with the action after it and 10103 with the next.
        // HeroModel uses the same arithmetic, so the two loops must change together.
        for (int i = 0; i < 3; ++i)
            wrap.ActCtrl()->InitBindSkills(10101 + i,
                                           static_cast<ActionID>(static_cast<int>(ActionID::jineng01) + i));
        controller->setHero(hero);
        // Has to equal the id in the hero's characterVo, so that both name the same character.
        SceneController::curUid = kHeroId;

        // These are the names the capture is told to record; a test that counts another one
        // through Heard needs it in this list.
        facade = std::make_unique<NotificationCapture>(std::vector<std::string>{
            "MAINUI_SKILL_SEND", "START_DO_NOVICE", "INTERRUPT_TASK_AUTO_EXECUTION",
            "ROLE_CONTROL_STOP_AUTO_ATTACK", "ROLE_CONTROL_PAUSE_AUTO_ATTACK",
            "MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK", "MAINUI_UPDATE_SKILL_CD", "Role_Control_jump"});
        // The proxies are registered first because the lines below dereference
        // RoleInfoProxy::Current() and SkillProxy::Current() without a check.
        facade->RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade->RegisterProxy(std::make_unique<SkillProxy>());
        facade->RegisterMediator(std::make_unique<MainUISkillAreaViewMediator>());
        RoleBaseInfoVO& role = RoleInfoProxy::Current()->roleBaseInfo();
        role.level = 30;
        role.clan = 1;
        // Slots 2 to 4 hold the three skills HeroModel gives actions to. Slot 1's 100 has no row
        // in kSkillRows, and slots 5 and 6 are empty, with id 0.
        SkillProxy::Current()->listSkills = std::vector<SkillSlotVo>{
            {1, 1, 100}, {2, 1, 10101}, {3, 1, 10102}, {4, 1, 10103}, {5, 0, 0}, {6, 0, 0}};

        area = BuildArea();
        // A null area ends SetUp here and the test body is skipped, so tests may use area
        // unchecked.
        ASSERT_NE(area, nullptr);
        Frame();
    }

    void TearDown() override {
        // The facade goes first, taking the mediator and proxies it owns with it while the hero
        // and the view still exist; the base's teardown comes last.
        facade.reset();
        SceneController::ResetForTests();
        RoleTestBase::TearDown();
    }

    // The "RightBottom" node of the HUD template, instantiated alone.
    static MainUISkillAreaView* BuildArea() {
        // SetUp cleared the component registry, so the types the template names must be registered
        // again before Instantiate.
        RegisterSkillAreaComponents();
        std::ifstream file(std::string(CLIENT_FIXTURE_DIR) + "/ui/UI/MainUI/MainUIPrefab.json");
        std::stringstream text;
        text << file.rdbuf();
        // If the file can't be opened the text is empty and parse throws; the null return below is
        // for a template without a "RightBottom" child.
        const nlohmann::json hud = nlohmann::json::parse(text.str());
        for (const nlohmann::json& child : hud["children"]) {
            if (child["name"] != "RightBottom") continue;
            host::GameObject& made = host::Template::Parse(child.dump())->Instantiate(nullptr);
            return made.GetComponent<MainUISkillAreaView>();
        }
        return nullptr;
    }

    void Bind() {
        // Left out of SetUp so that a test can change the role or the slots before the mediator
        // receives the view.
        facade->SendNotification("MAIN_UI_SHOW_SKILL_AREA", host::Handle<MainUISkillAreaView>(area));
    }

    // The clock moves before the engine steps, so the step sees the new time. A large value is
    // still one long step, not many frames.
    void Frame(double seconds = kFrame) {
        clock_.Advance(seconds);
        engine_.Step();
    }
    void Seconds(double seconds) {
        // Rounds up to whole frames: 0.05 s runs two. The small tolerance stops rounding error in
        // the summed t from adding a frame, so 1 s runs 30.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Frame();
    }

    MainUISkillAreaViewMediator& Mediator() {
        return *facade->RetrieveMediator<MainUISkillAreaViewMediator>(MainUISkillAreaViewMediator::NAME);
    }
    MainUISkillView& Button(int behaviour) { return *area->skillOf(behaviour); }
    SkillTouchController& Touch(int behaviour) { return *Button(behaviour).skillTouch; }
    static SkillIndicator& Indicator() { return ActBatBehavior::Instance()->indicator; }

    int Heard(const std::string& name) const {
        // Counts from the facade's creation on, so a test interested in one action should compare
        // the count before and after it.
        int count = 0;
        for (const host::Notification& n : facade->Heard()) count += n.Name() == name;
        return count;
    }

    // Pointer events at canvas points.
    static host::PointerEventData At(glm::vec2 point) {
        host::PointerEventData data;
        data.position = point;
        return data;
    }
    static glm::vec2 Anchor(const SkillTouchController& touch) { return glm::vec2(touch.initialAnchor); }
    static glm::vec2 CancelZone(const SkillTouchController& touch) {
        return touch.cancel->WorldRect().center();
    }
    static glm::vec2 Centre(const SkillTouchController& touch) { return touch.touch->WorldRect().center(); }

    void Press(SkillTouchController& touch, glm::vec2 offset = {0, 0}) {
        auto data = At(Centre(touch) + offset);
        touch.OnPointerDown(data);
    }
    void DragTo(SkillTouchController& touch, glm::vec2 point) {
        auto data = At(point);
        touch.OnDrag(data);
    }
    void Release(SkillTouchController& touch) {
        // The finger lifts at the button's centre, wherever DragTo last put it; a release
        // elsewhere needs its own event data.
        auto data = At(Centre(touch));
        touch.OnPointerUp(data);
    }
    // No frame passes between press and release, so both handlers run at the same clock time.
    void Cast(int behaviour) {
        Press(Touch(behaviour));
        Release(Touch(behaviour));
    }

    // SetUp creates no character with either id; a test that needs a pet or an enemy adds it.
    static constexpr int kPetId = 7100;
    static constexpr int kEnemyId = 8100;

    std::unique_ptr<NotificationCapture> facade;
    SceneController* controller = nullptr;
    Hero* hero = nullptr;
    static constexpr std::int32_t kHeroCfg = 9101;
    static void HeroModel() {
        auto attacks = std::make_shared<AttackConfig>();
        auto model = std::make_shared<ActionConfig>();
        model->roleId = kHeroCfg;
        for (int i = 0; i < 3; ++i) {
            AttackData attack;
            attack.id = attack.skillId = 10101 + i;
            BallisticData ballistic;
            // Both target types are the hero itself, so a cast needs no enemy in the scene.
            ballistic.selectTargetType = SkillSelectAI::self;
            ballistic.onEffectTargetType = IdentityType::self;
            attack.ballistic.push_back(ballistic);
            attacks->attacks.push_back(attack);
            ActionData data;
            data.actionId = static_cast<ActionID>(static_cast<int>(ActionID::jineng01) + i);
            data.indicatorType = SkilllIndicatorType::pointSelecter;
            // The model's stub animator never ends a clip: a later slot cuts an earlier one short.
            data.level = i;
            BindAttackInfo bind;
            bind.bindAttackId = 10101 + i;
            data.bindAttacks.push_back(bind);
            // The first skill action also plays 410003, which the realm may put into a slot.
            if (i == 0) {
                // push_back copied the first binding, so bind can be reused: the first action ends
                // up with 10101 and then 410003.
                bind.bindAttackId = 410003;
                data.bindAttacks.push_back(bind);
                // Copied after the ballistic was added, so 410003 hits the hero just as 10101
                // does.
                AttackData extra = attack;
                extra.id = extra.skillId = 410003;
                attacks->attacks.push_back(extra);
            }
            model->datas.push_back(data);
        }
        AttackConfig::SetCurrent(attacks);
        ActionConfig::SetCfg(kHeroCfg, model);
    }
    // Not owned here, like hero and controller: the game object holds the component, and the
    // pointer is not cleared when that object is destroyed.
    MainUISkillAreaView* area = nullptr;
};

/*
 * Builds a HUD screen from a JSON template and drives it frame by frame, so that tests can check
 * its panels by child path. PanelHudView binds handles to the template's children, and PanelsTest
 * registers that view and the template, then points the PanelSeams at models it owns. A test fills
 * battle and war, opens the screen with OpenWithHero, lets time pass with Seconds and reads the
 * result through helpers that take a path. Requests that go out through the seams land in sent as
 * numbers, and notifications asked for with Listen land in novice.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/activity/race/ParkourProxy.h"
#include "features/dungeons/dragongate/DragonProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "hud/activity/BattleActivityModel.h"
#include "hud/activity/PanelSeams.h"
#include "hud/guildwar/GuildBattleModel.h"
#include "tests/hud/mediator/HudMediatorFixture.h"
#include "util/timer/TimerController.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"

namespace panels_test {

// The HUD screen as the panels see it: the scripted screen of the mediator's tests, with the
// panel children the real screen finds when it is built.
class PanelHudView : public hud_test::ScriptedHudView {
public:
    // The paths start at this view's own object and must match kPanelTemplate letter for letter. A
    // path that is not found reaches the handle as null, so a renamed child is noticed where the
    // handle is used and not here.
    void DeclareWidgets() override {
        ScriptedHudView::DeclareWidgets();
        host::GameObject& root = GetGameObject();
        const auto object = [&root](const char* path) {
            return host::Handle<host::GameObject>(root.FindChild(path));
        };
        battleFieldView = object("CenterTop/QOVActivity_Panel_Battle_BattleFieldView");
        gangWarsInfoView = object("rightTop/GangWars_Info");
        DefendFBView = object("rightTop/DefendFBView");
        gangSevenDaysBattleInfo = object("rightTop/GangSevenDaysBattleInfo");
        gangWarsFinalBattleInfo = object("GangWarsFinalBattleInfo");
        dragonBattleInfoView = object("rightTop/DragonBattleInfoView");
        defendFBNewView = object("rightTop/DefendFBNewView");
        mgzdMiniMap = object("MGZDMiniMap");
        // A template may leave the parkour item out, but one that has it must also give it a Cond
        // child, which is read without a check.
        if (host::GameObject* parkour = root.FindChild("rightTop/ParkourItem")) {
            btnParkour = host::Handle<host::Button>(parkour->GetComponent<host::Button>());
            txtParkourCond = host::Handle<host::Text>(parkour->FindChild("Cond")->GetComponent<host::Text>());
        }
    }
};

// The mediator's fixture with the panels in the HUD's template, a hero in the scene (so that the
// timer controller ticks with the frames), the dragon gate's and the race's models the HUD reads,
// and the models of the subsystems above the HUD, which the test scripts through the seams.
class PanelsTest : public hud_test::HudMediatorTest {
protected:
    void SetUp() override {
        HudMediatorTest::SetUp();
        // The name is the component type written in kPanelTemplate, so a screen built from the
        // template gets a PanelHudView. Both must be in place before a test opens the screen.
        UIViewLoader::RegisterView<PanelHudView>("ScriptedHudView");
        host::Resources::Instance().Add("UI/MainUI/MainUIPrefab", kPanelTemplate);
        PanelSeams& sources = PanelSeams::Instance();
        // The lambdas return the addresses of the fixture's own members, so a test may change
        // battle or war at any time, also after opening, and the next reader of the seam sees the
        // change.
        seams.Set(sources.battleModel, [this] { return &battle; });
        seams.Set(sources.guildBattleModel, [this] { return &war; });
        // Each request leaves its number here in the order of the calls, so a test can check which
        // ones were made and how often.
        seams.Set(sources.requestMingGuangGetCampListPos, [this] { sent.push_back(19491); });
        seams.Set(sources.sendFinalGetSmallMap, [this] { sent.push_back(19560); });
        facade->RegisterProxy(std::make_unique<DragonProxy>());
        facade->RegisterProxy(std::make_unique<ParkourProxy>());
        // The facade owns the proxies after the moves above. These are borrowed pointers, of use
        // only while the facade keeps them.
        dragon = DragonProxy::Current();
        parkour = ParkourProxy::Current();
    }

    // The scene with the hero of the camp, and the HUD open over it.
    MainUIView& OpenWithHero(std::int32_t camp = 0) {
        // The hero, with its record and camp already filled in, is in the scene before Open, so
        // the HUD never opens without one here.
        SceneController& scene = MakeScene();
        host::GameObject& object = host::GameObject::Create("hero");
        Hero& hero = object.AddComponent<Hero>();
        hero.characterVo = std::make_shared<CharacterVo>();
        hero.characterVo->camp = camp;
        // Shares the record with the hero and does not copy it, so a test can change the hero's
        // values after opening.
        heroRecord = hero.characterVo;
        scene.setHero(&hero);
        MainUIView* view = Open();
        // An ASSERT macro returns without a value, which a method that returns a reference does
        // not allow, hence EXPECT here and in Child.
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // Runs whole frames until the span is covered, so a part of a frame counts as a full one: were
    // kFrame 0.25, then 0.6 seconds would take three frames. The 1e-9 absorbs the rounding of the
    // sum, which could otherwise add a frame to an exact span. Zero runs none.
    void Seconds(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += kFrame) Frame();
    }

    host::GameObject& Child(const std::string& path) const {
        host::GameObject* child = View()->GetGameObject().FindChild(path);
        EXPECT_NE(child, nullptr) << path;
        return *child;
    }
    // The marker tells a child without a Text component from one whose text is empty.
    std::string TextOf(const std::string& path) const {
        host::Text* text = Child(path).GetComponent<host::Text>();
        return text ? text->text : "<no text>";
    }
    // Looks at the child's own flag alone, so a child of a hidden panel can still count as active.
    bool ActiveAt(const std::string& path) const { return Child(path).ActiveSelf(); }
    float WidthOf(const std::string& path) const {
        return Child(path).GetComponent<host::RectTransform>()->SizeDelta().x;
    }
    // Shared pointers compare by address, so only this very timer counts, not another with equal
    // settings.
    static bool Listed(const std::shared_ptr<Timer>& timer) {
        for (const auto& listed : TimerController::getInstance().Timers())
            if (listed == timer) return true;
        return false;
    }

    // A second ear, for the notifications the mediator's journal does not hear.
    void Listen(std::vector<std::string> names) {
        // The mediator's name is fixed, so a test should pass all the names it wants to hear in a
        // single call.
        class Ear : public host::Mediator {
        public:
            Ear(std::vector<std::string> names, std::vector<host::Notification>& heard)
                : host::Mediator("PanelsEar"), names_(std::move(names)), heard_(heard) {}
            std::vector<std::string> ListNotificationInterests() const override { return names_; }
            void HandleNotification(const host::Notification& n) override { heard_.push_back(n); }

        private:
            std::vector<std::string> names_;
            // Refers to the fixture's novice, which must live as long as the facade may still
            // deliver notifications.
            std::vector<host::Notification>& heard_;
        };
        facade->RegisterMediator(std::make_unique<Ear>(std::move(names), novice));
    }

    // Ends in a slash so that a child's name can be appended directly.
    static constexpr const char* kBattle = "CenterTop/QOVActivity_Panel_Battle_BattleFieldView/";

    // The panels start inactive, so a panel that is found active was switched on by the code under
    // test.
    static constexpr const char* kPanelTemplate = R"({"name": "MainUIPrefab",
        "components": [{"type": "ScriptedHudView", "uiAssetName": "MainUIPrefab"}],
        "children": [
            {"name": "LeftTop", "components": [{"type": "MainUIRoleInforView"}]},
            {"name": "CenterBottom", "components": [{"type": "MainUIChatBarView"}]},
            {"name": "RightBottom"},
            {"name": "JoyStick", "components": [{"type": "TouchAreaController"}]},
            {"name": "OtherEntrysPrefab"},
            {"name": "CenterTop", "children": [{"name": "QOVActivity_Panel_Battle_BattleFieldView", "active": false}]},
            {"name": "rightTop", "children": [
                {"name": "ParkourItem", "active": false, "widgets": ["Button"], "children": [
                    {"name": "Name", "widgets": ["Text"]}, {"name": "Des", "widgets": ["Text"]},
                    {"name": "Cond", "widgets": ["Text"]}, {"name": "Tip", "widgets": ["Text"]}]},
                {"name": "GangWars_Info", "active": false},
                {"name": "DefendFBView", "active": false},
                {"name": "GangSevenDaysBattleInfo", "active": false},
                {"name": "DragonBattleInfoView", "active": false},
                {"name": "DefendFBNewView", "active": false}]},
            {"name": "GangWarsFinalBattleInfo", "active": false},
            {"name": "MGZDMiniMap", "active": false}
        ]})";

    BattleActivityModel battle;
    GuildBattleModel war;
    DragonProxy* dragon = nullptr;
    ParkourProxy* parkour = nullptr;
    std::shared_ptr<CharacterVo> heroRecord;
    std::vector<int> sent;
    std::vector<host::Notification> novice;
};

}  // namespace panels_test

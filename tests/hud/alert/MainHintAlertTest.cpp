/*
 * Sends scene hints and battle warnings to a MainHintAlertMediator and checks which of the panel's
 * two areas shows, with what text and for how long. The fixture writes small tables, registers the
 * mediator and puts two named characters into a scene, from which the warnings take the target's
 * name. Tests send with Say, wait for the panel with Loaded or FramesUntil, and then move time on
 * by hand with Frame. The panel is loaded only once there is something to show, so a null panel
 * proves that a message opened nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/NewSkillPo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "hud/HudWidgetFixture.h"
#include "hud/alert/MainHintAlert.h"
#include "hud/alert/MainHintAlertMediator.h"
#include "ui/screen/UIManager.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// The overlay's mediator over tables of the test's own: scenes with and without a hint, and
// warning rows of each kind.
class MainHintAlertTest : public hud_test::HudWidgetTest {
protected:
    void SetUp() override {
        HudWidgetTest::SetUp();
        // The two tables use different units: hintTime is in seconds, hintsTime in milliseconds.
        // In a warning's line {0} stands for the target's name and {1} for the skill's. Row 3
        // differs from row 2 in its warningType, and that keeps it from being shown.
        WriteTables({
            {"Scene",
             "<RECORD id=\"1001\" name=\"a\" sceneHint=\"\" hintTime=\"3\"/>"
             "<RECORD id=\"1002\" name=\"b\" sceneHint=\"此地凶险\" hintTime=\"3\"/>"
             "<RECORD id=\"1003\" name=\"c\" sceneHint=\"山门在望\" hintTime=\"5\"/>"},
            {"WarningHints",
             "<RECORD id=\"1\" warningType=\"2\" hintsType=\"1\" hintsLines=\"{0}小心{1}!{0}\" "
             "hintsTime=\"2500\"/>"
             "<RECORD id=\"2\" warningType=\"2\" hintsType=\"3\" hintsLines=\"全场警戒\" hintsTime=\"1000\"/>"
             "<RECORD id=\"3\" warningType=\"1\" hintsType=\"3\" hintsLines=\"不显示\" hintsTime=\"1000\"/>"
             "<RECORD id=\"4\" warningType=\"2\" hintsType=\"2\" hintsLines=\"无文\" hintsTime=\"1000\"/>"},
        });
        MakeFacade({},
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<MainHintAlertMediator>());
                   },
                   {});
        // The facade owns the mediator, so this pointer is borrowed.
        mediator = facade->RetrieveMediator<MainHintAlertMediator>(MainHintAlertMediator::NAME);
        host::GameObject& scene = host::GameObject::Create("SceneController");
        // Must exist before AddCharacter, which hands the characters to it.
        controller = &scene.AddComponent<SceneController>();
        AddCharacter(7001, "李逍遥");
        AddCharacter(7002, "赵灵儿");
    }

    // The id and name are filled in before the character is added, since a warning knows its
    // targets by id alone and has to find the name through the scene.
    void AddCharacter(std::int32_t id, const std::string& name) {
        host::GameObject& object = host::GameObject::Create("c" + std::to_string(id));
        Hero& character = object.AddComponent<Hero>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        character.characterVo->name(name);
        controller->addCharacter(character);
    }
    // The hintsId picks the WarningHints row and the skill's name fills {1}. The remaining values
    // are the same for all warnings.
    static MainHintAlert::BattleWarning Warning(std::int32_t hintsId, std::vector<std::int32_t> targets) {
        NewSkillPo skill;
        skill.name = "烈焰斩";
        skill.hintsID = hintsId;
        return MainHintAlert::BattleWarning(101, 9000, std::move(targets), skill);
    }
    // Gives false if the panel does not come in time, so assert it before calling HintShown,
    // WarningShown or Panel, which dereference the mediator's panel.
    bool Loaded() {
        return FramesUntil([&] { return mediator->Panel() != nullptr; });
    }
    bool HintShown() { return Active(Panel(), "HintAlert"); }
    bool WarningShown() { return Active(Panel(), "WaringAlert"); }
    host::GameObject& Panel() { return mediator->Panel()->GetGameObject(); }

    MainHintAlertMediator* mediator = nullptr;
    SceneController* controller = nullptr;
};

// Row 1 with targets 7001 and 7002 uses the first name for both {0} places and ignores the second
// target. With no target, or with 8888, which is not in the scene, its text is empty, though the
// type is still read from the row. Row 2 has no places to fill and gives its text without a
// target.
TEST_F(MainHintAlertTest, TheWarningsTextFormFillsTheFirstTargetAndTheSkillOrIsEmpty) {
    struct Case {
        std::int32_t hintsId;
        std::vector<std::int32_t> targets;
        std::string text;
        int warningType;
    } cases[] = {
        {1, {7001, 7002}, "李逍遥小心烈焰斩!李逍遥", 2},
        {1, {}, "", 2},
        {1, {8888}, "", 2},
        {2, {}, "全场警戒", 2},
        {4, {7001}, "", 2},
        // No warning row: nothing to show.
        {0, {7001}, "", 0},
        {99, {7001}, "", 0},
    };
    for (const Case& c : cases) {
        const MainHintAlert::BattleWarning warning = Warning(c.hintsId, c.targets);
        EXPECT_EQ(warning.ToString(), c.text) << c.hintsId;
        EXPECT_EQ(warning.warningHintsPo.warningType, c.warningType) << c.hintsId;
        EXPECT_FALSE(warning.IsSelfTypeState());
    }
    // The row's 2500 milliseconds divided by 1000.
    EXPECT_DOUBLE_EQ(Warning(1, {}).GetDuringSec(), 2.5);
}

TEST_F(MainHintAlertTest, ASceneWithoutAHintOpensNothingAndAHintHidesWhenTheFirstHintsTimeRunsOut) {
    Say(N::MAIN_HINT_ALERT_MSG_BY_SCENE, std::int32_t{1001});
    Say(N::MAIN_HINT_ALERT_MSG_BY_SCENE, std::int32_t{4040});
    // Scene 1001 has an empty hint and 4040 has no row. The frames give a load time to finish, so
    // a null panel afterwards means that none was started.
    Frames(10);
    EXPECT_EQ(mediator->Panel(), nullptr);
    EXPECT_EQ(UIManager::GetUI(MainHintAlert::ASSET_NAME), nullptr);

    Say(N::MAIN_HINT_ALERT_MSG_BY_SCENE, std::int32_t{1002});
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(HintShown());
    EXPECT_FALSE(WarningShown());
    EXPECT_EQ(TextAt(Panel(), "HintAlert/Text"), "此地凶险");

    // A second hint within the first one's time goes when the first time is over.
    Frame(1.0);
    Say(N::MAIN_HINT_ALERT_MSG_BY_SCENE, std::int32_t{1003});
    EXPECT_EQ(TextAt(Panel(), "HintAlert/Text"), "山门在望");
    // The new text does not bring its own 5 seconds. At 1.0 + 1.5 = 2.5 seconds the first hint's 3
    // are still running, and at 3.1 they are over.
    Frame(1.5);
    EXPECT_TRUE(HintShown());
    Frame(0.6);
    EXPECT_FALSE(HintShown());
    // The screen itself stays.
    EXPECT_TRUE(Panel().ActiveSelf());
}

TEST_F(MainHintAlertTest, AWarningReplacesTheHintAtOnceAndASecondWarningRestartsTheTime) {
    Say(N::MAIN_HINT_ALERT_MSG_BY_SCENE, std::int32_t{1003});
    ASSERT_TRUE(Loaded());
    // The target order is reversed here, so the name in the text must be that of 7002.
    Say(N::BATTLE_WARNING_ALERT, Warning(1, {7002, 7001}));
    ASSERT_TRUE(FramesUntil([&] { return WarningShown(); }));
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(TextAt(Panel(), "WaringAlert/Text"), "赵灵儿小心烈焰斩!赵灵儿");
    EXPECT_FALSE(mediator->HintPending());

    Frame(2.0);
    Say(N::BATTLE_WARNING_ALERT, Warning(1, {7001}));
    // A frame of no length lets the second warning be taken in before time moves on.
    Frame(0);
    // The first warning alone would end at 2.5 seconds. The second came at 2.0 and runs to 4.5, so
    // it still shows at 4.0 and is gone at 4.6.
    Frame(2.0);
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(TextAt(Panel(), "WaringAlert/Text"), "李逍遥小心烈焰斩!李逍遥");
    Frame(0.6);
    EXPECT_FALSE(WarningShown());
}

TEST_F(MainHintAlertTest, AnEmptyWarningIsOnlyATipAndAWarningOfAnotherTypeShowsNothing) {
    Say(N::BATTLE_WARNING_ALERT, Warning(1, {8888}));
    Say(N::BATTLE_WARNING_ALERT, Warning(3, {7001}));
    Frames(10);
    // Comparing the whole list also proves that the second warning, whose row has the other type,
    // left no tip of its own.
    EXPECT_EQ(Tips(), std::vector<std::string>{"战斗警告提示被迫中止"});
    EXPECT_EQ(mediator->Panel(), nullptr);
}

}  // namespace

// The focus-monster hint: its model's scene list and guided monsters, its mediator that acts on
// nothing, and its screen highlighting one monster at a time, a delayed one after its wait; a
// delayed monster that is out of view when the wait ends lets the next one be highlighted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/constants/NotificationConstant.h"
#include "core/records/GameConstants.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "settings/focus/FocusMonster.h"
#include "settings/focus/FocusMonsterMediator.h"
#include "settings/focus/FocusMonsterProxy.h"
#include "tests/settings/stored/StoredSettingsFixture.h"
#include "ui/screen/UIManager.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/timer/TimerController.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Monster.h"
#include "world/scene/SceneController.h"

namespace {

using stored_settings_test::StoredSettingsTest;

// Puts the tables, the proxy and the mediator in place. A test then fills the proxy's list itself
// or has ParseMonster fill it from the scene, and CheckMonster on the view takes up the entries.
class FocusMonsterTest : public StoredSettingsTest {
protected:
    void SetUp() override {
        StoredSettingsTest::SetUp();
        // Three monster rows for three cases: 501 is guided with a wait of 1500 ms, 502 is not
        // guided, 503 is guided with a wait that cannot be read as a number. The tables are
        // written before the facade exists, so the proxy finds them at its first reading.
        WriteTables({{"SystemParam", R"(<R id="314" name="focus" param="10|x|12||7"/>)"},
                     {"NewMonster", R"(<R id="501" name="a" sceneGuidance="1" guidanceParm="1500"/>)"
                                    R"(<R id="502" name="b" sceneGuidance="0" guidanceParm="100"/>)"
                                    R"(<R id="503" name="c" sceneGuidance="1" guidanceParm="soon"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<FocusMonsterProxy>()); },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<FocusMonsterMediator>());
            },
            {NotificationConstant::START_DO_FOCUS_MONSTER_CONTINUE});
        proxy = facade->RetrieveProxy<FocusMonsterProxy>();
        mediator = facade->RetrieveMediator<FocusMonsterMediator>(FocusMonsterMediator::NAME);
    }
    void TearDown() override {
        // Both are static state that would outlive the fixture and reach the next test.
        SceneObjectUtil::ResetForTests();
        SceneController::curScenePo.reset();
        StoredSettingsTest::TearDown();
    }
    // The world seen from 30 m above the origin, as the client does without its camera controller.
    static void LookDown() {
        host::GameObject& eye = host::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        host::Camera& camera = eye.AddComponent<host::Camera>();
        // Pitched 90 degrees down from y = 30, the camera has the origin in the middle of its
        // view, while kOutOfView lies 3000 units to the side.
        camera.GetTransform().SetPosition(glm::vec3(0, 30, 0));
        camera.GetTransform().SetEulerAngles(glm::vec3(90, 0, 0));
    }
    FocusMonster& OpenView() {
        mediator->ShowView();
        // The view may not be there yet when ShowView returns, so frames are run until it is.
        EXPECT_TRUE(FramesUntil([&] { return mediator->View() != nullptr; }));
        return *mediator->View();
    }
    // obj stays unset, so the screen has just worldPos to go by.
    static FocusParam Entry(std::int32_t id, glm::vec3 at, float delay = 0) {
        FocusParam entry;
        entry.id = id;
        entry.worldPos = at;
        entry.delay = delay;
        return entry;
    }
    // One frame on the clock, and a pass of the numbered timers (the world's frame runs them).
    void Tick(double seconds) {
        // The frame moves the clock before the timers are updated, so a wait that has run out by
        // the new time ends within the same call.
        Frame(seconds);
        TimerController::getInstance().update();
    }

    FocusMonsterProxy* proxy = nullptr;
    FocusMonsterMediator* mediator = nullptr;
    const glm::vec3 kInView{0, 0, 0};
    const glm::vec3 kOutOfView{3000, 0, 0};
};

TEST_F(FocusMonsterTest, TheScenesComeFromParameter314UntilAResetEmptiesThem) {
    EXPECT_TRUE(proxy->CheckScene(12));
    EXPECT_FALSE(proxy->CheckScene(11));
    EXPECT_EQ(proxy->SceneIdList(), (std::vector<std::int32_t>{10, 12, 7}))
        << "a part that is no id is skipped";
    proxy->FocusList().push_back(Entry(501, kInView));

    WriteTables({{"SystemParam", R"(<R id="314" param="11"/>)"}});
    EXPECT_FALSE(proxy->CheckScene(11)) << "the list is read once";
    proxy->Reset();
    EXPECT_TRUE(proxy->FocusList().empty());
    // Checked before the next CheckScene, which reads the list again.
    EXPECT_TRUE(proxy->SceneIdList().empty());
    EXPECT_TRUE(proxy->CheckScene(11));
}

TEST_F(FocusMonsterTest, AListedScenesGuidedMonstersAreAddedOnceThenFollowed) {
    SceneController& scene = host::GameObject::Create("SceneController").AddComponent<SceneController>();
    Frame();
    auto add = [&scene](std::int32_t id, std::int32_t templateId, glm::vec3 at) -> Monster& {
        Monster& monster = host::GameObject::Create("m" + std::to_string(id)).AddComponent<Monster>();
        monster.characterVo = std::make_shared<CharacterVo>();
        monster.characterVo->id = id;
        monster.characterVo->type = RoleType::MONSTER;
        monster.characterVo->monsterTemplateId = templateId;
        monster.Trans().SetPosition(at);
        scene.addCharacter(monster);
        return monster;
    };
    Monster& guided = add(1, 501, {1, 0, 2});
    add(2, 502, {3, 0, 4});  // no guidance
    add(3, 503, {5, 0, 6});  // a wait that is no number
    add(4, 999, {7, 0, 8});  // no row

    ScenePo other;
    other.id = 11;
    SceneController::curScenePo = other;
    // Scene 11 is not among 10, 12 and 7, so nothing is added, but the notification is still
    // raised.
    proxy->ParseMonster();
    EXPECT_TRUE(proxy->FocusList().empty());
    EXPECT_EQ(Heard().size(), 1u) << "told in every case";

    ScenePo listed;
    listed.id = 12;
    SceneController::curScenePo = listed;
    proxy->ParseMonster();
    std::vector<FocusParam>& list = proxy->FocusList();
    ASSERT_EQ(list.size(), 2u);
    // An entry carries the template id, so 501 is expected here and not the character id 1.
    EXPECT_EQ(list[0].id, 501);
    EXPECT_EQ(list[0].obj.Get(), &guided.GetGameObject());
    // The table's 1500 ms become 1.5 s. The unreadable wait of 503 becomes 0, and that monster is
    // still listed.
    EXPECT_FLOAT_EQ(list[0].delay, 1.5f);
    EXPECT_EQ(list[0].worldPos, glm::vec3(0, 0, 0)) << "not measured when it is added";
    EXPECT_EQ(list[1].id, 503);
    EXPECT_FLOAT_EQ(list[1].delay, 0);

    guided.Trans().SetPosition({9, 0, 9});
    proxy->ParseMonster();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].worldPos, glm::vec3(9, 0, 9));
    // This monster has not moved since it was added; its position appears now because the second
    // pass measures the entries already listed.
    EXPECT_EQ(list[1].worldPos, glm::vec3(5, 0, 6));
    EXPECT_EQ(Heard().size(), 3u);
}

TEST_F(FocusMonsterTest, TheMediatorHearsItsThreeNamesAndShowsNothing) {
    for (const char* name :
         {NotificationConstant::START_DO_FOCUS_MONSTER, NotificationConstant::START_DO_FOCUS_MONSTER_CONTINUE,
          NotificationConstant::ROLE_CHANGE_SCENE}) {
        Say(name);
    }
    Frames(3);
    EXPECT_EQ(mediator->Model(), proxy);
    EXPECT_EQ(mediator->View(), nullptr);
    EXPECT_EQ(UIManager::GetUI(FocusMonster::kAssetName), nullptr);
    EXPECT_TRUE(proxy->FocusList().empty());
}

TEST_F(FocusMonsterTest, OneMonsterIsHighlightedAtATimeAndTheFadesEndLetsTheNextIn) {
    LookDown();
    // If the origin were outside the focus area, the checks below would fail for a reason that has
    // nothing to do with the highlight.
    ASSERT_TRUE(FocusMonster::InFocusArea(SceneObjectUtil::worldToUI(kInView)));
    std::vector<std::string> spotlight;
    std::function<void()> fadeEnded;
    // Filled by the third callback, which keeps done instead of calling it, so the highlight lasts
    // until the test calls fadeEnded. The other two note the order of the effects.
    FocusMonster::UseSpotlight({
        [&](host::GameObject&, host::RectTransform* target) {
            spotlight.push_back(target ? "arrow" : "none");
        },
        [&](host::GameObject&, host::GameObject& target) { spotlight.push_back("focus " + target.Name()); },
        [&](host::GameObject&, std::function<void()> done) { fadeEnded = std::move(done); },
    });
    std::vector<FocusParam>& list = proxy->FocusList();
    // Filled before the view opens, because opening it already checks the proxy's list: the first
    // entry is done below without a call of CheckMonster.
    list = {Entry(501, kInView), Entry(503, {1, 0, 1})};
    FocusMonster& view = OpenView();

    EXPECT_TRUE(list[0].isDone);
    EXPECT_FALSE(list[1].isDone);
    EXPECT_TRUE(view.HighlightRunning());
    EXPECT_EQ(spotlight, (std::vector<std::string>{"arrow", "focus Target"}));
    ASSERT_NE(view.Mask(), nullptr);
    EXPECT_TRUE(view.Mask()->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.Mask()->color.a, 0.4f);
    const glm::vec3 ui = SceneObjectUtil::worldToUI(kInView);
    EXPECT_EQ(view.Target->GetTransform().LocalPosition(), glm::vec3(ui.x, ui.y, 0));

    view.CheckMonster(list);
    EXPECT_FALSE(list[1].isDone) << "one at a time";

    ASSERT_TRUE(fadeEnded);
    fadeEnded();
    EXPECT_FALSE(view.HighlightRunning());
    EXPECT_FALSE(view.Mask()->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.Mask()->color.a, 0);
    view.CheckMonster(list);
    EXPECT_TRUE(list[1].isDone);

    // A monster out of the focus area is left for a later check.
    list.push_back(Entry(504, kOutOfView));
    ASSERT_FALSE(FocusMonster::InFocusArea(SceneObjectUtil::worldToUI(kOutOfView)));
    // Ends the second highlight first; while it ran, the new entry would be passed over whatever
    // its position.
    fadeEnded();
    view.CheckMonster(list);
    EXPECT_FALSE(list[2].isDone);
    EXPECT_FALSE(view.HighlightRunning());
}

TEST_F(FocusMonsterTest, ADelayedMonsterWaitsItsSecondsAndOneOutOfViewLetsTheNextBeHighlighted) {
    LookDown();
    // A local list, so the view opens on the proxy's empty one. The end of the wait writes isDone
    // into this list after CheckMonster has returned, so the list has to stay alive that long.
    std::vector<FocusParam> list = {Entry(501, kOutOfView, 1.5f), Entry(503, kInView, 0)};
    FocusMonster& view = OpenView();
    view.CheckMonster(list);
    EXPECT_TRUE(view.HighlightRunning()) << "waiting counts as running";
    ASSERT_TRUE(view.DelayTimer());
    Tick(1.0);
    EXPECT_TRUE(view.HighlightRunning());
    view.CheckMonster(list);
    EXPECT_FALSE(list[1].isDone) << "nothing else while it waits";
    // 1.0 + 0.6 = 1.6 s passes the 1.5 s wait. The position decides at this point, not when the
    // wait begins.
    Tick(0.6);
    EXPECT_FALSE(list[0].isDone) << "out of view when the wait ended";
    EXPECT_FALSE(view.HighlightRunning()) << "the failed check ends the wait";

    // The out-of-view monster is taken again first; once it is in view it is highlighted.
    list[0].worldPos = kInView;
    view.CheckMonster(list);
    Tick(1.6);
    EXPECT_TRUE(list[0].isDone);
    EXPECT_TRUE(view.Mask()->GetGameObject().ActiveSelf());
    // Done ends the highlight as the fade's callback does in the test above, which frees the view
    // for the next entry.
    view.Done();
    view.CheckMonster(list);
    EXPECT_TRUE(list[1].isDone);
}

}  // namespace

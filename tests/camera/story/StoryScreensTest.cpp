// The cutscene's screens on the manual clock: the curtain's lines, the quick-time buttons against
// their real-time limit, the boss card's timed steps and its own close.

#include <gtest/gtest.h>

#include <algorithm>

#include "camera/story/BossShowMediator.h"
#include "camera/story/BossShowView.h"
#include "camera/story/StoryController.h"
#include "camera/story/StoryMgr.h"
#include "camera/story/StoryView.h"
#include "camera/story/StoryViewMediator.h"
#include "camera/story/StoryViewProxy.h"
#include "camera/story/UIStoryQTEMediator.h"
#include "camera/story/UIStoryQTEView.h"
#include "combat/entity/ActBatSysUtils.h"
#include "core/bus/MessagerMgr.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewClanType.h"
#include "host/fx/ParticleSystem.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "host/widgets/UiDriver.h"
#include "tests/settings/stored/StoredSettingsFixture.h"
#include "util/timer/TimerController.h"

namespace {

using N = NotificationConstant;

// Counts the bus's "STORY_RESUME", as the cutscene controller would hear it.
struct ResumeEar {
    // Deliveries are counted rather than flagged, so a test can tell one resume from a second one
    // sent by mistake.
    int heard = 0;
    void OnResume(const std::any&, const MsgArgs*) { ++heard; }
    ResumeEar() {
        MessagerMgr::getInstance().addMessageLister(this, "STORY_RESUME",
                                                    MsgHandler::Of<&ResumeEar::OnResume>(this));
    }
    // The bus is a singleton that outlives this object and the handler is bound to `this`. Leaving
    // it registered would let a later test's "STORY_RESUME" call into a dead listener. Owner, name
    // and handler must match the constructor's.
    ~ResumeEar() {
        MessagerMgr::getInstance().delMessageLister(this, "STORY_RESUME",
                                                    MsgHandler::Of<&ResumeEar::OnResume>(this));
    }
};

// Every test here runs against the same small tables and a facade with the three story mediators.
// Messages go in through Say, frames are advanced by hand, and results are read from the views,
// from the names the facade recorded and from the host's user lines.
class StoryScreensTest : public stored_settings_test::StoredSettingsTest {
protected:
    void SetUp() override {
        StoredSettingsTest::SetUp();
        // The built-in screens as the client lays them out, the quick-time screen's among them.
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        // Qte row 5 has three buttons and a limit of 3000 ms, row 6 two buttons and no limit (time
        // 0), row 7 two buttons, 500 ms and a click effect. NewMonster row 9001 drives the plain
        // band and 9002 the clan card. The expected positions, names and times below are read off
        // these rows, so change both together.
        WriteTables(
            {{"Qte",
              R"(<R id="5" buttonClickUpPic="a|b|c" buttonClickDownPic="a1|b1|c1" )"
              R"(buttonPos="0|0|0,100|0|0,200|0|0" buttonEffects="" clickEffects="" noticePic="tip" )"
              R"(picturePos="10|20|0" time="3000" storyKeyId="0" cdPic="ring"/>)"
              R"(<R id="6" buttonClickUpPic="a|b|c" buttonClickDownPic="a1|b1|c1" )"
              R"(buttonPos="0|0|0,100|0|0" buttonEffects="" clickEffects="" noticePic="" )"
              R"(picturePos="" time="0" storyKeyId="0" cdPic=""/>)"
              R"(<R id="7" buttonClickUpPic="a|b" buttonClickDownPic="a1|b1" )"
              R"(buttonPos="0|0|0,100|0|0" buttonEffects="" clickEffects="UI_NoSuchClick" noticePic="" )"
              R"(picturePos="" time="500" storyKeyId="0" cdPic=""/>)"},
             {"NewMonster",
              R"(<R id="9001" name="山贼头目" storyType="0" storyUiDelay="500" )"
              R"(storyUiMiss="3000" storyNameDelay="0" storyNameMiss="0" )"
              R"(description="(color=red)山贼(/color)\n头目" StoryClan="0" StoryDes="" StorySkillList=""/>)"
              R"(<R id="9002" name="少林长老" storyType="1" storyUiDelay="200" storyUiMiss="5000" )"
              R"(storyNameDelay="0" storyNameMiss="0" description="" StoryClan="2" StoryDes="护法" )"
              R"(StorySkillList="7001|金钟罩护体,7002|狮子吼震敌,7001|多余"/>)"},
             {"NewSkill",
              R"(<R id="7001" name="金钟罩" icon="skill_7001"/><R id="7002" name="狮子吼" icon="skill_7002"/>)"}});
        // Only the name in the last list is asked for, so facade->Names() can be compared with
        // exactly one STORY_QTE_END, however many other story messages a test sends.
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<StoryViewProxy>()); },
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<StoryViewMediator>());
                       f.RegisterMediator(std::make_unique<UIStoryQTEMediator>());
                       f.RegisterMediator(std::make_unique<BossShowMediator>());
                   },
                   {N::STORY_QTE_END});
    }
    void TearDown() override {
        // StoryMgr::isPlayingCG is static and the last test sets it. Without this reset a later
        // boss card would find the cutscene lock still taken.
        StoryMgr::ResetForTests();
        StoredSettingsTest::TearDown();
        host::Resources::ResetForTests();
    }
    // The result is dereferenced unchecked, so this may be used only while the facade holds the
    // mediator. After a test replaces the facade with an empty one, it must not be called.
    template <class M>
    M& Mediator() {
        return *facade->RetrieveMediator<M>(M::NAME);
    }
    // A frame and a pass of the numbered timers, as the world's frame runs them.
    void Tick(double seconds) {
        Frame(seconds);
        TimerController::getInstance().update();
    }
};

// The first line starts at 0 s and is due to go at 3.0 s, the second starts at 1.0 s and is due at
// 4.0 s. The checks fall at 3.5 s, where a first timer clearing whatever is shown would be caught,
// and at 4.1 s, just past the second line's own end.
TEST_F(StoryScreensTest, EachLineIsClearedByItsOwnTimer) {
    Say(N::STORY_PLAY_START);
    StoryView* view = Mediator<StoryViewMediator>().View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(ActBatSysUtils::getActEffectSoundState())
        << "the fight's action sounds rest under the screen";
    Say(N::STORY_PLAY_TALK, std::vector<std::string>{"第一句", "3000"});
    // Tick, not Frame, is needed in this test: the lines are cleared by numbered timers, which get
    // their pass from Tick.
    for (int i = 0; i < 10; ++i) Tick(0.1);
    Say(N::STORY_PLAY_TALK, std::vector<std::string>{"第二句", "3000"});
    // Past the first line's three seconds: the second stays.
    for (int i = 0; i < 25; ++i) Tick(0.1);
    EXPECT_EQ(view->txtTalk->text, "第二句");
    for (int i = 0; i < 6; ++i) Tick(0.1);
    EXPECT_EQ(view->txtTalk->text, "");
    Say(N::STORY_PLAY_FINISHED);
    // The screen is looked for only after one more frame, and not straight after the message.
    Frame();
    EXPECT_EQ(Mediator<StoryViewMediator>().View(), nullptr);
    EXPECT_TRUE(ActBatSysUtils::getActEffectSoundState());
}

// One button is tapped and two are left to the limit, so the test covers both ways a button goes.
// The event still has to end once: one STORY_QTE_END and one resume, not one for each button
// played out.
TEST_F(StoryScreensTest, AQuickTimeLimitRunsOnRealTimeAndAFailurePlaysOutTheButtonsLeft) {
    ResumeEar resume;
    // The slow motion tells the two clocks apart. After 1.5 real seconds of a 3 s limit the ring
    // is half full. On game time only 0.15 s would have passed and it would stand at 0.95.
    engine->SetTimeScale(0.1);
    Say(N::STORY_QTE_START, std::int32_t{5});
    // The quick-time screen is not up as soon as the message returns, so frames are run until the
    // mediator has its view. Using View() before that would dereference null.
    ASSERT_TRUE(FramesUntil([&] { return Mediator<UIStoryQTEMediator>().View() != nullptr; }));
    UIStoryQTEView& view = *Mediator<UIStoryQTEMediator>().View();
    ASSERT_EQ(view.m_Btns.size(), 3u);
    // The pointer is taken from button 0, which is not the one tapped below, so it stays usable
    // until the limit runs out.
    host::Image* ring = view.m_Btns[0]->FindChild("CD")->GetComponent<host::Image>();
    // A tap takes the button out of m_Btns at once, without a frame. Buttons 0 and 2 remain, and
    // they keep those numbers in the lines expected further down.
    view.m_Btns[1]->GetComponent<host::Button>()->onClick.Invoke();
    ASSERT_EQ(view.m_Btns.size(), 2u);
    // Real seconds: at a tenth of the game's speed the rings still empty in three of them.
    for (int i = 0; i < 15; ++i) Frame(0.1);
    EXPECT_NEAR(ring->fillAmount, 0.5f, 0.05f);
    for (int i = 0; i < 15; ++i) Frame(0.1);
    EXPECT_NEAR(ring->fillAmount, 0.0f, 0.05f);
    // At about zero time left both buttons are still there: reaching the limit is not yet the
    // failure, passing it is.
    EXPECT_EQ(view.m_Btns.size(), 2u);
    std::vector<std::string> said;
    // The sink goes in only now, so that lines from the opening and from the tap stay out of the
    // comparison. It holds a reference to a local and therefore has to be reset before `said` goes
    // out of scope.
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    // The first frame with less than nothing left plays out the buttons left, in their order.
    Frame(0.1);
    Frame(0.1);
    host::UserLines::ResetForTests();
    EXPECT_EQ(said, (std::vector<std::string>{"cutscene: quick-time failed",
                                              "cutscene: quick-time button 0 played out",
                                              "cutscene: quick-time button 2 played out"}));
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::STORY_QTE_END});
    EXPECT_EQ(resume.heard, 1);
    Frame();
    EXPECT_EQ(Mediator<UIStoryQTEMediator>().View(), nullptr);
}

// Row 5 gives each copy its own place, sprites and ring. The second half then drives a real press
// and release through the UI driver instead of invoking onClick directly.
TEST_F(StoryScreensTest, TheButtonsAreCopiesOfTheTemplateShowingTheirPressedSprites) {
    Say(N::STORY_QTE_START, std::int32_t{5});
    ASSERT_TRUE(FramesUntil([&] { return Mediator<UIStoryQTEMediator>().View() != nullptr; }));
    UIStoryQTEView& view = *Mediator<UIStoryQTEMediator>().View();
    ASSERT_EQ(view.m_Btns.size(), 3u);
    // The template is read through the view and never counted in m_Btns: three entries in the row
    // give three copies, and the template makes none of them.
    host::GameObject& templ = view.m_BtnObj->GetGameObject();
    EXPECT_FALSE(templ.ActiveSelf()) << "the template stays hidden";
    const char* up[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < 3; ++i) {
        host::GameObject& button = *view.m_Btns[i];
        SCOPED_TRACE(button.Path());
        // The name is the button's index in the row, not its place in m_Btns. That is why the list
        // can shrink while the remaining names stay put.
        EXPECT_EQ(button.Name(), std::to_string(i));
        EXPECT_EQ(button.Parent(), &view.GetGameObject());
        EXPECT_TRUE(button.ActiveSelf());
        EXPECT_EQ(button.GetTransform().LocalPosition(), glm::vec3(100.0f * static_cast<float>(i), 0, 0));
        EXPECT_EQ(button.GetComponent<host::Image>()->sprite.name, up[i]);
        EXPECT_EQ(button.GetComponent<host::Button>()->spriteState.pressedSprite.name,
                  std::string(up[i]) + "1");
        // The graphic must be the copy's own image. If it still pointed at the template's, the
        // pressed sprite would be set on a hidden object and the button under the finger would not
        // change.
        EXPECT_EQ(button.GetComponent<host::Button>()->targetGraphic.Get(),
                  button.GetComponent<host::Image>());
        EXPECT_FALSE(button.FindChild("Text")->ActiveSelf()) << "the template's caption is off";
        host::GameObject* cd = button.FindChild("CD");
        ASSERT_NE(cd, nullptr);
        EXPECT_TRUE(cd->ActiveSelf());
        EXPECT_EQ(cd->GetComponent<host::Image>()->sprite.name, "ring");
    }
    EXPECT_EQ(view.m_Tip->sprite.name, "tip");
    EXPECT_EQ(view.m_Tip->GetGameObject().GetTransform().LocalPosition(), glm::vec3(10, 20, 0));

    // A finger held on a button shows its pressed sprite; lifted there, it taps the button.
    const std::string path = view.m_Btns[2]->Path();
    ASSERT_TRUE(host::UiDriver::Press(path).reached);
    EXPECT_EQ(view.m_Btns[2]->GetComponent<host::Image>()->Describe(), "sprite=SpriteSheet/common_ui:c1");
    // A second button is looked at during the press to prove that the sprite change stays with the
    // one held.
    EXPECT_EQ(view.m_Btns[0]->GetComponent<host::Image>()->Describe(), "sprite=SpriteSheet/common_ui:a");
    ASSERT_TRUE(host::UiDriver::Release(path).reached);
    ASSERT_EQ(view.m_Btns.size(), 2u);
    // The last entry is now the one named "1", so it was button 2 that went and not merely some
    // button.
    EXPECT_EQ(view.m_Btns[1]->Name(), "1");

    // A row without a ring hides each copy's.
    Say(N::STORY_QTE_START, std::int32_t{6});
    ASSERT_TRUE(FramesUntil([&] {
        UIStoryQTEView* shown = Mediator<UIStoryQTEMediator>().View();
        return shown && shown->m_Btns.size() == 2u;
    }));
    for (const auto& button : Mediator<UIStoryQTEMediator>().View()->m_Btns)
        EXPECT_FALSE(button->FindChild("CD")->ActiveSelf());
}

// Row 7 names a click effect whose art cannot be loaded. If a button waited for that effect before
// leaving, the event would never end and the cutscene would not resume.
TEST_F(StoryScreensTest, AClickEffectThatCannotBeShownStillLetsItsButtonGo) {
    ResumeEar resume;
    Say(N::STORY_QTE_START, std::int32_t{7});
    ASSERT_TRUE(FramesUntil([&] { return Mediator<UIStoryQTEMediator>().View() != nullptr; }));
    UIStoryQTEView& view = *Mediator<UIStoryQTEMediator>().View();
    ASSERT_EQ(view.m_Btns.size(), 2u);
    std::vector<std::string> said;
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    // The click effect's art is missing here; the failure still plays both buttons out, in order.
    for (int i = 0; i < 12 && Mediator<UIStoryQTEMediator>().View(); ++i) Frame(0.1);
    host::UserLines::ResetForTests();
    EXPECT_EQ(said, (std::vector<std::string>{"cutscene: quick-time failed",
                                              "cutscene: quick-time button 0 played out",
                                              "cutscene: quick-time button 1 played out"}));
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::STORY_QTE_END});
    EXPECT_EQ(resume.heard, 1);
}

// The resume has to come after the last button of row 6, and immediately for an event the table
// does not have. Otherwise a cutscene waiting on the event would hang.
TEST_F(StoryScreensTest, ButtonsWithoutAPlaceCountAsTappedAndAnUnknownEventResumesAtOnce) {
    ResumeEar resume;
    Say(N::STORY_QTE_START, std::int32_t{6});
    ASSERT_TRUE(FramesUntil([&] { return Mediator<UIStoryQTEMediator>().View() != nullptr; }));
    UIStoryQTEView& view = *Mediator<UIStoryQTEMediator>().View();
    ASSERT_EQ(view.m_Btns.size(), 2u);
    // The row's noticePic is empty, and the tip is hidden then, not left showing its old sprite.
    EXPECT_FALSE(view.m_Tip->GetGameObject().ActiveSelf());
    // No limit: nothing fails while the player waits.
    for (int i = 0; i < 50; ++i) Frame(0.1);
    EXPECT_EQ(view.m_Btns.size(), 2u);
    // The front button is looked up again for each tap, as the tap removes it and the next one
    // moves up. Both taps together give a single resume, heard without running a frame.
    for (int i = 0; i < 2; ++i) view.m_Btns.front()->GetComponent<host::Button>()->onClick.Invoke();
    EXPECT_EQ(resume.heard, 1);
    // No Qte row has the id 77. No screen is waited for here: the second resume is already counted
    // when Say returns.
    Say(N::STORY_QTE_START, std::int32_t{77});
    EXPECT_EQ(resume.heard, 2);
}

// The quick-time screen still up after its mediator is gone (the facade torn down and another one
// made): a tap on its buttons reaches nobody.
TEST_F(StoryScreensTest, TheQuickTimeButtonsOfAMediatorThatIsGoneCallNobody) {
    Say(N::STORY_QTE_START, std::int32_t{6});
    ASSERT_TRUE(FramesUntil([&] { return Mediator<UIStoryQTEMediator>().View() != nullptr; }));
    UIStoryQTEView& view = *Mediator<UIStoryQTEMediator>().View();
    ASSERT_EQ(view.m_Btns.size(), 2u);
    // The mediators go with the facade while the screen stays in the UI, so `view` remains valid
    // and its buttons still carry their click handlers.
    facade.reset();
    // The new facade registers nothing but still records STORY_QTE_END. A tap that got through to
    // the bus of the new facade would therefore show up in Names().
    MakeFacade([](login_test::ScreensFacade&) {}, [](login_test::ScreensFacade&) {}, {N::STORY_QTE_END});
    std::vector<std::string> said;
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    view.m_Btns.front()->GetComponent<host::Button>()->onClick.Invoke();
    host::UserLines::ResetForTests();
    EXPECT_TRUE(said.empty());
    // The tapped button itself stays as well, since taking it out of the list was the lost
    // mediator's work.
    EXPECT_EQ(view.m_Btns.size(), 2u);
    EXPECT_TRUE(facade->Names().empty());
}

// Row 6 names no button effects, so the test builds them and adds them to the view's list. Having
// no limit, the row also keeps the buttons up for as long as the measurements take.
TEST_F(StoryScreensTest, TheButtonsEffectsKeepRealTimeAndATappedButtonsEffectGoes) {
    engine->SetTimeScale(0.1);
    Say(N::STORY_QTE_START, std::int32_t{6});
    ASSERT_TRUE(FramesUntil([&] { return Mediator<UIStoryQTEMediator>().View() != nullptr; }));
    UIStoryQTEView& view = *Mediator<UIStoryQTEMediator>().View();
    ASSERT_EQ(view.m_Btns.size(), 2u);
    // One effect under each button, its particles one level down, as the effect assets are made.
    std::vector<host::GameObject*> effects;
    std::vector<host::ParticleSystem*> systems;
    for (const auto& button : view.m_Btns) {
        host::GameObject& effect = host::GameObject::Create("UI_qte_btn", button.Get());
        systems.push_back(&host::GameObject::Create("sparks", &effect).AddComponent<host::ParticleSystem>());
        effects.push_back(&effect);
        view.m_BtnEffects.emplace_back(&effect);
    }
    Frame(0.1);
    // The time is read after a first frame and only differences are compared, so whatever the
    // first update does to the particles does not matter.
    const float start = systems[0]->time();
    for (int i = 0; i < 10; ++i) Frame(0.1);
    EXPECT_NEAR(systems[0]->time() - start, 1.0f, 0.02f) << "a real second at a tenth of the game's speed";
    // A system that also ran by itself would gain another 0.1 s of game time here, 1.1 s in all,
    // which the 0.02 tolerance above rejects.
    EXPECT_TRUE(systems[0]->isPaused()) << "advanced by hand only";
    view.m_Btns[0]->GetComponent<host::Button>()->onClick.Invoke();
    Frame(0.1);
    EXPECT_FALSE(effects[0]->ActiveSelf()) << "the tapped button's effect is off";
    EXPECT_TRUE(effects[1]->ActiveSelf());
    // The effect left behind must keep advancing after its neighbour went, here by one more frame
    // of 0.1 s.
    const float other = systems[1]->time();
    Frame(0.1);
    EXPECT_NEAR(systems[1]->time() - other, 0.1f, 0.01f);
}

// Row 9001 shows its band from 500 ms to 3000 ms, both counted from the card's opening. Counted
// from the band's own appearance, the end would fall at 3.5 s and the check at 3.1 s would fail.
TEST_F(StoryScreensTest, TheBossBandShowsBetweenItsDelaysAndACardOutsideACutsceneClosesItself) {
    host::GameObject& eye = host::GameObject::Create("Main Camera");
    StoryController& story = eye.AddComponent<StoryController>();
    // The controller's actionGroup selects the monster row: the message that opens the card
    // carries no id.
    story.actionGroup = 9001;
    Say(N::SHOW_BOSS_SHOW_VIEW);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<BossShowMediator>().View() != nullptr; }));
    BossShowView& card = *Mediator<BossShowMediator>().View();
    host::GameObject& band = card.bossShowBg->GetGameObject();
    // The table writes its tags in round brackets and its line break as a backslash and an n. The
    // label must show real rich-text tags and a real line break.
    EXPECT_EQ(card.bossDesc->text, "<color=red>山贼</color>\n头目");
    double t = 0;
    // The slack absorbs rounding: ten additions of 0.1 give slightly less than 1, and a plain
    // comparison would then run one frame too many.
    auto until = [&](double at) {
        while (t < at - 1e-9) {
            Frame(0.1);
            t += 0.1;
        }
    };
    until(0.4);
    EXPECT_FALSE(band.ActiveSelf());
    until(0.6);
    EXPECT_TRUE(band.ActiveSelf());
    until(2.9);
    EXPECT_TRUE(band.ActiveSelf());
    until(3.1);
    EXPECT_FALSE(band.ActiveSelf());
    // With no cutscene lock taken the card closes by itself about 15 s after opening, long after
    // its band is gone.
    until(14.9);
    EXPECT_NE(UIManager::GetUI(BossShowView::kAssetName), nullptr);
    until(15.2);
    EXPECT_EQ(UIManager::GetUI(BossShowView::kAssetName), nullptr);
}

TEST_F(StoryScreensTest, TheClanCardSlidesInItsCaptionSkillsAndPortrait) {
    host::GameObject& eye = host::GameObject::Create("Main Camera");
    eye.AddComponent<StoryController>().actionGroup = 9002;
    Say(N::SHOW_BOSS_SHOW_VIEW);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<BossShowMediator>().View() != nullptr; }));
    BossShowView& card = *Mediator<BossShowMediator>().View();
    // Three frames make 0.3 s, past the row's delay of 200 ms but early enough to catch the slide
    // under way.
    for (int i = 0; i < 3; ++i) Frame(0.1);
    ASSERT_TRUE(card.m_stoneNode->GetGameObject().ActiveSelf());
    // Titles come from NewSkill and descriptions from the monster row's StorySkillList, where 7001
    // is paired with a longer text. The list's third entry repeats 7001 and must not take over
    // either of the two places.
    EXPECT_EQ(card.m_titleSkill1->text, "金钟罩") << "the name is the skill row's";
    EXPECT_EQ(card.m_titleSkill2->text, "狮子吼");
    EXPECT_EQ(card.m_desSkill2->text, "狮子吼震敌");
    EXPECT_EQ(card.m_iconSkill1->sprite.name, "skill_7001");
    EXPECT_EQ(card.m_iconSkill1->sprite.atlas, "SpriteSheet/" + NewClanType::getClanSkillIconPath(2));
    EXPECT_EQ(card.m_photo->sprite.name, "role_bust_2");
    const auto x = [](host::Component* part) {
        return part->GetGameObject().GetTransform().LocalPosition().x;
    };
    EXPECT_LT(x(card.m_photo), -315.0f) << "still sliding in";
    // At 1.1 s the slides are over, and the parts must rest exactly on their final places.
    for (int i = 0; i < 8; ++i) Frame(0.1);
    EXPECT_FLOAT_EQ(x(card.m_textClanDes), 0);
    EXPECT_FLOAT_EQ(x(card.m_skillNode), -100);
    EXPECT_FLOAT_EQ(x(card.m_photo), -315);
    EXPECT_FLOAT_EQ(card.m_photo->GetGameObject().GetTransform().LocalPosition().y, 65);
}

TEST_F(StoryScreensTest, ACardUnderTheLockWaitsForTheCloseUpsEnd) {
    host::GameObject& eye = host::GameObject::Create("Main Camera");
    eye.AddComponent<StoryController>().actionGroup = 9001;
    // The close-up's group has no file here: it ends at the controller's first frame, and the lock
    // of the cutscene around the card is taken after.
    Frame();
    StoryMgr::isPlayingCG = true;
    Say(N::SHOW_BOSS_SHOW_VIEW);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<BossShowMediator>().View() != nullptr; }));
    // Sixteen seconds pass, more than the 15 after which the unlocked card in the earlier test is
    // gone. Only the lock can be keeping this one open.
    for (int i = 0; i < 160; ++i) Frame(0.1);
    EXPECT_NE(UIManager::GetUI(BossShowView::kAssetName), nullptr);
    // The close message works although isPlayingCG is still true: the lock holds back the card's
    // own timer, not an explicit close.
    Say(N::CLOSE_BOSS_SHOW_VIEW);
    Frame();
    EXPECT_EQ(UIManager::GetUI(BossShowView::kAssetName), nullptr);
}

}  // namespace

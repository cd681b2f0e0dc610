// The luck-draw page: the next draw's texts and price, the price checked against jade plus silver
// ingot, the draw asked for only once the effect's particles have stopped, one request per
// animation, and the page after the last draw.

#include <string>

#include "features/welfare/newarea/pages/ActivityLuckMediator.h"
#include "features/welfare/newarea/pages/ActivityLuckPage.h"
#include "host/fx/ParticleSystem.h"
#include "host/scene/Engine.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/welfare/newarea/EventPagesFixture.h"

namespace {

using namespace event_pages_test;

class ActivityLuckPageTest : public EventPagesTest {
protected:
    void SetUp() override {
        EventPagesTest::SetUp();
        Start([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<ActivityLuckMediator>());
        });
    }
    static ActivityLuckMediator& Mediator() {
        return *host::Facade::Current()->RetrieveMediator<ActivityLuckMediator>(ActivityLuckMediator::NAME);
    }
    // Sets both currencies, because the price is compared with their sum.
    static void Points(std::int32_t jade, std::int32_t silver) {
        ResourcePointProxy::Current()->SetNumById(ActivityLuckMediator::kJade, jade, jade);
        ResourcePointProxy::Current()->SetNumById(ActivityLuckMediator::kSilverIngot, silver, silver);
    }
    // An effect as its bundle would give it: one particle system running for the seconds.
    static host::GameObject& Effect(float seconds) {
        host::GameObject& effect = host::GameObject::Create("UI_yaoqiantong2");
        auto& particles = effect.AddComponent<host::ParticleSystem>();
        // Without looping the system stops by itself after its duration, and that stop is what the
        // page's wait looks for.
        particles.loop = false;
        particles.duration = seconds;
        particles.Play();
        return effect;
    }
    // Length 2 and command 17501 (0x445D) with no values: the client does not say which draw it
    // wants.
    const Bytes kDraw = {0x00, 0x00, 0x00, 0x02, 0x5D, 0x44};
};

TEST_F(ActivityLuckPageTest, TheNextDrawShowsItsLinesAndPriceAndThePriceIsCheckedAtTheTap) {
    Record(20, 12, 0, "", "", "");
    // 60 + 39 = 99, one short of the first draw's price of 100.
    Points(60, 39);
    ActivityLuckPage* page = Show<ActivityLuckPage>(20);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->m_GoEnable->ActiveSelf());
    EXPECT_FALSE(page->m_GoDisable->ActiveSelf());
    EXPECT_EQ(page->m_TxtLeftCount->text, "剩余次数：2");
    // The table holds "a|第一行"; only the part after the bar is shown.
    EXPECT_EQ(page->m_TxtLb1->text, "第一行");
    EXPECT_EQ(page->m_TxtLb3->text, "第三行");
    EXPECT_EQ(page->m_TxtNeed->text, "花费 100");
    EXPECT_EQ(page->m_TxtCoin->text, "60");
    EXPECT_EQ(page->m_TxtCoinBind->text, "39");
    // The red point follows whether the next draw can be paid for, so it is off at 99 and on at
    // 100.
    EXPECT_FALSE(page->m_GoRedPoint->ActiveSelf());
    Tap(page->m_BtnConfirm);
    EXPECT_EQ(Tips(), std::vector<std::string>{"玉石NotEnough"});
    Points(60, 40);
    // The new points reach the red point only after frames have run.
    Frames(2);
    EXPECT_TRUE(page->m_GoRedPoint->ActiveSelf());
    Tap(page->m_BtnConfirm);
    // The count is still the one from the first tap, so paying the exact price raises no new tip.
    EXPECT_EQ(Tips().size(), 1u) << "exactly the price draws";
}

TEST_F(ActivityLuckPageTest, TheDrawIsAskedOnceAfterTheParticlesStopAndASecondEffectIsDropped) {
    Record(20, 12, 0, "", "", "");
    Points(100, 0);
    ActivityLuckPage* page = Show<ActivityLuckPage>(20);
    ASSERT_NE(page, nullptr);
    // The effect is handed over directly, so no bundle has to load.
    Mediator().OnEffect(Effect(2));
    EXPECT_FALSE(page->m_GoT->ActiveSelf());
    EXPECT_EQ(page->m_GoEffectContainer->ChildCount(), 1u);
    host::GameObject& second = Effect(2);
    // The handle reads as false once its object is destroyed, which the plain reference could not
    // tell.
    host::Handle<host::GameObject> dropped(&second);
    Mediator().OnEffect(second);
    Frames(10);
    EXPECT_FALSE(dropped) << "a second effect while one plays is destroyed";
    EXPECT_EQ(Count(17501), 0u) << "no draw while the particles play";
    // Each step advances one second, so three carry the clock past the two-second effect.
    for (int i = 0; i < 3; ++i) Frame(1);
    EXPECT_TRUE(Arrives(kDraw));
    // Two effects were handed over, yet only the one that played leads to a request.
    EXPECT_EQ(Count(17501), 1u);
    EXPECT_TRUE(page->m_GoT->ActiveSelf());

    // The reply moves to the next draw; after the last one only the spent group shows.
    Model().OnResponseLuckyDraw(1, 0);
    // Draw 1 is done, so the price now comes from the second table row.
    EXPECT_EQ(page->m_TxtNeed->text, "花费 200");
    // The table has two rows, so draw 2 is the last and nothing remains to be drawn.
    Model().OnResponseLuckyDraw(2, 0);
    EXPECT_FALSE(page->m_GoEnable->ActiveSelf());
    EXPECT_TRUE(page->m_GoDisable->ActiveSelf());
    EXPECT_FALSE(Model().CanDraw());
}

TEST_F(ActivityLuckPageTest, AnEffectWithoutParticlesEndsTheWaitAndDraws) {
    Record(20, 12, 0, "", "", "");
    ActivityLuckPage* page = Show<ActivityLuckPage>(20);
    ASSERT_NE(page, nullptr);
    // No points are given in this test and the draw still goes out: the price is checked at the
    // button, not again when the effect arrives.
    Mediator().OnEffect(host::GameObject::Create("UI_yaoqiantong2"));
    EXPECT_TRUE(Arrives(kDraw));
    EXPECT_TRUE(Logged("has no particle system, the wait ends"));
}

TEST_F(ActivityLuckPageTest, APageClosedWhileTheEffectPlaysEndsTheWaitWithoutADraw) {
    Record(20, 12, 0, "", "", "");
    ActivityLuckPage* page = Show<ActivityLuckPage>(20);
    ASSERT_NE(page, nullptr);
    Mediator().OnEffect(Effect(2));
    Frames(2);
    // Destroys the page at once, taking the effect container with it; the page pointer must not be
    // used after this.
    host::Engine::DestroyImmediate(page->GetGameObject());
    Frames(5);
    EXPECT_TRUE(Logged("effect container is gone, the wait ends"));
    // Runs past the time the effect would have ended, so a draw that was merely late would be
    // counted too.
    for (int i = 0; i < 3; ++i) Frame(1);
    EXPECT_EQ(Count(17501), 0u);
}

TEST_F(ActivityLuckPageTest, TheTimeLeftTurnsToTheEndedTextWhileTheButtonStays) {
    // The record ends 5 seconds from now, and the ten one-second steps below go well beyond it.
    Record(20, 12, 0, "", "", "", 5);
    ActivityLuckPage* page = Show<ActivityLuckPage>(20);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->m_TxtLeftTime->text, "hdsjyg");
    for (int i = 0; i < 10; ++i) Frame(1);
    EXPECT_EQ(page->m_TxtLeftTime->text, "hdsjyg");
    // Only the text changes at the end; the button is not hidden with it.
    EXPECT_TRUE(page->m_BtnConfirm->GetGameObject().ActiveInHierarchy());
}

}  // namespace

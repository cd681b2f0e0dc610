// The ceremony screen on the manual clock: it opens on entering the wedding with the time, the
// candy count and the couple's heads, counts the wedding and the next wave down, drops the red
// packets of a wave for guests only, throws candy or sets off fireworks by identity, hides for the
// photo mode, relays the dance, and closes at the wedding's end or on a scene change.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/marriage/ceremony/CeremonyDump.h"
#include "features/marriage/ceremony/HongbaoTemplateView.h"
#include "features/marriage/ceremony/MarryingMediator.h"
#include "features/marriage/ceremony/MarryingMessage.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/system/LocalTime.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/UiDriver.h"
#include "tests/features/marriage/CeremonyFixture.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using N = NotificationConstant;
using Message::MarryingMessage;
constexpr const char* kWindow = "UIRoot/CanvasLayers/Game/MarryingView/";

// Tests here drive the real proxy and mediator together: a call or message reaches the proxy, its
// notification reaches the mediator, and the checks look at the view, at the model's counters and
// at the bytes sent.
class CeremonyScreenTest : public CeremonyFixture {
protected:
    void SetUp() override {
        CeremonyFixture::SetUp();
        capture->RegisterProxy(std::make_unique<MarryingProxy>());
        capture->RegisterMediator(std::make_unique<MarryingMediator>());
        host::LocalTime::SetForTests(host::LocalTimeReading{2027, 1, 2, 1, 10, 0, 0});
        // The numbered timers move with the world's frames, which run while the hero is in.
        controller->setHero(&MakeHero({0, 0, 0}, 0));
    }
    void TearDown() override {
        // The pinned time is static state. Passing nullopt lifts it, or it would carry over into
        // whichever test runs next.
        host::LocalTime::SetForTests(std::nullopt);
        CeremonyFixture::TearDown();
    }
    static MarryingProxy& model() { return *MarryingProxy::Current(); }
    MarryingMediator& mediator() {
        // The cast result is dereferenced unchecked, so the mediator must be registered, as SetUp
        // does, before this is called.
        return *dynamic_cast<MarryingMediator*>(capture->RetrieveMediator(MarryingMediator::NAME));
    }
    // Null while no ceremony screen is open. The tests use it as the sign of an open screen, and
    // the wait in Enter relies on it.
    MarryingView* view() { return mediator().M_MarryingView(); }

    // Enters a wedding of `timeLeft` seconds, the next wave in `next`, as `identity`, the husband of
    // career `husbandClan`.
    MarryingView& Enter(std::int32_t identity, std::int32_t timeLeft = 605, std::int32_t next = 5,
                        std::int32_t husbandClan = 4) {
        MarryWeddingVO mwv{1, timeLeft, 30, 100, next, identity};
        WeddingListVO couple;
        couple.HusbandId = 20001;
        couple.HusbandClan = husbandClan;
        couple.HusbandLv = 45;
        couple.HusbandName = "张三";
        couple.WifeId = 20002;
        couple.WifeClan = 5;
        couple.WifeLv = 44;
        couple.WifeName = "李四";
        model().ReveiveEnterScene(mwv, couple);
        // On a second entry the screen is already there, so the wait ends at once and the same
        // view is filled again. A caller that needs a fresh screen has to close the old one first.
        FramesUntil([this] { return view() != nullptr; }, 30, 1.0 / 30);
        // The method returns a reference, and the fatal assertions of the test library work only
        // in void functions, so a screen that fails to open is reported by an exception, after the
        // log that may tell why.
        if (!view()) {
            for (const std::string& line : logged) std::cerr << line << "\n";
            throw std::runtime_error("the ceremony screen did not open");
        }
        // Half a frame on, so that the once-a-second ticks fall inside the frames of Seconds.
        Frame(0.05);
        return *view();
    }
    // A red-packet wave of `count` in `time` seconds.
    static void Wave(std::uint8_t count, std::uint8_t time = 60) {
        // Time and count are single bytes here, so neither can exceed 255. The test with a larger
        // wave calls the model directly.
        Feed(MarryingMessage::MarryWeddingBonus, {1, 0, 0, 0, time, 0, 0, 0, count, 0, 0, 0});
    }
    static std::vector<HongbaoTemplateView*> Packets() {
        std::vector<HongbaoTemplateView*> packets;
        // The packets hang in the effect layer and not under the ceremony window, which is why
        // they outlive the screen. The pointers returned are good only until a frame destroys a
        // packet; tests that look past that point hold a Handle.
        host::GameObject& layer = UIManager::GetCanvasLayer(CanvasLayerOption::UIEffect)->GetGameObject();
        for (std::size_t i = 0; i < layer.ChildCount(); ++i)
            if (auto* packet = layer.GetChild(i).GetComponent<HongbaoTemplateView>())
                packets.push_back(packet);
        return packets;
    }
    // A tap as the pointer listener takes it.
    static void Tap(host::GameObject& object) {
        PointerClickListener& listener = PointerClickListener::Get(object);
        // A failed assertion here leaves Tap alone; the calling test runs on.
        ASSERT_TRUE(listener.onClick);
        listener.onClick(&object);
    }
    // Seconds in frames of a fiftieth (a timer ticks in the first frame after its second is up,
    // and counts its next second from there).
    void Seconds(int seconds) {
        // Fifty steps of 0.02 make one second. Together with the 0.05 that Enter runs beforehand,
        // a tick falls clearly inside a step and not on the border between two calls.
        for (int i = 0; i < seconds * 50; ++i) Frame(0.02);
    }
};

TEST_F(CeremonyScreenTest, TimesAreMinutesAndSecondsWithMoreMinuteDigitsPast99) {
    struct Case {
        std::int32_t seconds;
        const char* shown;
    } cases[] = {{605, "10:05"}, {65, "01:05"}, {9, "00:09"}, {0, "00:00"}, {599, "09:59"}, {6000, "100:00"}};
    // 605 is 10 times 60 and 5 over. 6000 gives 100 minutes, which are neither cut to two digits
    // nor turned into hours.
    for (const Case& c : cases) EXPECT_EQ(MarryingMediator::FormatTime(c.seconds), c.shown) << c.seconds;
}

TEST_F(CeremonyScreenTest, EnteringOpensTheScreenWithTimesCandyHeadsAndTheIconOfTheIdentity) {
    MarryingView& screen = Enter(1);
    EXPECT_EQ(screen.m_textWeddingTime->text, "10:05");
    EXPECT_EQ(screen.m_textNextTime->text, "00:05");
    EXPECT_EQ(screen.m_textCandyNum->text, "30");
    ASSERT_TRUE(screen.m_husbandHead);
    ASSERT_TRUE(screen.m_wifeHead);
    EXPECT_EQ(screen.m_husbandHead->GetTransform().Parent(), &screen.m_husHeadNode->GetTransform());
    EXPECT_EQ(screen.m_wifeHead->GetTransform().Parent(), &screen.m_wifeHeadNode->GetTransform());
    EXPECT_EQ(screen.m_husbandHead->GetTransform().LocalPosition().y, -11);
    EXPECT_EQ(screen.m_btn1Icon->sprite.name, "candyIcon");
    // A tap on the wife's head opens the operation menu on her.
    Tap(*screen.m_wifeHead);
    ASSERT_EQ(Heard(N::ROLE_OPERATION_VIEW_SHOW), 1u);
    // The cast must name the exact type in the notification: an id sent as a 32-bit number would
    // throw here, not convert.
    EXPECT_EQ(std::any_cast<std::int64_t>(capture->Heard().back().Body()), 20002);

    // Entering again (as a guest now) rebuilds the heads and the icon on the same screen.
    host::Handle<host::GameObject> oldHead = screen.m_husbandHead;
    // The returned reference is compared by address: the window is filled again, not opened a
    // second time.
    EXPECT_EQ(&Enter(2), &screen);
    // The replaced head goes away in the course of a frame, not inside the entry call, so one
    // frame has to pass before its handle is checked.
    Frame(0.01);
    EXPECT_FALSE(oldHead) << "the previous heads are destroyed";
    EXPECT_EQ(screen.m_btn1Icon->sprite.name, "marryFlower");
}

TEST_F(CeremonyScreenTest, TheWeddingAndTheNextWaveCountDownOnceASecond) {
    MarryingView& screen = Enter(2, 605, 2);
    Seconds(1);
    EXPECT_EQ(screen.m_textWeddingTime->text, "10:04");
    EXPECT_EQ(model().m_mwv->TimeLeft, 604);
    EXPECT_EQ(screen.m_textNextTime->text, "00:01");
    EXPECT_TRUE(screen.m_next->ActiveSelf());
    Seconds(1);
    // The tick that brings the count from 1 to 0 hides the group itself; "00:00" is not left
    // standing for a second.
    EXPECT_FALSE(screen.m_next->ActiveSelf()) << "no wave to wait for";
    EXPECT_EQ(screen.m_textWeddingTime->text, "10:03");

    // A new announcement replaces the count-down.
    Wave(0, 90);
    // A wave of zero packets still carries its time. The model takes the 90 at once, and the first
    // tick after it, at 89, brings the hidden group back.
    EXPECT_EQ(model().m_nextTime, 90);
    Seconds(1);
    EXPECT_TRUE(screen.m_next->ActiveSelf());
    EXPECT_EQ(screen.m_textNextTime->text, "01:29");
    Seconds(1);
    // 90 less two ticks is 88. Had the timer of the entry gone on beside the new one, two ticks of
    // each would have left 86.
    EXPECT_EQ(model().m_nextTime, 88) << "one count-down, not two";
}

TEST_F(CeremonyScreenTest, AnUnknownCareerLeavesThatHeadOutAndAWeddingWithNoTimeLeftCountsNothing) {
    // No time left, the next wave in 5 seconds, and a husband of career 9. The two count-downs are
    // separate: the wedding's stays at zero while the other goes from 5 to 3.
    MarryingView& screen = Enter(2, 0, 5, 9);
    EXPECT_FALSE(screen.m_husbandHead) << "no portrait for career 9";
    EXPECT_TRUE(screen.m_wifeHead);
    EXPECT_EQ(screen.m_btn1Icon->sprite.name, "marryFlower") << "the rest of the fill went on";
    EXPECT_EQ(Logged("wedding head could not be made"), 1u);
    Seconds(2);
    EXPECT_EQ(screen.m_textWeddingTime->text, "00:00") << "no count below zero";
    EXPECT_EQ(model().m_mwv->TimeLeft, 0);
    EXPECT_EQ(screen.m_textNextTime->text, "00:03") << "the next wave still counts";
}

TEST_F(CeremonyScreenTest, ANextWaveAtTheLowestNumberCountsNoFurtherThanZero) {
    MarryingView& screen = Enter(2, 605, std::numeric_limits<std::int32_t>::min());
    Seconds(2);
    // Taking one off the lowest 32-bit number would overflow. The count is brought to zero
    // instead, and the group hides as it does after a normal count.
    EXPECT_EQ(model().m_nextTime, 0);
    EXPECT_FALSE(screen.m_next->ActiveSelf());
}

TEST_F(CeremonyScreenTest, WithNoTimeToTheNextWaveTheGroupHidesOnTheFirstTick) {
    MarryingView& screen = Enter(2, 605, 0);
    // The group is visible straight after entry even with nothing to wait for. It is the tick that
    // decides, so it hides a second later.
    EXPECT_TRUE(screen.m_next->ActiveSelf());
    Seconds(1);
    EXPECT_FALSE(screen.m_next->ActiveSelf());
}

TEST_F(CeremonyScreenTest, GuestsSeeRedPacketsFallAndATapAsksForOne) {
    Enter(2);
    Wave(3);
    std::vector<HongbaoTemplateView*> packets = Packets();
    ASSERT_EQ(packets.size(), 3u);
    for (HongbaoTemplateView* packet : packets) {
        // Start places are drawn within fixed limits: sideways from -495 to 494, and upwards from
        // 450 to 4999. The height also decides how long the fall takes.
        const glm::vec3 at = packet->GetTransform().LocalPosition();
        EXPECT_GE(at.x, -495);
        EXPECT_LE(at.x, 494);
        EXPECT_GE(at.y, 450);
        EXPECT_LE(at.y, 4999);
    }
    // Packet 0 always starts at the same place, whatever the clock says.
    const glm::vec3 first = packets[0]->GetTransform().LocalPosition();
    // The draw for index 0 can be repeated here and compared exactly: the whole numbers are small
    // enough for a float to hold without rounding.
    const HongbaoTemplateView::Fall zero = HongbaoTemplateView::DrawFall(0);
    EXPECT_EQ(first.x, static_cast<float>(zero.x));
    EXPECT_EQ(first.y, static_cast<float>(zero.d));

    // A handle and not a pointer, because the tap destroys the packet; the handle then turns
    // false, where the pointer would dangle.
    host::Handle<host::GameObject> tapped(&packets[1]->GetGameObject());
    Tap(packets[1]->m_btnClick->GetGameObject());
    Frame(0.01);
    EXPECT_FALSE(tapped);
    EXPECT_EQ(Sent(), (std::vector<realm::Bytes>{{0x41, 0x5A}}));

    // A new wave leaves the falling packets where they are.
    Wave(2);
    // Three packets less the tapped one, plus two new ones.
    EXPECT_EQ(Packets().size(), 4u);
    // Untouched packets fall out of the screen within 49 s and go without their tap action.
    int taps = 0;
    // The action that would send the request is replaced by a counter, so a packet that runs its
    // click action at the end of its fall would be noticed.
    for (HongbaoTemplateView* packet : Packets()) packet->m_actClicked = [&taps] { ++taps; };
    // The greatest start height, 4999, gives 49.99 seconds at a hundredth of a second for each
    // unit, so 50 seconds outlast any fall.
    Seconds(50);
    EXPECT_TRUE(Packets().empty());
    EXPECT_EQ(taps, 0);
}

TEST_F(CeremonyScreenTest, AFallTakesItsStartHeightInHundredthsOfASecond) {
    Enter(2);
    Wave(1);
    ASSERT_EQ(Packets().size(), 1u);
    host::Handle<host::GameObject> packet(&Packets()[0]->GetGameObject());
    const HongbaoTemplateView::Fall fall = HongbaoTemplateView::DrawFall(0);
    // The division drops the rest. If d were 2345 it would give 23: 22 frames of a second and one
    // of a half make 22.5, still short of the end, and the next full second brings 23.5, past it.
    const int seconds = fall.d / 100;
    for (int i = 0; i + 1 < seconds; ++i) Frame(1.0);
    Frame(0.5);
    EXPECT_TRUE(packet) << "still falling";
    EXPECT_GT(packet->GetTransform().LocalPosition().y, HongbaoTemplateView::kFallEnd);
    Frame(1.0);
    Frame(0.01);
    EXPECT_FALSE(packet);
}

// A packet starts above the 1280 x 720 screen's top edge, out of a finger's reach; its fall brings
// it into view, where a press at its centre reaches its button and asks for the packet.
TEST_F(CeremonyScreenTest, AFallingPacketComesIntoViewWhereAPressReachesIt) {
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    Enter(2);
    Wave(1);
    ASSERT_EQ(Packets().size(), 1u);
    host::GameObject& button = Packets()[0]->m_btnClick->GetGameObject();
    // Worked out anew on each call, since the button moves with its packet. It must not be called
    // once the packet is gone.
    const auto centre = [&button] {
        return host::EventSystem::CanvasToScreen(
            button.GetComponent<host::RectTransform>()->WorldRect().center());
    };
    EXPECT_TRUE(host::UiDriver::OffScreen(centre())) << "at " << centre().y;
    // At most 500 frames of a tenth of a second, 50 seconds in all, so a packet that never came
    // into view would end in the assertion below and not in an endless loop.
    for (int i = 0; i < 50 * 10 && host::UiDriver::OffScreen(centre()); ++i) Frame(0.1);
    ASSERT_FALSE(host::UiDriver::OffScreen(centre()));
    // The switch is global, so it is set back right after the one click, before any check, and
    // does not reach other tests.
    host::SetRefuseOffScreenPresses(true);
    const host::UiDriver::Outcome press = host::UiDriver::Click(button);
    host::SetRefuseOffScreenPresses(false);
    EXPECT_FALSE(press.offScreen) << "at " << press.point.x << ", " << press.point.y;
    EXPECT_TRUE(press.reached) << "covered by " << press.hitPath;
    Frame(0.01);
    EXPECT_TRUE(Packets().empty());
    EXPECT_EQ(Sent(), (std::vector<realm::Bytes>{{0x41, 0x5A}}));
}

TEST_F(CeremonyScreenTest, TheCoupleSeesNoRedPacketsAndAWaveTooLargeIsCut) {
    Enter(1);
    Wave(5);
    EXPECT_TRUE(Packets().empty());
    Enter(2);
    // Far more than the one-byte count of Wave can express. The 200 found are all from this call,
    // because the wave sent to the couple made none.
    model().ReceiveHongbao(100000);
    EXPECT_EQ(Packets().size(), 200u);
    EXPECT_EQ(Logged("red packets drops 200"), 1u);
}

TEST_F(CeremonyScreenTest, TheFirstButtonThrowsCandyOrSetsOffFireworksWhenTheBagHoldsThem) {
    struct Case {
        std::int32_t identity;
        std::int32_t item;
        const char* missing;
    } cases[] = {{1, kCandy, "当前糖果数量不足！请购买"}, {2, kFireworks, "当前烟花数量不足！请购买"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity);
        // Both item lists are emptied, or an item from the round before could satisfy the check
        // for a missing one.
        ItemProxy::Current()->parcel_itemList.clear();
        ItemProxy::Current()->m_itemList.clear();
        PopTips::ResetForTests();
        capture->ClearHeard();
        Enter(c.identity);
        ASSERT_TRUE(host::UiDriver::Click(std::string(kWindow) + "ButtonSet/Button1").reached);
        EXPECT_EQ(Tips(), std::vector<std::string>{c.missing});
        ASSERT_EQ(Heard(N::SHOW_GET_WAY_VIEW), 1u);
        // The body names the missing item and the amount wanted, one piece. The type in the cast
        // has to match exactly.
        EXPECT_EQ((std::any_cast<std::array<std::int32_t, 2>>(capture->Heard().back().Body())),
                  (std::array<std::int32_t, 2>{c.item, 1}));
        EXPECT_TRUE(Sent().empty());

        Put(c.item, 1);
        ASSERT_TRUE(host::UiDriver::Click(std::string(kWindow) + "ButtonSet/Button1").reached);
        // The same bytes for both identities. The first field is 1 because the item is the first
        // put into an emptied bag; it does not tell candy from fireworks.
        EXPECT_EQ(Sent(), (std::vector<realm::Bytes>{
                              {0x5C, 0x1B, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x11, 0x27, 0, 0, 0, 0, 0, 0}}));
        EXPECT_EQ(Tips().back(), "发送糖果成功，糖果已经洒落在地上！");
    }
}

TEST_F(CeremonyScreenTest, TheOtherButtonsPlayTheEmoteOpenThePhotoModeAndTheBulletComments) {
    Enter(2);
    // Button3 comes last on purpose: the photo mode hides the whole screen, and no button after it
    // could be reached. The checks below follow this order, 2, 4, 3.
    for (const char* button : {"Button2", "Button4", "Button3"})
        ASSERT_TRUE(host::UiDriver::Click(std::string(kWindow) + "ButtonSet/" + button).reached) << button;
    const auto& heard = capture->Heard();
    // The notifications are counted from the end, as entering the wedding has already sent some of
    // its own.
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[heard.size() - 3].Name(), "PLAY_ANIMATION");
    EXPECT_EQ(std::any_cast<std::int32_t>(heard[heard.size() - 3].Body()), 5);
    EXPECT_EQ(heard[heard.size() - 2].Name(), "BULLET_WORDS_VIEW_SHOW");
    EXPECT_EQ(heard.back().Name(), "OPEN_TAKE_PHOTOPANEL");
    EXPECT_EQ(std::any_cast<std::int32_t>(heard.back().Body()), 0);
}

TEST_F(CeremonyScreenTest, ThePhotoModeHidesTheScreenAndItsCloseBringsItBackUnlessTheWeddingEnded) {
    MarryingView& screen = Enter(2);
    ASSERT_TRUE(host::UiDriver::Click(std::string(kWindow) + "ButtonSet/Button3").reached);
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
    EXPECT_TRUE(mediator().m_isClickPhoto);
    NotifyFacade(N::IS_CLOSE_TAKE_PHOTOPANLE);
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
    EXPECT_FALSE(mediator().m_isClickPhoto);

    // This time the photo mode is entered by its notification and not by the button, and the
    // wedding ends while the screen is hidden. The later close must find no screen to show and
    // still clear the flag.
    NotifyFacade(N::OPEN_TAKE_PHOTOPANEL, std::int32_t{0});
    Feed(MarryingMessage::MarryWeddingEnd, {});
    Frame(0.01);
    EXPECT_EQ(view(), nullptr);
    NotifyFacade(N::IS_CLOSE_TAKE_PHOTOPANLE);
    Frame(0.01);
    EXPECT_EQ(UIManager::GetUI(MarryingView::kAssetName), nullptr) << "nothing reappears";
    EXPECT_FALSE(mediator().m_isClickPhoto);
}

TEST_F(CeremonyScreenTest, TheEndOrASceneChangeClosesTheScreenAndStopsItsClocks) {
    for (const char* closer : {"MARRY_WEDDING_VIEW_CLOSE", "ROLE_CHANGE_SCENE"}) {
        SCOPED_TRACE(closer);
        host::Handle<MarryingView> screen(&Enter(2));
        Wave(2);
        NotifyFacade(closer);
        Frame(0.01);
        EXPECT_FALSE(screen) << "destroyed";
        EXPECT_EQ(view(), nullptr);
        // Closing the screen leaves the model's data in place, so the numbers can be read before
        // and after. If a timer had survived, two seconds would have lowered both.
        const std::int32_t left = model().m_mwv->TimeLeft;
        const std::int32_t next = model().m_nextTime;
        Seconds(2);
        EXPECT_EQ(model().m_mwv->TimeLeft, left);
        EXPECT_EQ(model().m_nextTime, next);
        EXPECT_EQ(Packets().size(), 2u) << "falling packets end with their fall";
        // Lets the two packets of this round fall out, or the next round would find four and not
        // two.
        Seconds(50);
    }
    NotifyFacade(N::ROLE_CHANGE_SCENE);  // without a screen: nothing
}

TEST_F(CeremonyScreenTest, TheDanceStateGoesOutWhetherOrNotAWeddingRuns) {
    // No wedding was entered, so there is no screen and no stored state; the mediator passes the
    // flag on all the same, with dancing as 0 and stopping as 1.
    NotifyFacade(N::MARRY_DANCING, true);
    NotifyFacade(N::MARRY_DANCING, false);
    EXPECT_EQ(Sent(), (std::vector<realm::Bytes>{{0x4B, 0x5A, 0, 0, 0, 0}, {0x4B, 0x5A, 1, 0, 0, 0}}));
}

}  // namespace

namespace {

TEST_F(CeremonyScreenTest, TheDumpShowsTheClocksAsTheScreenCountsThem) {
    std::ostringstream before;
    CeremonyDump::Write(before, *capture);
    EXPECT_EQ(before.str(), "wedding ceremony: none\n");
    Enter(2, 605, 3);
    // The wave announces 3 seconds again, and one tick later the dump shows 2 for the wave and 604
    // seconds, 10:04, for the wedding. The candy count is still the 30 of the entry.
    Wave(2, 3);
    Seconds(1);
    std::ostringstream out;
    CeremonyDump::Write(out, *capture);
    EXPECT_EQ(out.str(),
              "wedding ceremony identity=2 time=10:04 next=00:02 candy=30 packets=2 screen=open\n"
              "wedding couple husband=20001 张三 wife=20002 李四\n");
}

}  // namespace

// The activity models against the realm's activity desk over the loopback: the day's numbers, the
// live points and the taken boxes after the HUD is ready, a box taken, a full bag that asks
// nothing, and an activity's reward box, with the requests as the realm receives them.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "features/activity/QOVActivityLivePointBoxProxy.h"
#include "features/activity/QOVActivityMessage.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "realm/activity/ActivityDesk.h"
#include "realm/net/Frames.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "tests/world/RealmReports.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using N = NotificationConstant;

// Runs the client's activity models against a scripted activity desk over a real loopback
// connection. SetUp writes small tables, registers the proxies with the capture, attaches the desk
// to the server, connects the engine and registers the decoders. A test then sends the ready
// request and steps the frame loop until the proxies show the answer. StepUntil watches the
// client's side and Framed the bytes that reached the realm, so each request can be checked at
// both ends.
class ActivityRealm : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables(
            {{"GameSystem",
              Records(
                  R"(<R id="5102" name="神兵幻境" openTime="" recommendTimes="3" openLv="1"/>)"
                  R"(<R id="5115" name="江湖跑酷" openTime="19|00,19|30" recommendTimes="1" openLv="1"/>)")},
             {"LivePointBox", Records(R"(<R id="1" itemAward="100002|1" needLivePoint="20"/>)"
                                      R"(<R id="2" itemAward="100003|1" needLivePoint="40"/>)")}});
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::ACTIVITY_NUMER_UPDATE, N::UPDATE_ACTIVITY_STATE, N::LIVE_POINT_BOX_UPDATE});
        // Registration comes first, because Current() is used on the role proxy a few lines down
        // and on the two activity proxies at the end of SetUp.
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<QOVActivityProxy>());
        capture->RegisterProxy(std::make_unique<QOVActivityLivePointBoxProxy>());
        capture->RegisterProxy(std::make_unique<QOVActivitypanelBossViewProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().level = 20;
        // The script is in place and the desk attached before the client connects, so the first
        // request already finds its answers.
        desk.AddScript({realm::ActivityDesk::Opened(5115)});
        desk.AttachTo(loopback.server);
        loopback.Connect(engine_);
        Message::QOVActivityMessage::RegisterDecoders(CommandManager::Instance());
        activities = QOVActivityProxy::Current();
        boxes = QOVActivityLivePointBoxProxy::Current();
    }
    void TearDown() override {
        // The connection goes down before the capture that was given the proxies is released, so
        // no frame still arriving is handed to models that are going away.
        loopback.Disconnect();
        capture.reset();
        RoleTestBase::TearDown();
    }
    // Steps the frame loop until the condition holds, with a generous deadline.
    bool StepUntil(const std::function<bool()>& condition) {
        // Measured on the real clock: the test clock moves a thirtieth of a second per turn, far
        // more than the turn really takes, and would use up the patience long before the server
        // had its chance.
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            clock_.Advance(1.0 / 30);
            engine_.Step();
            // Gives the server's side real time to work between two steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Waits for at least the given number of payloads with this command id, then returns all that
    // arrived, framed again with their length. Extra requests therefore show up as a difference,
    // and after a wait that ran out the caller's comparison fails on what is there.
    std::vector<realm::Bytes> Framed(std::int32_t commandId, std::size_t count) {
        loopback.server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            RealmReports::kPatience);
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : loopback.server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    // Declared before loopback, so it is destroyed after the server it was attached to.
    realm::ActivityDesk desk;
    RealmReports loopback;
    std::unique_ptr<NotificationCapture> capture;
    // Borrowed from the registered proxies, not owned; valid until TearDown releases the capture.
    QOVActivityProxy* activities = nullptr;
    QOVActivityLivePointBoxProxy* boxes = nullptr;
};

TEST_F(ActivityRealm, TheDayArrivesABoxIsTakenAndAFullBagAsksNothing) {
    NetMgr::Instance().SendRequest(ByteArray(realm::ActivityDesk::kReady));
    // The box list and the opening of the race come in separate messages, so both are awaited
    // before anything is checked.
    ASSERT_TRUE(StepUntil([&] {
        const ActivityVO* race = activities->getActivityVO(5115);
        return boxes->getListActiveBox() && race && race->openStateByServer;
    }));
    EXPECT_EQ(activities->getActivityVO(5102)->num, 1);
    // 45 points reach the boxes at 20 and 40, so the second box, at index 1, can be taken as well.
    EXPECT_EQ(boxes->LivePointToday, 45);
    EXPECT_EQ(boxes->getListActiveBox()->at(1).boxState, BoxState::receive);

    boxes->LivePointGetRequest(1);
    // Four bytes of length, high byte first, then the command and the box id, low byte first: 6
    // bytes follow, 0x9B 0x43 is 0x439B or 17307, and 1, 0, 0, 0 is box 1.
    EXPECT_EQ(Framed(17307, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0x9B, 0x43, 1, 0, 0, 0}}));
    ASSERT_TRUE(StepUntil([&] { return boxes->getListActiveBox()->at(0).boxState == BoxState::received; }));
    EXPECT_EQ(desk.Taken(), "1");

    SeamOverride full(Util_ZADSeams::Instance().canPutinBackpack, [] { return false; });
    // The refusal is proved by order, not by waiting. Both calls use the same connection, so once
    // the reward request has arrived, a box request sent before it would have arrived too. The
    // single 17307 counted below is that of box 1.
    boxes->LivePointGetRequest(2);
    boxes->takeActiveDegreeReward(5102);
    EXPECT_EQ(Framed(17209, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0x39, 0x43, 0xEE, 0x13, 0, 0}}));
    // The reward request went out after the refused box: no second box request.
    EXPECT_EQ(loopback.server.ReceivedWithId(17307).size(), 1u);
    EXPECT_EQ(desk.RewardsAsked(), std::vector<std::int32_t>{5102});
}

// A third box waits for 60 points.
class ActivityRedPointRealm : public ActivityRealm {
protected:
    // Writes the tables again with the third box added and the activities unchanged. This happens
    // before the ready request, so the box list the test waits for is built from three rows.
    void SetUp() override {
        ActivityRealm::SetUp();
        WriteTables(
            {{"GameSystem",
              Records(
                  R"(<R id="5102" name="神兵幻境" openTime="" recommendTimes="3" openLv="1"/>)"
                  R"(<R id="5115" name="江湖跑酷" openTime="19|00,19|30" recommendTimes="1" openLv="1"/>)")},
             {"LivePointBox", Records(R"(<R id="1" itemAward="100002|1" needLivePoint="20"/>)"
                                      R"(<R id="2" itemAward="100003|1" needLivePoint="40"/>)"
                                      R"(<R id="3" itemAward="100003|2" needLivePoint="60"/>)")}});
    }
    // Counts the numbers updates heard so far. A test compares two counts, since the day's first
    // messages have already added to it.
    std::size_t Numbers() const {
        std::size_t count = 0;
        for (const host::Notification& n : capture->Heard()) count += n.Name() == N::ACTIVITY_NUMER_UPDATE;
        return count;
    }
};

// With both reachable boxes taken and the third at 60, 45 points must leave the entry dark; 60
// points must light it.
TEST_F(ActivityRedPointRealm, PointsThatReachABoxThenTheNumbersLightTheEntry) {
    NetMgr::Instance().SendRequest(ByteArray(realm::ActivityDesk::kReady));
    ASSERT_TRUE(StepUntil([&] { return boxes->getListActiveBox() != nullptr; }));
    // The day's 45 points opened box 2 (40); it is taken, and box 3 waits for 60.
    boxes->LivePointGetRequest(1);
    ASSERT_TRUE(StepUntil([&] { return boxes->getListActiveBox()->at(0).boxState == BoxState::received; }));
    boxes->LivePointGetRequest(2);
    ASSERT_TRUE(StepUntil([&] { return boxes->getListActiveBox()->at(1).boxState == BoxState::received; }));
    EXPECT_FALSE(activities->activityHaveRedPoint());
    // The realm's later 1021 brings the day to 60, then its 17201.
    const std::size_t numbersBefore = Numbers();
    // The points are sent ahead of the numbers on one ordered connection. When the numbers update
    // is heard the points have been handled, so 60 can be checked without a wait of its own.
    ASSERT_TRUE(loopback.server.Send(realm::ActivityDesk::LivePoints(200, 60)));
    ASSERT_TRUE(loopback.server.Send(realm::ActivityDesk::Numbers({{5102, 2, true, 0, 2}})));
    ASSERT_TRUE(StepUntil([&] { return Numbers() > numbersBefore; }));
    EXPECT_EQ(boxes->LivePointToday, 60);
    EXPECT_TRUE(activities->activityHaveRedPoint());
}

}  // namespace

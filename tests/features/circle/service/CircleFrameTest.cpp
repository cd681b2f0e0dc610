// The circle's frame against the realm's circle service over real sockets: the address rule, the
// form encoding, the credentials and their refresh on the manual clock, the unread check, the
// callbacks that wait for one answer each and the failure routing, under the realm's faults.

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleDump.h"
#include "features/circle/service/CircleProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Mediator.h"
#include "realm/chat/VoiceService.h"
#include "realm/circle/CircleService.h"
#include "realm/circle/CircleSocialPaths.h"
#include "tests/features/circle/CircleFixture.h"

namespace {

using Fields = realm::CircleService::Fields;
using circle_test::CircleTest;

// A facade that hears the circle's unread notification.
class HeardFacade : public host::Facade {
public:
    // The ear keeps a reference to this facade and counts into it, so the facade must outlive the
    // registered mediator.
    HeardFacade() {
        InitializeFacade();
        RegisterMediator(std::make_unique<Ear>(*this));
    }
    ~HeardFacade() override { ClearCurrent(this); }
    // Counts notifications since it was last zeroed; a test that loops over cases resets it
    // itself.
    int heard = 0;

private:
    class Ear : public host::Mediator {
    public:
        explicit Ear(HeardFacade& owner) : host::Mediator("Ear"), owner_(owner) {}
        std::vector<std::string> ListNotificationInterests() const override {
            return {NotificationConstant::CIRCLE_NEW};
        }
        void HandleNotification(const host::Notification&) override { ++owner_.heard; }

    private:
        HeardFacade& owner_;
    };
};

// Runs the proxy's static calls against a realm hosted inside the test. Requests go out over HTTP
// while the engine is stepped, and the realm records their paths and fields, so a test can check
// both what was sent and what the answer changed.
class CircleFrameTest : public CircleTest {
protected:
    void SetUp() override {
        CircleTest::SetUp();
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            logged_.push_back(message);
        });
        // The credential refresh is driven by a main loop target, so without this component time
        // could pass without a refresh being sent.
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        // The pieces are chained before the server starts: the social paths go on the circle
        // service, and the circle service joins the voice server, whose address the proxy is then
        // given.
        social.AttachTo(circle);
        circle.JoinTo(voice);
        std::string error;
        ASSERT_TRUE(voice.Start(error)) << error;
        // The switch comes before the address: the realm speaks plain http, and SetCircleUrl
        // refuses that while the switch is off.
        CircleProxy::allowHttp = true;
        ASSERT_TRUE(CircleProxy::SetCircleUrl(voice.BaseUrl()));
        // A non-zero server time lets the tests take a lastTime of 0 as "no credential answer
        // yet".
        GameApp::SetCurrentTime(1767225600000);
        engine_.Step();
    }
    void TearDown() override {
        voice.Stop();
        CircleTest::TearDown();
    }
    // Frames until the realm has recorded `count` requests, then half a second more: room for
    // an answer that must change nothing to show that it did not.
    bool Answered(std::size_t count) {
        if (!StepUntil([&] { return circle.Requests().size() >= count; })) return false;
        // Measured on the real clock, while server time moves only through Advance. Waiting here
        // therefore never brings a refresh closer. When the count has already been reached, the
        // call is simply a half-second watch for unwanted requests, which is how several tests use
        // it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        return StepUntil([&] { return std::chrono::steady_clock::now() > until; });
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : circle.Requests()) paths.push_back(request.path);
        return paths;
    }
    // Moves the manual clock and then runs one step, so loop targets see the new time before the
    // next check.
    void Advance(double seconds) {
        clock_.Advance(seconds);
        engine_.Step();
    }

    // Members are destroyed in reverse order, so the voice server goes before the circle service
    // joined to it, and that one before the paths attached to it.
    realm::CircleSocialPaths social;
    realm::CircleService circle;
    realm::VoiceService voice;
    std::vector<std::string> logged_;
};

TEST(CircleAddressRuleTest, ThePathFollowsTheBaseDirectly) {
    CircleProxy::circleUrl = "https://circle.example/circle/";
    EXPECT_EQ(CircleProxy::getCircleUrl("getSays"), "https://circle.example/circle/getSays");
    // No slash is inserted, so a base without one runs into the path: "circle" plus "getSays"
    // gives "circlegetSays". This differs from the object store's address, which adds the missing
    // slash, so a circle base has to bring its own.
    CircleProxy::circleUrl = "https://circle.example/circle";
    EXPECT_EQ(CircleProxy::getCircleUrl("getSays"), "https://circle.example/circlegetSays");
    CircleProxy::ResetForTests();
}

TEST(CircleAddressRuleTest, TheLoginAnswersAddressIsTakenOnlyWhenSafe) {
    struct Case {
        const char* url;
        bool allowHttp;
        bool taken;
    } cases[] = {
        {"https://circle.example/circle/", false, true},
        {"https://circle.example:8443/circle/", false, true},
        {"https://user@evil.example/circle/", false, false},
        {"https://circle.example@evil.example/", false, false},
        {"https:///circle/", false, false},
        {"https://:443/circle/", false, false},
        {"https://circle.example/a b/", false, false},
        {"https://circle.example/\r\nX: y", false, false},
        {"http://127.0.0.1:9/circle/", false, false},
        {"http://127.0.0.1:9/circle/", true, true},
        {"http://circle.example/circle/", true, false},
        {"//circle.example/circle/", true, false},
        {"circle/", true, false},
        {"", true, false},
    };
    for (const Case& c : cases) {
        CircleProxy::ResetForTests();
        // A known address is held before each case, so a refusal can be seen to leave it in place
        // rather than clear it.
        CircleProxy::circleUrl = "https://held.example/circle/";
        CircleProxy::allowHttp = c.allowHttp;
        EXPECT_EQ(CircleProxy::SetCircleUrl(c.url), c.taken) << c.url;
        EXPECT_EQ(CircleProxy::circleUrl, c.taken ? c.url : "https://held.example/circle/") << c.url;
    }
    CircleProxy::ResetForTests();
}

TEST_F(CircleFrameTest, FormValuesAreEncodedAndSentInOrder) {
    Fields heard;
    // The handler sees the fields after the realm has decoded them. Sent raw, "a&b=c" would arrive
    // as words "a" and an extra field b with "c"; the last value covers a space and a character
    // outside ASCII.
    circle.On("attention", [&heard](const Fields& fields) {
        heard = fields;
        return realm::CircleService::Json(R"({"success":"true"})");
    });
    std::string body;
    ASSERT_TRUE(CircleProxy::Post("attention", {{"roleId", "7001"}, {"words", "a&b=c"}, {"serverId", "圈 3"}},
                                  [&body](const std::string& answer) { body = answer; }));
    ASSERT_TRUE(StepUntil([&] { return !body.empty(); }));
    EXPECT_EQ(body, R"({"success":"true"})");
    EXPECT_EQ(heard, (Fields{{"roleId", "7001"}, {"words", "a&b=c"}, {"serverId", "圈 3"}}))
        << "\"&\" and \"=\" in a value add no field";
}

TEST_F(CircleFrameTest, CredentialAnswersFillTheirTripleAndShareEndpointAndBucket) {
    // Type 1 asks for the upload triple and type 2 for the download triple. The two are requested
    // one after the other so that each answer can be shown to leave the other triple alone.
    CircleProxy::SendGetAliyunToken(1);
    ASSERT_TRUE(StepUntil([] { return !AliCloudOSS::accessKeyIdUpload.empty(); }));
    EXPECT_EQ(AliCloudOSS::accessKeyIdUpload.Reveal(), realm::CircleService::kUpload.accessKeyId);
    EXPECT_EQ(AliCloudOSS::accessKeySecretUpload.Reveal(), realm::CircleService::kUpload.accessKeySecret);
    EXPECT_EQ(AliCloudOSS::securityTokenUpload.Reveal(), realm::CircleService::kUpload.token);
    EXPECT_TRUE(AliCloudOSS::accessKeyIdDownload.empty());
    CircleProxy::SendGetAliyunToken(2);
    ASSERT_TRUE(StepUntil([] { return !AliCloudOSS::accessKeyIdDownload.empty(); }));
    EXPECT_EQ(AliCloudOSS::accessKeyIdDownload.Reveal(), realm::CircleService::kDownload.accessKeyId);
    EXPECT_EQ(AliCloudOSS::securityTokenDownload.Reveal(), realm::CircleService::kDownload.token);
    EXPECT_EQ(AliCloudOSS::accessKeyIdUpload.Reveal(), realm::CircleService::kUpload.accessKeyId)
        << "a download answer leaves the upload triple";
    EXPECT_EQ(AliCloudOSS::endpoint, "oss-realm.example");
    EXPECT_EQ(AliCloudOSS::bucketName, "realm-circle");
    EXPECT_EQ(circle.RequestsOf("getToken").at(0).fields, (Fields{{"type", "1"}}));
    EXPECT_EQ(circle.RequestsOf("getToken").at(1).fields, (Fields{{"type", "2"}}));
    // The dump must say that both triples are held while keeping credential text out of its
    // output.
    HeardFacade facade;
    facade.RegisterProxy(std::make_unique<CircleProxy>());
    std::ostringstream dump;
    CircleDump::Write(dump, facade);
    EXPECT_EQ(dump.str().find("realm-up"), std::string::npos) << dump.str();
    EXPECT_EQ(dump.str().find("realm-down"), std::string::npos) << dump.str();
    EXPECT_NE(dump.str().find("circle: credentials upload held, download held\n"), std::string::npos)
        << dump.str();
}

TEST_F(CircleFrameTest, MalformedCredentialAnswersChangeNothing) {
    // Each queued fault is used up by one getToken request, so the five requests below meet one
    // fault each.
    const char* faults[] = {"getToken:not-json", "getToken:json-true", "getToken:blank", "getToken:500",
                            "getToken:refused"};
    for (const char* text : faults) {
        std::string error;
        const auto fault = realm::CircleService::ParseFault(text, error);
        ASSERT_TRUE(fault) << error;
        circle.AddFault(fault->first, fault->second);
    }
    for (int i = 0; i < 5; ++i) CircleProxy::SendGetAliyunToken(1);
    ASSERT_TRUE(Answered(5));
    // Only these two count as failed requests. The other three arrive as ordinary answers whose
    // bodies are no use, so they must be rejected when the body is read.
    ASSERT_TRUE(StepUntil([&] { return failedRequests_ >= 2; })) << "the 500 and the refused call fail";
    EXPECT_TRUE(AliCloudOSS::accessKeyIdUpload.empty());
    EXPECT_EQ(AliCloudOSS::endpoint, "");
    EXPECT_EQ(CircleProxy::lastTime, 0);
    // A loop target is looked up by its owner address, here that of lastTime. It is not registered
    // until a credential answer has been accepted.
    EXPECT_FALSE(MainLoop::IsRegistered(MainLoop::LoopTarget{&CircleProxy::lastTime, {}, {}}))
        << "the refresh waits for a first answer";
}

TEST_F(CircleFrameTest, TheRefreshAsksBothTypesOnce25MinutesAfterTheLastAnswer) {
    CircleProxy::SendGetAliyunToken(1);
    CircleProxy::SendGetAliyunToken(2);
    ASSERT_TRUE(StepUntil(
        [] { return !AliCloudOSS::accessKeyIdDownload.empty() && !AliCloudOSS::accessKeyIdUpload.empty(); }));
    // Server time has not moved since the setup, so the stored time can be compared exactly.
    const std::int64_t answeredAt = CircleProxy::lastTime;
    EXPECT_EQ(answeredAt, GameApp::getServerTime());
    // 1499 seconds, one short of the 1500 that make the refresh due. Two requests are already
    // recorded, so Answered(2) only watches for a third.
    Advance(25 * 60 - 1);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(circle.Requests().size(), 2u) << "not before 25 minutes";
    Advance(1);
    // Send is true from the moment the refresh goes out until a credential answer clears it, and
    // no new refresh starts meanwhile.
    EXPECT_TRUE(CircleProxy::Send);
    ASSERT_TRUE(StepUntil([&] { return circle.Requests().size() >= 4 && !CircleProxy::Send; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"getToken", "getToken", "getToken", "getToken"}));
    EXPECT_EQ(circle.Requests()[2].fields, (Fields{{"type", "1"}}));
    EXPECT_EQ(circle.Requests()[3].fields, (Fields{{"type", "2"}}));
    EXPECT_FALSE(CircleProxy::Send);
    // The manual clock stood still while the answers came in, so the new time is exactly 1,500,000
    // ms after the old one.
    EXPECT_EQ(CircleProxy::lastTime, answeredAt + CircleProxy::kRefreshMs) << "the answers reset the clock";
    // Only 600 of the next 1500 seconds have passed, so a fifth request would mean that the
    // interval was not restarted.
    Advance(10 * 60);
    ASSERT_TRUE(Answered(4));
    EXPECT_EQ(circle.Requests().size(), 4u) << "once";
}

TEST_F(CircleFrameTest, ABlankRefreshAnswerResetsNothingAndNoFurtherRefreshIsSent) {
    CircleProxy::SendGetAliyunToken(1);
    ASSERT_TRUE(StepUntil([] { return CircleProxy::lastTime != 0; }));
    const std::int64_t answeredAt = CircleProxy::lastTime;
    // Two faults, because one refresh sends two requests. Later requests are answered normally
    // again.
    circle.AddFault("getToken", {realm::CircleService::Fault::Blank});
    circle.AddFault("getToken", {realm::CircleService::Fault::Blank});
    Advance(25 * 60);
    ASSERT_TRUE(Answered(3));
    EXPECT_TRUE(CircleProxy::Send) << "still waiting for a credential answer";
    EXPECT_EQ(CircleProxy::lastTime, answeredAt);
    // An hour is more than two refresh intervals, yet the count stays at 3: the first request plus
    // the two blank refresh answers. Send is still true and holds back further refreshes.
    Advance(60 * 60);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(circle.Requests().size(), 3u);
    // The HUD's next load asks again; its answer starts the clock anew.
    CircleProxy::SendGetAliyunToken(1);
    ASSERT_TRUE(StepUntil([] { return !CircleProxy::Send; }));
    EXPECT_EQ(CircleProxy::lastTime, GameApp::getServerTime());
}

TEST_F(CircleFrameTest, OnlyTheTextTrueMarksUnreadNotices) {
    HeardFacade facade;
    struct Case {
        const char* unread;
        bool marked;
    } cases[] = {{"true", true}, {"True", false}, {"false", false}, {" true", false}, {"", false}};
    std::size_t sent = 0;
    for (const Case& c : cases) {
        circle.SetUnread(c.unread);
        facade.heard = 0;
        // The flag starts as the opposite of the expected value, so the wait below can end only
        // when the answer has really changed it, for marked and unmarked cases alike.
        CircleProxy::CircleNew = !c.marked;
        CircleProxy::SendGetCircleNewMessage(7001, 3);
        ASSERT_TRUE(StepUntil([&] { return CircleProxy::CircleNew == c.marked; })) << c.unread;
        // Requests pile up across the cases, hence the running count. The extra half second gives
        // a wrong or repeated notification time to arrive before it is counted.
        ASSERT_TRUE(Answered(++sent));
        EXPECT_EQ(facade.heard, c.marked ? 1 : 0) << c.unread;
    }
    EXPECT_EQ(circle.Requests().at(0).path, "getNoLookedNotice");
    EXPECT_EQ(circle.Requests().at(0).fields, (Fields{{"roleId", "7001"}, {"serverId", "3"}}));
}

TEST_F(CircleFrameTest, AnAnswerCompletesOnlyItsOwnRequestAndASupersededOneIsDropped) {
    // 剑客's post (3000101) comes late; the menu has meanwhile moved on to another player.
    circle.AddFault("getRoleLastSay", {realm::CircleService::Fault::Delay, 1.0});
    std::vector<std::string> first, second;
    // There is one waiting slot for the last say. A second call takes it over, and the first
    // callback is then never run, not even with none.
    CircleProxy::getNewestSayByID({3000101, "1"}, [&first](std::optional<CircleContentVO> vo) {
        first.push_back(vo ? vo->sayInfoVo.words : "(none)");
    });
    // The second call waits until the realm has the first request; otherwise the delay might fall
    // on the wrong one.
    ASSERT_TRUE(StepUntil([&] { return circle.Requests().size() >= 1; }));
    CircleProxy::getNewestSayByID({42, "1"}, [&second](std::optional<CircleContentVO> vo) {
        second.push_back(vo ? vo->sayInfoVo.words : "(none)");
    });
    ASSERT_TRUE(StepUntil([&] { return !second.empty(); }));
    // An empty text is a real answer whose post has no words. A failure would have shown as
    // "(none)".
    EXPECT_EQ(second, (std::vector<std::string>{""})) << "42's own empty post, not 剑客's";
    // 1.5 real seconds outlast the delay of 1.0, so the late answer has arrived before the lists
    // are checked.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    ASSERT_TRUE(StepUntil([&] { return std::chrono::steady_clock::now() > until; }));
    EXPECT_TRUE(first.empty()) << "the superseded request's answer is dropped";
    EXPECT_EQ(second.size(), 1u);
    EXPECT_FALSE(CircleProxy::IsPending(CircleProxy::Pending::returnNewwestSay));
}

TEST_F(CircleFrameTest, FailuresCompleteTheLastSayFirstThenTheSignature) {
    // Whichever post fails, the routing completes the waiting callbacks in its fixed order.
    circle.AddFault("getSignInfo", {realm::CircleService::Fault::ServerError});
    // The delay keeps the last say waiting while the signature request fails, so both slots are
    // filled when the routing has to choose.
    circle.AddFault("getRoleLastSay", {realm::CircleService::Fault::Delay, 1.0});
    std::vector<std::string> order;
    CircleProxy::SendGetSignWords(3000101, "1", [&order](std::optional<SignInfoVO> vo) {
        order.push_back(vo ? "sign " + vo->words : "sign (none)");
    });
    CircleProxy::getNewestSayByID({3000101, "1"}, [&order](std::optional<CircleContentVO> vo) {
        order.push_back(vo ? "say " + vo->sayInfoVo.words : "say (none)");
    });
    ASSERT_TRUE(StepUntil([&] { return order.size() >= 1; }));
    EXPECT_EQ(order, (std::vector<std::string>{"say (none)"})) << "the signature's failure came first";
    // The signature's own request has failed, yet its callback is still waiting, because one
    // failure completes one callback and the last say comes first in the order.
    EXPECT_TRUE(CircleProxy::IsPending(CircleProxy::Pending::returnSign));
    // The delayed last say is answered after all, but its callback is done: the answer is dropped.
    ASSERT_TRUE(StepUntil([&] { return circle.Requests().size() >= 2; }));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    ASSERT_TRUE(StepUntil([&] { return std::chrono::steady_clock::now() > until; }));
    EXPECT_EQ(order, (std::vector<std::string>{"say (none)"}));
    // A second failure, of any post, completes the signature.
    circle.AddFault("uploadPhotoSworn", {realm::CircleService::Fault::Refused});
    // The upload has nothing to do with signatures. With the last say already completed, the
    // signature is next in line and hears none.
    CircleProxy::SendUploadPhotoSworn(12, "1", "a-1", [](bool) {});
    ASSERT_TRUE(StepUntil([&] { return order.size() >= 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"say (none)", "sign (none)"}));
    EXPECT_FALSE(CircleProxy::IsPending(CircleProxy::Pending::returnSign));
}

TEST_F(CircleFrameTest, AMalformedAnswerLeavesItsCallbackWaitingAndAFailureWithNoneWaitingDoesNothing) {
    circle.AddFault("getRoleLastSay", {realm::CircleService::Fault::NotJson});
    int calls = 0;
    // The request itself succeeds and only its body is unreadable, so the failure routing is not
    // entered and the slot stays filled.
    CircleProxy::getNewestSayByID({3000101, "1"}, [&calls](std::optional<CircleContentVO>) { ++calls; });
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(CircleProxy::IsPending(CircleProxy::Pending::returnNewwestSay));
    bool loggedFault = false;
    // The path and the word "malformed" must stand in the same log line, so that the entry tells
    // which request was at fault.
    for (const std::string& line : logged_)
        loggedFault |=
            line.find("getRoleLastSay") != std::string::npos && line.find("malformed") != std::string::npos;
    EXPECT_TRUE(loggedFault);
    circle.AddFault("uploadPhotoSworn", {realm::CircleService::Fault::ServerError});
    int uploads = 0;
    // The failed upload completes the waiting last say and not its own callback; uploads is still
    // 0 at the end of the test.
    CircleProxy::SendUploadPhotoSworn(12, "1", "a-1", [&uploads](bool) { ++uploads; });
    ASSERT_TRUE(StepUntil([&] { return calls == 1; })) << "the failure completes the waiting last say";
    EXPECT_FALSE(CircleProxy::IsPending(CircleProxy::Pending::returnNewwestSay));
    circle.AddFault("uploadPhotoSworn", {realm::CircleService::Fault::ServerError});
    // The counter already includes the first upload's failure, so the wait compares with this
    // value and not with zero.
    const int failedBefore = failedRequests_;
    CircleProxy::SendUploadPhotoSworn(12, "1", "a-2", [&uploads](bool) { ++uploads; });
    ASSERT_TRUE(StepUntil([&] { return failedRequests_ > failedBefore; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(uploads, 0);
}

TEST_F(CircleFrameTest, WithoutAUsableAddressNothingIsSentAndTheCallbackHearsNone) {
    // The setup has already stored the http address, so this shows that the switch is checked
    // again when a request is sent, not only when the address is set.
    CircleProxy::allowHttp = false;  // the realm speaks plain http here
    int none = 0;
    CircleProxy::SendGetSignWords(1, "1", [&none](std::optional<SignInfoVO> vo) { none += !vo; });
    EXPECT_FALSE(CircleProxy::Post("getToken", {{"type", "1"}}, nullptr));
    // A few steps give a wrongly sent request or a second callback the chance to show; the
    // callback must have heard none exactly once.
    for (int i = 0; i < 10; ++i) engine_.Step();
    EXPECT_EQ(none, 1);
    EXPECT_FALSE(CircleProxy::IsPending(CircleProxy::Pending::returnSign));
    EXPECT_TRUE(circle.Requests().empty());
}

}  // namespace

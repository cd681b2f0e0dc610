// The place lookup over the realm on 127.0.0.1: the realm's location service over HTTPS with the
// auth's certificate, the client's request component and its game connection to the realm. A
// located place is kept and reported (27000, pinned as the realm receives it); a place without
// its point is kept and not reported; every fault calls nothing back.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../SwornFixture.h"
#include "core/http/HttpUtility.h"
#include "core/wire/ByteArray.h"
#include "features/sworn/mentorship/AddressTool.h"
#include "features/sworn/mentorship/LocationSetRequest.h"
#include "features/sworn/mentorship/ResponseBody.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "host/http/HttpClient.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "realm/net/TlsServer.h"
#include "realm/sworn/LocationService.h"
#include "world/RealmReports.h"
#include "world/scene/SceneController.h"

namespace sworn_test {
namespace {

namespace fs = std::filesystem;
using Fault = realm::LocationService::Fault;

// Starts a TLS location service and a realm link for each test, then turns frames until the
// lookup's callback has run or enough time has passed without it. Locate starts a request, its
// callback fills answers, stored and reported, and realmLink shows what reached the realm. Two
// clocks are at work: the waits are bounded by real time, while the client's own clock moves only
// through Frame. The key below is given to both the service and AddressTool, and is also the text
// searched for in the log.
constexpr const char* kKey = "0123456789abcdefghijABCDEFGHIJ42";

// Selects 27000 from what the realm received, so other messages do not disturb the counts.
bool IsLocation(std::int32_t id) { return id == 27000; }

// The callback in Locate and the log subscription both capture this fixture, so TearDown stops the
// service and unsubscribes before the members go.
class LocationRoadTest : public SwornTest {
protected:
    void SetUp() override {
        SwornTest::SetUp();
        host::Log::BindMainThread();
        // Subscribed before the request component and the links exist, so lines written during
        // their setup are searched for the key too.
        logSubscription = host::Log::Subscribe(
            [this](const std::string& line, const std::string&, host::LogType) { log.push_back(line); });
        http = &host::GameObject::Create("Startup").AddComponent<HttpUtility>();
        realmLink.Connect(engine_);
        std::string error;
        identity = realm::TlsIdentity::Make(error);
        ASSERT_TRUE(identity) << error;
        // The process id keeps test processes running side by side from overwriting or removing
        // each other's certificate file.
        caFile = fs::path(testing::TempDir()) / ("location-ca-" + std::to_string(::getpid()) + ".pem");
        ASSERT_TRUE(identity->WritePem(caFile, error)) << error;
        // The client has to trust the certificate made for this run; without this file the HTTPS
        // handshake with the local service would be refused.
        host::HttpClient::SetDefaultCaFile(caFile.string());
        location.SetKey(kKey);
        location.SetPlace({"P", "C", 131, "1.5", "2.5"});
        ASSERT_TRUE(location.Start(error, identity)) << error;
        // The base is read after Start, when the service is listening and its address can be used.
        AddressTool::base = location.BaseUrl();
        AddressTool::key = host::Secret(kKey);
        Frame();
    }
    void TearDown() override {
        location.Stop();
        realmLink.Disconnect();
        // The default is process-wide and names a file that is removed a few lines below, so it is
        // cleared first.
        host::HttpClient::SetDefaultCaFile("");
        host::Log::Unsubscribe(logSubscription);
        fs::remove(caFile);
        SwornTest::TearDown();
    }
    // Moves the clock first and then steps the engine, so the step already sees the new time. The
    // default is a thirtieth of a second; a larger value jumps over a time-out without waiting for
    // it.
    void Frame(double seconds = 1.0 / 30) {
        clock_.Advance(seconds);
        engine_.Step();
    }
    // Returns true as soon as done() holds, without turning a frame if it already does, and false
    // after 20 seconds of real time. The short sleep gives the service's answer time to arrive,
    // while the client's clock gains about 33 ms a pass.
    template <class Done>
    bool FramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // A lookup whose callback keeps the place as the mentorship does and reports it.
    void Locate() {
        http->StartCoroutine(AddressTool::Instance().Request([this](const ResponseBody& answer) {
            // Counts callbacks, not places: an answer without content still adds one, which is how
            // a refused key differs from a fault that calls nothing back.
            ++answers;
            if (answer.content) stored = answer.content;
            // Tests stored rather than this answer's content, so an answer without a place reports
            // the one kept earlier. Send's result is false when nothing could be sent.
            if (stored) reported = Message::LocationSetRequest::Send(*stored);
        }));
    }
    // Frames for a while of real time, for what must not come.
    void FramesFor(std::chrono::milliseconds length) {
        // Measured in real time: 300 ms is at most 150 passes of 2 ms, or about five seconds on
        // the client's clock.
        const auto end = std::chrono::steady_clock::now() + length;
        while (std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    bool LoggedKey() const {
        for (const std::string& line : log)
            if (line.find(kKey) != std::string::npos) return true;
        return false;
    }

    // Owned by its game object; this is only a borrowed pointer.
    HttpUtility* http = nullptr;
    RealmReports realmLink;
    std::shared_ptr<const realm::TlsIdentity> identity;
    fs::path caFile;
    realm::LocationService location;
    std::vector<std::string> log;
    int logSubscription = 0;
    int answers = 0;
    std::optional<Content> stored;
    bool reported = false;
};

TEST_F(LocationRoadTest, ALocatedPlaceIsStoredAndReported) {
    Locate();
    ASSERT_TRUE(FramesUntil([this] { return answers == 1; }));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->address_detail->province, "P");
    EXPECT_EQ(stored->address_detail->city, "C");
    EXPECT_TRUE(reported);
    // 27000 (22 bytes after the length): "P", "C", 131, "1.5", "2.5".
    const std::vector<realm::Bytes> sent = realmLink.UntilMarker(&IsLocation);
    ASSERT_EQ(sent.size(), 1u);
    // 0x6978 is 27000. Each text has a two-byte length before it, low byte first, and 131 is the
    // four bytes 83 00 00 00: 2 + 3 + 3 + 4 + 5 + 5 = 22 bytes.
    EXPECT_EQ(sent[0], (realm::Bytes{0x78, 0x69, 0x01, 0x00, 0x50, 0x01, 0x00, 0x43, 0x83, 0x00, 0x00,
                                     0x00, 0x03, 0x00, 0x31, 0x2E, 0x35, 0x03, 0x00, 0x32, 0x2E, 0x35}));
    EXPECT_EQ(sent[0].size(), 0x16u);
    // The service saw the key; neither side wrote it down.
    EXPECT_EQ(location.Located(), 1);
    EXPECT_EQ(location.RefusedKeys(), 0);
    ASSERT_EQ(location.Requests().size(), 1u);
    EXPECT_EQ(location.Requests()[0].path, "/location/ip");
    // The service's own record keeps the query with the key masked, so a failed check prints no
    // key either.
    EXPECT_EQ(location.Requests()[0].query, "ak=******&coor=bd09ll");
    EXPECT_FALSE(LoggedKey());
}

TEST_F(LocationRoadTest, APlaceWithoutItsPointIsStoredAndNotReported) {
    location.ScriptFaults({Fault::NoPoint});
    Locate();
    ASSERT_TRUE(FramesUntil([this] { return answers == 1; }));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->address_detail);
    EXPECT_FALSE(stored->point);
    // stored is set, so the callback did call Send; false is its answer for a place without a
    // point.
    EXPECT_FALSE(reported);
    EXPECT_TRUE(realmLink.UntilMarker(&IsLocation).empty());
}

// A place whose text a message cannot hold is not reported, and the log says so.
TEST_F(LocationRoadTest, ATextTooLongForTheReportSendsNothing) {
    // One byte above the limit, and only in the point's first text, so nothing else can be the
    // reason for the refusal.
    location.SetPlace({"P", "C", 131, std::string(ByteArray::kMaxStringBytes + 1, '1'), "2.5"});
    Locate();
    ASSERT_TRUE(FramesUntil([this] { return answers == 1; }));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(reported);
    EXPECT_TRUE(realmLink.UntilMarker(&IsLocation).empty());
    bool logged = false;
    for (const std::string& line : log)
        logged = logged || line.find("does not fit the location report") != std::string::npos;
    EXPECT_TRUE(logged);
    // One byte less fits.
    stored->point->x.pop_back();
    // The text is now exactly kMaxStringBytes long, which shows that the limit itself is allowed.
    // Send is called directly, with no second lookup.
    EXPECT_TRUE(Message::LocationSetRequest::Send(*stored));
    EXPECT_EQ(realmLink.UntilMarker(&IsLocation).size(), 1u);
}

TEST_F(LocationRoadTest, AWrongKeyAnswersNoPlace) {
    // The reset empties the base as well as the key, so both are set again.
    AddressTool::ResetForTests();
    AddressTool::base = location.BaseUrl();
    AddressTool::key = host::Secret("ffffffffffffffffffffffffffffffff");
    Locate();
    ASSERT_TRUE(FramesUntil([this] { return answers == 1; }));
    EXPECT_FALSE(stored);
    EXPECT_EQ(location.RefusedKeys(), 1);
    EXPECT_TRUE(realmLink.UntilMarker(&IsLocation).empty());
}

TEST_F(LocationRoadTest, EachFaultCallsNothingBack) {
    for (const Fault fault : {Fault::Fail, Fault::NotJson, Fault::WrongType}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // WaitForRequests takes a total, not an increase, so the count before this round is
        // needed: the rounds wait for 1, 2 and 3.
        const std::size_t before = location.Requests().size();
        location.ScriptFaults({fault});
        Locate();
        ASSERT_TRUE(location.WaitForRequests(before + 1, std::chrono::seconds(10)));
        // The service has dealt with the request by now; these frames give a wrong callback the
        // chance to show itself.
        FramesFor(std::chrono::milliseconds(300));
        EXPECT_EQ(answers, 0);
    }
    // An answer past the client's time-out: the request has ended when it comes, and is dropped.
    location.ScriptFaults({Fault::Late});
    Locate();
    // Three faults came before, so the held request is the fourth lookup. It must have reached the
    // service before the clock jumps, or the time-out would not be tested against a late answer.
    ASSERT_TRUE(FramesUntil([this] { return location.Lookups() == 4; }));
    // A single frame carries the client's clock past its total time-out, so the test does not wait
    // that long in real time.
    Frame(HttpUtility::kTotalTimeoutSeconds + 1);
    FramesFor(std::chrono::milliseconds(100));
    location.ReleaseLateAnswers();
    ASSERT_TRUE(location.WaitForRequests(4, std::chrono::seconds(10)));
    FramesFor(std::chrono::milliseconds(300));
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(stored);
    EXPECT_TRUE(realmLink.UntilMarker(&IsLocation).empty());
    EXPECT_FALSE(LoggedKey());
}

TEST_F(LocationRoadTest, TwoLookupsAtOnceAreTwoRequestsAndTwoCallbacksAsTheirAnswersCome) {
    // The faults are used up in order: one request is held back and the other answered, so one
    // callback arrives while both lookups are already counted.
    location.ScriptFaults({Fault::Late, Fault::None});
    Locate();
    Locate();
    ASSERT_TRUE(FramesUntil([this] { return answers == 1; }));
    EXPECT_EQ(location.Lookups(), 2);
    location.ReleaseLateAnswers();
    ASSERT_TRUE(FramesUntil([this] { return answers == 2; }));
    EXPECT_EQ(location.Located(), 2);
    // Each callback sends its own report, even though both name the same place.
    EXPECT_EQ(realmLink.UntilMarker(&IsLocation).size(), 2u);
}

// Through the mentorship model: "locate me" looks the place up on the scene controller, keeps it
// and reports it; the answer to the report tells the city. A second plain request asks nothing.
TEST_F(LocationRoadTest, TheModelKeepsAndReportsThePlaceOnlyWhenThePlayerAsks) {
    capture->RegisterProxy(std::make_unique<TeacherStudentProxy>());
    TeacherStudentProxy& model = *capture->RetrieveProxy<TeacherStudentProxy>();
    model.setWishGPS(TSWishGPS::None_GPS);
    FramesFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(location.Requests().empty()) << "without a scene controller nothing is looked up either";
    host::GameObject::Create("SceneController").AddComponent<SceneController>();
    // The same choice again, now with a scene controller present, so the controller's absence can
    // no longer explain the silence.
    model.setWishGPS(TSWishGPS::None_GPS);
    FramesFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(location.Requests().empty()) << "not to be located";
    EXPECT_FALSE(model.myAddress);

    model.setWishGPS(TSWishGPS::GPS);
    ASSERT_TRUE(FramesUntil([&model] { return model.myAddress.has_value(); }));
    const std::vector<realm::Bytes> sent = realmLink.UntilMarker(&IsLocation);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x78, 0x69, 0x01, 0x00, 0x50, 0x01, 0x00, 0x43, 0x83, 0x00, 0x00,
                                     0x00, 0x03, 0x00, 0x31, 0x2E, 0x35, 0x03, 0x00, 0x32, 0x2E, 0x35}));
    model.requestMyAddress();
    FramesFor(std::chrono::milliseconds(200));
    EXPECT_EQ(location.Requests().size(), 1u) << "the place is known";

    // A later lookup without a place keeps the one known and reports it again.
    location.ScriptFaults({Fault::Fail});
    // Unlike requestMyAddress, this asks the service again although a place is known, which makes
    // it the second request. The scripted failure calls nothing back, so the stored city stays
    // "C".
    model.requestOpenGPS();
    ASSERT_TRUE(location.WaitForRequests(2, std::chrono::seconds(10)));
    FramesFor(std::chrono::milliseconds(300));
    EXPECT_TRUE(realmLink.UntilMarker(&IsLocation).empty()) << "a failed lookup reports nothing";
    EXPECT_EQ(model.myAddress->address_detail->city, "C");
}

}  // namespace
}  // namespace sworn_test

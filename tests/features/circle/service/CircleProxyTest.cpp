/*
 * Checks the circle's web helper from two sides: static functions that need no network, and the
 * photo calls, which are posted to a local server and answered while the engine steps. The post
 * tests put the server's address in circleUrl, turn allowHttp on, send, step the engine until an
 * outcome shows, and then compare the raw request and the number of callbacks. Address, switch and
 * cached server id are static, so they outlive a CircleProxy object, and a test has to set or
 * reset the ones it depends on.
 */
#include "features/circle/service/CircleProxy.h"

#include <optional>
#include <stdexcept>

#include "account/UserPersistentData.h"
#include "host/prefs/Prefs.h"

#include "host/http/LocalHttpServer.h"
#include "tests/features/circle/CircleFixture.h"

namespace {

using circle_test::CircleTest;

TEST(CircleAddressTest, OnlyHttpsOrLoopbackHttpWithTheSwitchIsUsable) {
    struct Case {
        const char* base;
        bool allowHttp;
        bool usable;
    } cases[] = {
        {"https://circle.example/circle/", false, true},
        {"https://", false, false},
        {"http://circle.example/circle/", false, false},
        {"http://circle.example/circle/", true, false},
        {"http://127.0.0.1:8443/circle/", false, false},
        {"http://127.0.0.1:8443/circle/", true, true},
        {"http://localhost/circle/", true, true},
        {"http://[::1]:80/", true, true},
        {"http://127.0.0.1.evil.example/", true, false},
        {"http://localhost.evil.example/", true, false},
        {"http://evil.example/127.0.0.1/", true, false},
        {"ftp://127.0.0.1/", true, false},
        {"http://user@127.0.0.1/", true, false},
        {"https://127.0.0.1@evil.example/", false, false},
        {"", true, false},
    };
    for (const Case& c : cases) {
        CircleProxy::allowHttp = c.allowHttp;
        EXPECT_EQ(CircleProxy::UsableBase(c.base), c.usable) << c.base << " allowHttp " << c.allowHttp;
    }
    // The switch is static; leaving it on would let plain http through in a later test.
    CircleProxy::allowHttp = false;
}

// Each pair of rows sits on a boundary: January 19 and 20 fall into different signs, as do
// December 21 and 22. December 22 and January 19 share one, so that sign has to wrap around the
// year's end.
TEST(CircleSignTest, TheSignOfAMonthAndDay) {
    struct Case {
        const char* mon;
        const char* day;
        const char* sign;
    } cases[] = {
        {"1", "20", "水瓶座"},  {"1", "19", "摩羯座"}, {"9", "23", "天枰座"}, {"12", "21", "射手座"},
        {"12", "22", "摩羯座"}, {"2", "19", "双鱼座"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CircleProxy::CheckConstell(c.mon, c.day), c.sign) << c.mon << "-" << c.day;
    // A text that is no number is no date (the messages' tests hold the rest).
    EXPECT_THROW(CircleProxy::CheckConstell("x", "5"), std::invalid_argument);
}

// The input holds a 0 and a 0xFF byte, so a version that handled the data as text ending at a zero
// would fail. Empty input must survive the round trip, while bytes that were never compressed
// throw.
TEST(CircleGzipTest, DecompressingWhatWasPressedGivesTheInputBack) {
    const CircleProxy::Bytes input = {'c', 'i', 'r', 'c', 'l', 'e', 0, 0xFF, 'c', 'i', 'r', 'c', 'l', 'e'};
    EXPECT_EQ(CircleProxy::DecomPress(CircleProxy::press(input)), input);
    EXPECT_EQ(CircleProxy::DecomPress(CircleProxy::press({})), CircleProxy::Bytes{});
    EXPECT_THROW(CircleProxy::DecomPress(input), std::runtime_error);
    // Past 16 MiB the stream counts as malformed, however small it is.
    const CircleProxy::Bytes huge(CircleProxy::kMaxDecompressed + 1, 0);
    // Equal bytes compress to under 64 KiB, so the refusal must come from the size after
    // unpacking. The limit is inclusive: exactly kMaxDecompressed bytes still unpack, one more
    // throws.
    const CircleProxy::Bytes packed = CircleProxy::press(huge);
    EXPECT_LT(packed.size(), 64u * 1024);
    EXPECT_THROW(CircleProxy::DecomPress(packed), std::runtime_error);
    EXPECT_EQ(
        CircleProxy::DecomPress(CircleProxy::press(CircleProxy::Bytes(CircleProxy::kMaxDecompressed, 1)))
            .size(),
        CircleProxy::kMaxDecompressed);
}

class CircleServerIdTest : public CircleTest {};

// The id is cached at the first read: saving 8 leaves the answer at 3 until Reset drops the cache.
// Clearing the preferences at both ends keeps the stored login within this test.
TEST_F(CircleServerIdTest, TheServerOfTheStoredLoginIsReadAgainAfterReset) {
    host::Prefs::ResetForTests();
    UserPersistentDataVO first;
    first.newServerId = 3;
    UserPersistentData::Save(first);
    CircleProxy proxy;
    EXPECT_EQ(CircleProxy::GetServerID(), 3);
    UserPersistentDataVO second;
    second.newServerId = 8;
    UserPersistentData::Save(second);
    EXPECT_EQ(CircleProxy::GetServerID(), 3) << "cached until the next reset";
    proxy.Reset();
    EXPECT_EQ(CircleProxy::GetServerID(), 8);
    host::Prefs::ResetForTests();
}

// 36 characters are 32 lowercase hex digits and 4 hyphens, which stand at 8, 13, 18 and 23 for
// groups of 8-4-4-4-12.
TEST(CircleGuidTest, EachGuidIsNew) {
    const std::string first = CircleProxy::GetGuid();
    EXPECT_EQ(first.size(), 36u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        const char c = first[i];
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(c, '-') << first;
        else
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << first;
    }
    EXPECT_NE(CircleProxy::GetGuid(), first);
}

class CirclePhotoPostsTest : public CircleTest {
protected:
    // Has to run before the send. The test server speaks plain http, so its address is usable only
    // with the switch on.
    void Serve(LocalHttpServer& server) {
        CircleProxy::allowHttp = true;
        CircleProxy::circleUrl = server.Url("/circle/");
    }
};

// The expected address has three states: a text, an empty text for an empty or absent photoAddr,
// and nullopt for an answer that must not call back.
TEST_F(CirclePhotoPostsTest, ThePhotoQueryPostsTheGroupAsRoleIdAndReadsTheAddress) {
    struct Case {
        std::string body;
        std::optional<std::string> addr;
    } cases[] = {
        {R"({"success":"true","photoAddr":"0f1e-aa.png"})", "0f1e-aa.png"},
        {R"({"success":"true","photoAddr":""})", ""},
        {R"({"success":"true"})", ""},
        {"<html>busy</html>", std::nullopt},
    };
    for (const Case& c : cases) {
        LocalHttpServer server(LocalHttpServer::Response(200, "OK", c.body));
        Serve(server);
        int calls = 0;
        std::string heard;
        CircleProxy::SendGetPhotoSwornInfo(12, "3", [&](const std::string& addr) {
            ++calls;
            heard = addr;
        });
        // An answer that is no JSON calls nothing back; the request component has then taken it.
        ASSERT_TRUE(StepUntil([&] { return calls > 0 || (!c.addr && !server.Requests().empty()); }));
        // Extra steps after the outcome, so that a second or late callback would still be counted.
        for (int i = 0; i < 20; ++i) engine_.Step();
        const std::string request = server.Requests().at(0);
        EXPECT_EQ(request.rfind("POST /circle/getPhotoSwornInfo HTTP/1.1\r\n", 0), 0u) << request;
        EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "roleId=12&serverId=3");
        EXPECT_EQ(calls, c.addr ? 1 : 0) << c.body;
        if (c.addr) {
            EXPECT_EQ(heard, *c.addr);
        }
    }
}

// Unlike the photo query, an upload answered with something other than JSON does call back, with
// false. A 500 calls nothing back, even though its body says success.
TEST_F(CirclePhotoPostsTest, TheUploadPostsThePhotoNameAndReadsSuccess) {
    struct Case {
        std::string response;
        int calls;
        bool success;
    } cases[] = {
        {LocalHttpServer::Response(200, "OK", R"({"success":"true"})"), 1, true},
        {LocalHttpServer::Response(200, "OK", R"({"success":"false"})"), 1, false},
        {LocalHttpServer::Response(200, "OK", "not json"), 1, false},
        {LocalHttpServer::Response(500, "Internal Server Error", R"({"success":"true"})"), 0, false},
    };
    for (const Case& c : cases) {
        LocalHttpServer server(c.response);
        Serve(server);
        int calls = 0;
        bool success = false;
        CircleProxy::SendUploadPhotoSworn(12, "3", "a1-b2", [&](bool ok) {
            ++calls;
            success = ok;
        });
        // The failure count runs on across the cases, so the wait compares with a snapshot. For
        // the 500 row it is what ends the wait, as calls stays 0.
        const int failedBefore = failedRequests_;
        ASSERT_TRUE(StepUntil([&] { return calls > 0 || failedRequests_ > failedBefore; }));
        for (int i = 0; i < 20; ++i) engine_.Step();
        const std::string request = server.Requests().at(0);
        EXPECT_EQ(request.rfind("POST /circle/uploadPhotoSworn HTTP/1.1\r\n", 0), 0u) << request;
        EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "roleId=12&serverId=3&photo=a1-b2");
        EXPECT_EQ(calls, c.calls) << c.response;
        EXPECT_EQ(success, c.success) << c.response;
    }
}

// Both sends must drop out silently: no request reaches the server and neither callback runs, so a
// caller can't wait for an answer here.
TEST_F(CirclePhotoPostsTest, NoUsableAddressSendsNothing) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", R"({"success":"true"})"));
    CircleProxy::circleUrl = server.Url("/circle/");  // plain http without the switch
    int calls = 0;
    CircleProxy::SendUploadPhotoSworn(12, "3", "a1", [&](bool) { ++calls; });
    CircleProxy::SendGetPhotoSwornInfo(12, "3", [&](const std::string&) { ++calls; });
    for (int i = 0; i < 20; ++i) engine_.Step();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(calls, 0);
}

}  // namespace

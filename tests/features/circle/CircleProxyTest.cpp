/*
 * Checks which base addresses the circle requests accept, that generated GUIDs differ, and what
 * the two sworn-photo requests post and report back. The post tests start a local server with one
 * canned answer, point the proxy's static address at it, send, and step the engine until the
 * outcome shows. They then compare the raw request text and the number of callbacks. The address
 * and its http switch are static, so each test depends on what they hold when it starts.
 */
#include "features/circle/CircleProxy.h"

#include <optional>

#include "CircleFixture.h"
#include "host/http/LocalHttpServer.h"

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
        {"", true, false},
    };
    for (const Case& c : cases) {
        CircleProxy::allowHttp = c.allowHttp;
        EXPECT_EQ(CircleProxy::UsableBase(c.base), c.usable) << c.base << " allowHttp " << c.allowHttp;
    }
    // This test has no fixture to clean up after it, so it turns the static switch off itself.
    CircleProxy::allowHttp = false;
}

// 36 characters are the 32 hex digits and four hyphens of the usual written form.
TEST(CircleGuidTest, EachGuidIsNew) {
    const std::string first = CircleProxy::GetGuid();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_NE(CircleProxy::GetGuid(), first);
}

class CirclePhotoPostsTest : public CircleTest {
protected:
    // Each case starts its own server, so the address has to be set again before every send.
    void Serve(LocalHttpServer& server) {
        CircleProxy::allowHttp = true;
        CircleProxy::circleUrl = server.Url("/circle/");
    }
};

TEST_F(CirclePhotoPostsTest, ThePhotoQueryPostsTheGroupAsRoleIdAndReadsTheAddress) {
    // An empty optional means that no callback is expected, while empty text means a callback with
    // an empty address, which is also what a missing "photoAddr" gives.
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
        // Runs on past the first result, so that a second or unwanted callback would be counted.
        for (int i = 0; i < 20; ++i) engine_.Step();
        const std::string request = server.Requests().at(0);
        EXPECT_EQ(request.rfind("POST /circle/getPhotoSwornInfo HTTP/1.1\r\n", 0), 0u) << request;
        // Adding 4 skips the blank line that ends the headers, leaving just the body.
        EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "roleId=12&serverId=3");
        EXPECT_EQ(calls, c.addr ? 1 : 0) << c.body;
        if (c.addr) {
            EXPECT_EQ(heard, *c.addr);
        }
    }
}

TEST_F(CirclePhotoPostsTest, TheUploadPostsThePhotoNameAndReadsSuccess) {
    // Unlike the query, an unreadable answer here does call back, with false. A 500 calls nothing,
    // even though its body claims success.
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
        const int failedBefore = failedRequests_;
        // The 500 case never calls back, so the logged failure ends its wait. The counter is
        // compared with its earlier value because it runs on across the cases.
        ASSERT_TRUE(StepUntil([&] { return calls > 0 || failedRequests_ > failedBefore; }));
        for (int i = 0; i < 20; ++i) engine_.Step();
        const std::string request = server.Requests().at(0);
        EXPECT_EQ(request.rfind("POST /circle/uploadPhotoSworn HTTP/1.1\r\n", 0), 0u) << request;
        EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "roleId=12&serverId=3&photo=a1-b2");
        EXPECT_EQ(calls, c.calls) << c.response;
        EXPECT_EQ(success, c.success) << c.response;
    }
}

TEST_F(CirclePhotoPostsTest, NoUsableAddressSendsNothing) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", R"({"success":"true"})"));
    // The test needs the switch to be off when it starts, since it does not set it.
    CircleProxy::circleUrl = server.Url("/circle/");  // plain http without the switch
    int calls = 0;
    CircleProxy::SendUploadPhotoSworn(12, "3", "a1", [&](bool) { ++calls; });
    CircleProxy::SendGetPhotoSwornInfo(12, "3", [&](const std::string&) { ++calls; });
    for (int i = 0; i < 20; ++i) engine_.Step();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(calls, 0);
}

}  // namespace

/*
 * Checks which names are accepted as object keys, how a key becomes an address, and how objects
 * are put to and fetched from a local HTTP server that gives a canned response. The store's base
 * address and the plain-http switch are static and shared, so a test sets them before the call
 * that uses them. A put reports through a callback while the engine is stepped, whereas a fetch
 * returns its bytes directly.
 */
#include "features/circle/service/AliCloudOSS.h"

#include <optional>

#include "features/circle/service/CircleProxy.h"
#include "host/http/LocalHttpServer.h"
#include "tests/features/circle/CircleFixture.h"
#include "ui/preview/RenderTextureKitSeams.h"

namespace {

using circle_test::CircleTest;

// Letters, digits, hyphen, underscore and an inner dot pass; a leading dot, slash, space, "?" or
// "%" does not. The length limit is inclusive: 128 characters pass and 129 fail.
TEST(AliCloudOSSKeyTest, OnlyPlainNamesAreKeysOfTheStore) {
    struct Case {
        std::string key;
        bool key_ok;
    } cases[] = {
        {"6f9619ff-8b86-d011-b42d-00c04fc964ff", true},
        {"photo_1.png", true},
        {"", false},
        {"https://evil.example/x.png", false},
        {"../secret", false},
        {"a/../../b", false},
        {".hidden", false},
        {"a b", false},
        {"a?b=c", false},
        {"%2e%2e", false},
        {std::string(128, 'a'), true},
        {std::string(129, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(AliCloudOSS::IsStoreKey(c.key), c.key_ok) << c.key;
}

// An empty result means there is no usable address. The base may end in a slash or not; exactly
// one separates it from the key.
TEST(AliCloudOSSKeyTest, AnObjectIsAddressedUnderTheConfiguredBaseOnly) {
    AliCloudOSS::base = "";
    EXPECT_EQ(AliCloudOSS::ObjectUrl("k1"), "");
    AliCloudOSS::base = "https://store.example/photos";
    EXPECT_EQ(AliCloudOSS::ObjectUrl("k1"), "https://store.example/photos/k1");
    AliCloudOSS::base = "https://store.example/photos/";
    EXPECT_EQ(AliCloudOSS::ObjectUrl("k1"), "https://store.example/photos/k1");
    EXPECT_EQ(AliCloudOSS::ObjectUrl("https://evil.example/k1"), "");
    AliCloudOSS::base = "http://127.0.0.1:9/photos/";
    CircleProxy::allowHttp = false;
    EXPECT_EQ(AliCloudOSS::ObjectUrl("k1"), "") << "plain http needs the switch";
    CircleProxy::allowHttp = true;
    EXPECT_EQ(AliCloudOSS::ObjectUrl("k1"), "http://127.0.0.1:9/photos/k1");
    // This test has no fixture to restore the statics, so it puts them back itself; otherwise
    // later tests would inherit its base.
    AliCloudOSS::ResetForTests();
    CircleProxy::allowHttp = false;
}

class AliCloudOSSTest : public CircleTest {};

TEST_F(AliCloudOSSTest, APutWithoutAStoreFailsAtOnceAndSendsNothing) {
    int calls = 0;
    bool stored = true;
    // No base is set in this test. The callback must run inside the call itself, since no engine
    // step comes before the check.
    AliCloudOSS::Instance().PutObject("k1", {1, 2, 3}, [&](bool ok) {
        ++calls;
        stored = ok;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stored);
    EXPECT_FALSE(AliCloudOSS::Instance().GetObject("k1"));
}

TEST_F(AliCloudOSSTest, APutStoresThePngBytesUnderTheName) {
    struct Case {
        std::string response;
        bool stored;
    } cases[] = {
        {LocalHttpServer::Response(200, "OK", ""), true},
        {LocalHttpServer::Response(500, "Internal Server Error", ""), false},
    };
    for (const Case& c : cases) {
        LocalHttpServer server(c.response);
        CircleProxy::allowHttp = true;
        AliCloudOSS::base = server.Url("/store/");
        // The callback writes to this local by reference, so the wait below must finish before the
        // next iteration. It also keeps "answered false" apart from "not answered yet".
        std::optional<bool> stored;
        AliCloudOSS::Instance().PutObject("k-1", {0x89, 'P', 'N', 'G'}, [&](bool ok) { stored = ok; });
        ASSERT_TRUE(StepUntil([&] { return stored.has_value(); }));
        EXPECT_EQ(*stored, c.stored);
        const std::string request = server.Requests().at(0);
        // A result of 0 from rfind with start 0 means the request begins with this line.
        EXPECT_EQ(request.rfind("PUT /store/k-1 HTTP/1.1\r\n", 0), 0u) << request;
        EXPECT_NE(request.find("Content-Type: image/png\r\n"), std::string::npos) << request;
        EXPECT_EQ(request.substr(request.size() - 4), "\x89PNG");
    }
}

TEST_F(AliCloudOSSTest, AFetchAnswersTheStoredBytesOrNone) {
    // The explicit length 6 is needed because the bytes contain a zero, where a plain C string
    // would end.
    LocalHttpServer stored(LocalHttpServer::Response(200, "OK", std::string("\x89PNG\0\x01", 6)));
    LocalHttpServer missing(LocalHttpServer::Response(404, "Not Found", "no"));
    CircleProxy::allowHttp = true;
    AliCloudOSS::base = stored.Url("/store/");
    const auto bytes = AliCloudOSS::Instance().GetObject("k-1");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 1}));
    EXPECT_EQ(stored.Requests().at(0).rfind("GET /store/k-1 HTTP/1.1\r\n", 0), 0u);
    EXPECT_FALSE(AliCloudOSS::Instance().GetObject("http://127.0.0.1/elsewhere"))
        << "an address given as a key is never fetched";
    // Still one request: the refused key did not reach this server.
    EXPECT_EQ(stored.Requests().size(), 1u);
    AliCloudOSS::base = missing.Url("/store/");
    // The 404 has a body, "no", but it must not be returned as the object's bytes.
    EXPECT_FALSE(AliCloudOSS::Instance().GetObject("k-1"));
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "LocalHttpServer.h"
#include "LocalHttpsServer.h"
#include "host/http/HttpClient.h"
#include "support/TestFolder.h"

namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

// Clears the folder before creating it, so a PEM file left by an earlier run cannot be picked up;
// the case with "missing.pem" relies on that. The folder lies in the shared temporary directory,
// so each test needs its own name.
std::filesystem::path Folder(const std::string& name) {
    const auto folder = std::filesystem::path(testing::TempDir()) / ("https_" + name);
    test::RemoveTree(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Runs one request to its callback, polling like the frame does, for at most twenty real seconds.
template <class Start>
std::optional<host::HttpResult> RunOne(host::HttpClient& client, Start start) {
    std::optional<host::HttpResult> result;
    start([&result](host::HttpResult r) { result = std::move(r); });
    // The limit is in real time because the transfer runs over real sockets, while the clock given
    // to the client stands still at zero.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!result && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    // Empty when the time ran out, so callers must check has_value before they read the result.
    return result;
}

class HttpsTest : public ::testing::Test {
protected:
    // The default CA file belongs to the class and not to one client, so without this reset a
    // choice made in one test would reach the next.
    ~HttpsTest() override { host::HttpClient::SetDefaultCaFile({}); }
    double now = 0;
    // The returned function reads the fixture's member through this, so a client that uses it must
    // not outlive the fixture. The clients here are locals of the test bodies.
    std::function<double()> Clock() {
        return [this] { return now; };
    }
};

TEST_F(HttpsTest, TheServerIsTrustedOnlyThroughItsCaFileAndItsName) {
    const auto folder = Folder("trust");
    TestCertificate served("realm", "IP:127.0.0.1,DNS:localhost");
    TestCertificate other("someone else", "IP:127.0.0.1,DNS:localhost");
    TestCertificate elsewhere("elsewhere", "DNS:auth.example");
    served.WritePem(folder / "served.pem");
    other.WritePem(folder / "other.pem");
    elsewhere.WritePem(folder / "elsewhere.pem");

    struct Case {
        const char* what;
        // A reference, because certificates cannot be copied; those named in the table are
        // declared before it and outlive it.
        const TestCertificate& certificate;
        std::string optionsCa;
        std::string defaultCa;
        bool ok;
    };
    // Six of the seven rows serve the same certificate, so there the CA settings alone decide the
    // outcome. The row with "elsewhere" has the right CA file and fails on the name alone.
    const Case cases[] = {
        {"its CA file in the options", served, (folder / "served.pem").string(), "", true},
        {"its CA file as the process default", served, "", (folder / "served.pem").string(), true},
        {"the options win over the default", served, (folder / "served.pem").string(),
         (folder / "other.pem").string(), true},
        {"the system's authorities do not know it", served, "", "", false},
        {"another certificate's CA file", served, (folder / "other.pem").string(), "", false},
        {"trusted, but made out for another name", elsewhere, (folder / "elsewhere.pem").string(), "", false},
        {"a CA file that does not exist", served, (folder / "missing.pem").string(), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for every row, so the previous default does not carry over: other.pem from the
        // third row would otherwise still be in force in the fourth.
        host::HttpClient::SetDefaultCaFile(c.defaultCa);
        LocalHttpsServer server(c.certificate, LocalHttpServer::Response(200, "OK", "{\"uid\":\"7\"}"));
        host::HttpClient client(Clock(), host::HttpClient::Options{10, 30, c.optionsCa});
        const auto result =
            RunOne(client, [&](auto done) { client.Get(server.Url("/auth"), std::move(done)); });
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->ok, c.ok) << result->error;
        if (c.ok) {
            EXPECT_EQ(result->body, "{\"uid\":\"7\"}");
            ASSERT_EQ(server.Requests().size(), 1u);
        } else {
            // The same word is expected for all four refusals: no CA file given, a foreign one, a
            // wrong name and a missing file.
            EXPECT_THAT(result->error, HasSubstr("certificate")) << "the failure says why";
            EXPECT_TRUE(server.Requests().empty()) << "nothing is sent to a server that is not trusted";
        }
    }
}

TEST_F(HttpsTest, ASecretFormGoesOnlyIntoTheEncryptedBodyAndIsLiveUntilTheAnswer) {
    const auto folder = Folder("secret");
    TestCertificate served("realm", "IP:127.0.0.1");
    served.WritePem(folder / "ca.pem");
    LocalHttpsServer server(served, LocalHttpServer::Response(200, "OK", "ok"));
    host::HttpClient client(Clock(), host::HttpClient::Options{10, 30, (folder / "ca.pem").string()});

    std::optional<host::HttpResult> result;
    {
        // The value contains an at sign, a space and an ampersand, which must arrive as %40, %20
        // and %26. A bare ampersand would end the field early and start a new one.
        host::Secret password("p@ss word&1");
        client.PostSecretForm(server.Url("/GameLogin/login.jsp"),
                              {{"accName", "demo"}, {"password", password}},
                              [&result](host::HttpResult r) { result = std::move(r); });
    }
    // The caller's copy is gone; the request's own keeps the value live, so a log line that
    // echoed it now would be masked.
    EXPECT_EQ(host::Secret::MaskLive("password=p%40ss%20word%261"), "password=******");
    // Polls by hand instead of through RunOne, because the masking check above has to run after
    // the request is started and before its first poll.
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!result && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok) << result->error;
    // The client still exists at this point, so it is the end of the transfer and not the client's
    // destruction that must release the value.
    EXPECT_EQ(host::Secret::LiveCount(), 0u) << "the value is forgotten once the transfer ends";
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(requests[0].rfind("POST /GameLogin/login.jsp HTTP/1.1\r\n", 0), 0u) << requests[0];
    EXPECT_THAT(requests[0], HasSubstr("Content-Type: application/x-www-form-urlencoded"));
    EXPECT_THAT(requests[0], ::testing::EndsWith("\r\n\r\naccName=demo&password=p%40ss%20word%261"));
}

TEST_F(HttpsTest, ARedirectNeverTakesAnEncryptedRequestOntoPlainHttp) {
    const auto folder = Folder("redirect");
    TestCertificate served("realm", "IP:127.0.0.1");
    served.WritePem(folder / "ca.pem");
    LocalHttpServer plain(LocalHttpServer::Response(200, "OK", "plain"));
    // Status 307 asks for the same method and body at the new address, so a client that followed
    // it would send the form again to the plain server. That server is started first because its
    // port goes into the Location header.
    LocalHttpsServer secure(served, "HTTP/1.1 307 Temporary Redirect\r\nLocation: " + plain.Url("/stolen") +
                                        "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    host::HttpClient client(Clock(), host::HttpClient::Options{10, 30, (folder / "ca.pem").string()});
    const auto result = RunOne(client, [&](auto done) {
        client.PostSecretForm(secure.Url("/auth"), {{"info", host::Secret("token-in-the-body")}},
                              std::move(done));
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok);
    EXPECT_FALSE(result->error.empty());
    // One request here shows that the handshake succeeded and the redirect was reached, so the
    // failure does not come from the certificate.
    EXPECT_EQ(secure.Requests().size(), 1u);
    EXPECT_TRUE(plain.Requests().empty()) << "the body never went out in the clear";
}

}  // namespace

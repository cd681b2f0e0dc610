/*
 * Checks the decoding of form bodies, then sends one good and three refused requests to a running
 * HTTP service and compares the answers with its request log.
 */
#include "realm/net/HttpService.h"

#include <gtest/gtest.h>

#include "realm/Fetch.h"
#include "realm/RawClient.h"

namespace {

TEST(RealmForm, DecodesFieldsAsABrowserEncodesThem) {
    struct Case {
        std::string body;
        std::map<std::string, std::string> fields;
    };
    // The first value of a repeated name wins, an empty piece between two ampersands is skipped,
    // and a name without an equals sign gets an empty value. Broken percent escapes stay as
    // written.
    const Case cases[] = {
        {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
        {"info=%7B%22k%22%3A%22v%22%7D&x=a+b", {{"info", R"({"k":"v"})"}, {"x", "a b"}}},
        {"name=%E9%80%8D", {{"name", "逍"}}},
        {"a=1&a=2&&flag", {{"a", "1"}, {"flag", ""}}},
        {"bad=%G1%4", {{"bad", "%G1%4"}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(realm::FormFields(c.body), c.fields) << c.body;
}

std::string Exchange(std::uint16_t port, const std::string& request) {
    test::RawGameClient client(port);
    client.Send(realm::Bytes(request.begin(), request.end()));
    const realm::Bytes answer = client.Read(4096);
    return std::string(answer.begin(), answer.end());
}

TEST(RealmHttpService, RefusesWhatIsNoRequestAndABodyTooLarge) {
    realm::HttpService service("test", [](const realm::HttpRequest& request) {
        return realm::HttpReply{.status = 200,
                                .body = request.method + " " + request.path + " " + request.body};
    });
    std::string error;
    ASSERT_TRUE(service.Start(error)) << error;
    const test::Fetched ok =
        test::Fetch("http://127.0.0.1:" + std::to_string(service.Port()) + "/p?q=1", std::string("x=1"));
    EXPECT_EQ(ok.body, "POST /p x=1");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // answer begins with this status.
    EXPECT_EQ(Exchange(service.Port(), "garbage\r\n\r\n").rfind("HTTP/1.1 400 ", 0), 0u);
    // No body is sent, so the refusal has to come from the declared length alone.
    EXPECT_EQ(Exchange(service.Port(), "POST /p HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n")
                  .rfind("HTTP/1.1 413 ", 0),
              0u);
    EXPECT_EQ(
        Exchange(service.Port(), "POST /p HTTP/1.1\r\nContent-Length: 1x\r\n\r\n").rfind("HTTP/1.1 400 ", 0),
        0u);
    const auto logged = service.Requests();
    // Refused requests are logged too, in order of arrival.
    ASSERT_EQ(logged.size(), 4u);
    EXPECT_EQ(logged[0].path, "/p");
    EXPECT_EQ(logged[0].query, "q=1");
    EXPECT_EQ(logged[0].status, 200);
    EXPECT_EQ(logged[2].status, 413);
}

}  // namespace

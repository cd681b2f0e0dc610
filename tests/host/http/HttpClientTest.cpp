/*
 * Checks the HTTP client against small servers on the local machine. A request returns at once,
 * and its callback runs later inside Poll, on the thread that polls, as the frame loop would do
 * it. Total time-outs are measured on a clock passed to the client, which the tests move by hand,
 * while the network itself runs in real time. The tests cover success, failure, time-out,
 * cancelling and destruction, and how form fields are encoded.
 */
#include "host/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;

// The client's total time-outs run on this clock; tests move it by hand.
struct TestClock {
    double now = 0;
    // The returned function reads this object on each call, so the clock must outlive the client;
    // the tests declare it first.
    std::function<double()> Reader() {
        return [this] { return now; };
    }
};

// Records what a request's callback received, and on which thread. The callback writes through
// this, so an Outcome must stay in place until its request is finished, cancelled or dropped.
// Counting the calls reveals a second delivery.
struct Outcome {
    int calls = 0;
    std::thread::id thread;
    std::optional<host::HttpResult> result;
    host::HttpClient::Completion Callback() {
        return [this](host::HttpResult r) {
            ++calls;
            thread = std::this_thread::get_id();
            result = std::move(r);
        };
    }
};

// Polls like the frame does until `done` holds, for at most ten real seconds.
template <class Done>
bool PollUntil(host::HttpClient& client, Done done) {
    // Real time, not the test clock: the latter stands still in this loop, so waiting here can't
    // trigger a total time-out.
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

TEST(HttpClientTest, GetDeliversTheBodyOnThePollingThread) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", "[{\"id\":1}]"));
    TestClock clock;
    host::HttpClient client(clock.Reader());
    Outcome outcome;
    client.Get(server.Url("/CommonServerQOV/serverList?clientChannel=1&&clientVersion=2"),
               outcome.Callback());
    EXPECT_EQ(outcome.calls, 0) << "nothing is called back before a poll";
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
    // One more poll, to show that the finished request isn't delivered again.
    client.Poll();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_TRUE(outcome.result->ok);
    EXPECT_EQ(outcome.result->status, 200);
    EXPECT_EQ(outcome.result->body, "[{\"id\":1}]");
    EXPECT_EQ(client.PendingCount(), 0u);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 tests for a prefix. The doubled "&&" must reach the server as written,
    // so the client may not tidy up URLs.
    EXPECT_EQ(
        requests[0].rfind("GET /CommonServerQOV/serverList?clientChannel=1&&clientVersion=2 HTTP/1.1\r\n", 0),
        0u)
        << requests[0];
}

TEST(HttpClientTest, FormPostSendsUrlEncodedFields) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", "done"));
    TestClock clock;
    host::HttpClient client(clock.Reader());
    Outcome outcome;
    client.PostForm(server.Url("/circle/post"), {{"roleId", "42"}, {"text", "你好 a&b=c"}},
                    outcome.Callback());
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
    EXPECT_TRUE(outcome.result->ok);
    EXPECT_EQ(outcome.result->body, "done");
    const std::string request = server.Requests().at(0);
    EXPECT_EQ(request.rfind("POST /circle/post HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    // Each Chinese character is three UTF-8 bytes and so three escapes. A space becomes %20 and
    // not a plus sign, and the "&" and "=" inside the value are escaped so that they don't split
    // the field.
    const std::string body = "roleId=42&text=%E4%BD%A0%E5%A5%BD%20a%26b%3Dc";
    EXPECT_EQ(request.substr(request.size() - body.size()), body);
}

TEST(HttpClientTest, PutSendsTheBytesAsTheyAreWithTheirType) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", ""));
    TestClock clock;
    host::HttpClient client(clock.Reader());
    // The zero byte would cut the data short if it were treated as a C string, and "&" and "="
    // would change if it were encoded as a form.
    const std::vector<std::uint8_t> bytes{0x89, 'P', 'N', 'G', 0x00, '&', '=', 0xFF};
    struct Case {
        std::string type;
        std::string header;
    };
    // An empty type has to fall back to application/octet-stream.
    for (const Case& c : {Case{"image/png", "Content-Type: image/png\r\n"},
                          Case{"", "Content-Type: application/octet-stream\r\n"}}) {
        Outcome outcome;
        client.Put(server.Url("/store/a-b"), bytes, c.type, outcome.Callback());
        ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
        EXPECT_TRUE(outcome.result->ok) << outcome.result->error;
        const std::string request = server.Requests().back();
        EXPECT_EQ(request.rfind("PUT /store/a-b HTTP/1.1\r\n", 0), 0u) << request;
        EXPECT_NE(request.find(c.header), std::string::npos) << request;
        EXPECT_NE(request.find("Content-Length: 8\r\n"), std::string::npos) << request;
        // An Expect header would ask the server for a go-ahead before the body is sent, and this
        // server is not set up to give one.
        EXPECT_EQ(request.find("Expect:"), std::string::npos) << request;
        EXPECT_EQ(request.substr(request.size() - bytes.size()), std::string(bytes.begin(), bytes.end()));
    }
}

TEST(HttpClientTest, RefusedPutIsAFailure) {
    LocalHttpServer server(LocalHttpServer::Response(403, "Forbidden", "no"));
    TestClock clock;
    host::HttpClient client(clock.Reader());
    Outcome outcome;
    client.Put(server.Url("/store/x"), {1, 2, 3}, "image/png", outcome.Callback());
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
    EXPECT_FALSE(outcome.result->ok);
    EXPECT_EQ(outcome.result->status, 403);
}

TEST(HttpClientTest, StatusOf400OrMoreIsAFailure) {
    LocalHttpServer server(LocalHttpServer::Response(404, "Not Found", "no such page"));
    TestClock clock;
    host::HttpClient client(clock.Reader());
    Outcome outcome;
    client.Get(server.Url("/missing"), outcome.Callback());
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
    EXPECT_FALSE(outcome.result->ok);
    EXPECT_EQ(outcome.result->status, 404);
    // For a failing status the error is the server's status line, and the body is still delivered,
    // so a caller can show the server's explanation.
    EXPECT_EQ(outcome.result->error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(outcome.result->body, "no such page");
}

TEST(HttpClientTest, ClosedPortFailsOnce) {
    TestClock clock;
    host::HttpClient client(clock.Reader());
    Outcome outcome;
    // Nothing listens there, so the connection itself fails; the result then carries an error text
    // instead of a server's answer.
    client.Get("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/", outcome.Callback());
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
    client.Poll();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.result->ok);
    EXPECT_FALSE(outcome.result->error.empty());
}

TEST(HttpClientTest, SilentServerTimesOutOnTheClientsClock) {
    // An empty response makes a server that takes the request and doesn't answer.
    LocalHttpServer server("");
    TestClock clock;
    host::HttpClient client(clock.Reader(), {.connectTimeoutSeconds = 10, .totalTimeoutSeconds = 5});
    Outcome outcome;
    client.Get(server.Url("/slow"), outcome.Callback());
    // Once the server has the request, connecting is over, and only the total time-out can end it.
    ASSERT_TRUE(PollUntil(client, [&] { return !server.Requests().empty(); }));
    clock.now = 4.9;
    client.Poll();
    EXPECT_EQ(outcome.calls, 0);
    // The request began at 0 with a limit of 5: at 4.9 it is still open, and exactly 5.0 counts as
    // timed out.
    clock.now = 5.0;
    client.Poll();
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.result->ok);
    EXPECT_EQ(outcome.result->error, "Request timeout");
    clock.now = 100;
    client.Poll();
    EXPECT_EQ(outcome.calls, 1);
}

TEST(HttpClientTest, CancelledRequestNeverCallsBack) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", "late"));
    TestClock clock;
    host::HttpClient client(clock.Reader());
    Outcome cancelled;
    Outcome other;
    const auto id = client.Get(server.Url("/a"), cancelled.Callback());
    client.Get(server.Url("/b"), other.Callback());
    EXPECT_TRUE(client.IsPending(id));
    client.Cancel(id);
    client.Cancel(id);  // a second cancel is ignored
    EXPECT_FALSE(client.IsPending(id));
    // The other request's answer shows that polling went on long enough for a reply to arrive.
    ASSERT_TRUE(PollUntil(client, [&] { return other.calls > 0; }));
    // Far past any time-out, because a cancelled request must not report that either.
    clock.now = 1000;
    client.Poll();
    EXPECT_EQ(cancelled.calls, 0);
}

TEST(HttpClientTest, CallbackMayCancelARequestFinishedInTheSamePoll) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", "x"));
    TestClock clock;
    host::HttpClient client(clock.Reader(), {.connectTimeoutSeconds = 10, .totalTimeoutSeconds = 1});
    Outcome second;
    // Declared before the first callback, which holds it by reference and needs the id that the
    // second Get assigns. That works because callbacks run only during Poll.
    host::HttpClient::RequestId secondId = 0;
    int firstCalls = 0;
    client.Get(server.Url("/1"), [&](host::HttpResult) {
        ++firstCalls;
        client.Cancel(secondId);
    });
    secondId = client.Get(server.Url("/2"), second.Callback());
    // Both time out in the same poll: the first one's callback cancels the second.
    clock.now = 1;
    client.Poll();
    EXPECT_EQ(firstCalls, 1);
    // So Poll has to check before each callback whether the request still exists, even if it was
    // already found finished in that same poll.
    EXPECT_EQ(second.calls, 0);
}

TEST(HttpClientTest, TwoRequestsOfOneFrameEachCallTheirOwnCallbackOnce) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", "same"));
    TestClock clock;
    host::HttpClient client(clock.Reader());
    Outcome first;
    Outcome second;
    client.Get(server.Url("/first"), first.Callback());
    client.PostForm(server.Url("/second"), {{"k", "v"}}, second.Callback());
    // Waits for both, since their answers may arrive in different polls.
    ASSERT_TRUE(PollUntil(client, [&] { return first.calls > 0 && second.calls > 0; }));
    client.Poll();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST(HttpClientTest, CallbacksComeInCompletionOrderNotStartOrder) {
    LocalHttpServer silent("");
    LocalHttpServer answering(LocalHttpServer::Response(200, "OK", "quick"));
    TestClock clock;
    host::HttpClient client(clock.Reader(), {.connectTimeoutSeconds = 10, .totalTimeoutSeconds = 5});
    std::vector<std::string> order;
    client.Get(silent.Url("/slow"), [&](host::HttpResult r) { order.push_back("slow " + r.error); });
    client.Get(answering.Url("/quick"), [&](host::HttpResult r) { order.push_back("quick " + r.body); });
    // The clock stays at 0 until the quick answer is in, so the slow request, though started
    // first, can't end before it.
    ASSERT_TRUE(PollUntil(client, [&] { return !order.empty(); }));
    clock.now = 5;
    client.Poll();
    EXPECT_EQ(order, (std::vector<std::string>{"quick quick", "slow Request timeout"}));
}

// A refused scheme or a malformed URL is reported through the callback like other failures. The
// empty body shows that the local file wasn't read.
TEST(HttpClientTest, OnlyWebSchemesAreFetched) {
    TestClock clock;
    host::HttpClient client(clock.Reader());
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/x", "not a url"}) {
        Outcome outcome;
        client.Get(url, outcome.Callback());
        ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; })) << url;
        EXPECT_FALSE(outcome.result->ok) << url;
        EXPECT_TRUE(outcome.result->body.empty()) << url;
    }
}

TEST(HttpClientTest, DestroyingTheClientDropsWhatIsInFlight) {
    LocalHttpServer server("");
    TestClock clock;
    // Declared outside the block, so that a callback made by the client's destructor would still
    // be counted.
    Outcome outcome;
    {
        host::HttpClient client(clock.Reader());
        client.Get(server.Url("/never"), outcome.Callback());
        ASSERT_TRUE(PollUntil(client, [&] { return !server.Requests().empty(); }));
    }
    EXPECT_EQ(outcome.calls, 0);
}

}  // namespace

namespace {

TEST(HttpClientFormTest, FieldsAreFormEncodedAndJoined) {
    struct Case {
        host::HttpClient::Form fields;
        std::string encoded;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"a", "1"}}, "a=1"},
        {{{"channel", "qov"}, {"info", "{\"iuid\":\"\"}"}}, "channel=qov&info=%7B%22iuid%22%3A%22%22%7D"},
        {{{"text", "你 a&b=c+~._-"}}, "text=%E4%BD%A0%20a%26b%3Dc%2B~._-"},
        {{{"empty", ""}, {"", "x"}}, "empty=&=x"},
    };
    // Fields keep their order, and each writes its "=" even when the name or the value is empty.
    // The characters ~ . _ - stay as they are, while a plus sign becomes %2B.
    for (const Case& c : cases) EXPECT_EQ(host::HttpClient::EncodeForm(c.fields), c.encoded);

    // The separator depends on the URL: "?" if it has no query yet, "&" if it has one. With no
    // fields the URL stays unchanged, without a trailing "?".
    EXPECT_EQ(host::HttpClient::WithQuery("http://h/p", {{"a", "b c"}}), "http://h/p?a=b%20c");
    EXPECT_EQ(host::HttpClient::WithQuery("http://h/p?x=1", {{"a", "b"}}), "http://h/p?x=1&a=b");
    EXPECT_EQ(host::HttpClient::WithQuery("http://h/p", {}), "http://h/p");
}

TEST(HttpClientFormTest, GetWithAQuerySendsItOnTheRequestLine) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", "{}"));
    TestClock clock;
    host::HttpClient client(clock.Reader());
    Outcome outcome;
    // This form of Get takes the fields separately and adds them to the URL itself.
    client.Get(server.Url("/notice"), {{"channel", "qov"}, {"v", "1.0.6"}}, outcome.Callback());
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
    EXPECT_TRUE(outcome.result->ok);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("GET /notice?channel=qov&v=1.0.6 HTTP/1.1\r\n", 0), 0u) << requests[0];
}

TEST(HttpClientFormTest, ASecretFormPostsTheSameBodyAsAPlainOne) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", "ok"));
    TestClock clock;
    host::HttpClient client(clock.Reader());
    Outcome outcome;
    // Fields may mix plain text and Secret values; wrapping a value must not change what is sent.
    client.PostSecretForm(server.Url("/auth"),
                          {{"channel", "qov"}, {"info", host::Secret("{\"token\":\"t&1\"}")}},
                          outcome.Callback());
    ASSERT_TRUE(PollUntil(client, [&] { return outcome.calls > 0; }));
    EXPECT_TRUE(outcome.result->ok);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The headers end at the first empty line, so the body starts 4 characters after the position
    // found.
    EXPECT_EQ(requests[0].substr(requests[0].find("\r\n\r\n") + 4),
              "channel=qov&info=%7B%22token%22%3A%22t%261%22%7D");
}

}  // namespace

/*
 * Exercises the HTTP component against small local servers: a test sends a request, steps the
 * engine by hand until a callback arrives and then looks at what was collected. The engine's time
 * comes from a manual clock that moves only when a test advances it, so time-outs are tested
 * without waiting for them. Real time only limits how long a test waits for the network. Several
 * tests run extra frames after the first result, so that a second callback for the same request
 * would be noticed.
 */
#include "core/http/HttpUtility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/log/DebugUtil.h"
#include "host/http/LocalHttpServer.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

namespace {

using namespace std::chrono_literals;

// Collects the results of the requests it is handed to. Its callbacks capture the object's
// address, so it must stay where it is and outlive any request that can still call back.
struct Calls {
    std::vector<std::string> successes;
    std::vector<std::string> failures;
    // The thread of the latest callback of either kind, compared with the test's own thread, which
    // is the one that steps the engine.
    std::thread::id thread;
    HttpUtility::SuccessCallback OnSuccess() {
        return [this](const std::string& body) {
            successes.push_back(body);
            thread = std::this_thread::get_id();
        };
    }
    HttpUtility::FailedCallback OnFailure() {
        return [this](const std::string& error) {
            failures.push_back(error);
            thread = std::this_thread::get_id();
        };
    }
    // Counting both kinds lets a wait end on the wrong outcome too; the expectations then show
    // what arrived instead of a wait that runs out.
    std::size_t Total() const { return successes.size() + failures.size(); }
};

class HttpUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Log::BindMainThread();
        // The subscriber writes into a member of the fixture, so TearDown resets the log while
        // that member still exists.
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            log_.push_back(message);
        });
        // This flag is static and shared with other tests, so TearDown sets it back to false.
        DebugUtil::isDebug = true;
        http_ = &host::GameObject::Create("Startup").AddComponent<HttpUtility>();
        // One frame passes between adding the component and the test body, so no request is sent
        // before the engine has stepped once.
        engine_.Step();
    }
    void TearDown() override {
        DebugUtil::isDebug = false;
        host::Log::ResetForTests();
    }

    // Frames (without moving the engine's clock) until `done`, for at most ten real seconds.
    template <class Done>
    bool StepUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine_.Step();
            // The pause gives the other end of the connection real time to work. The engine's
            // clock stands still meanwhile, so a slow network cannot set off the component's own
            // time-out.
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) engine_.Step();
    }

    // The clock is declared before the engine that uses it: members are built in this order and
    // destroyed in reverse, so the engine never outlives its clock.
    host::ManualClock clock_;
    host::Engine engine_{clock_};
    HttpUtility* http_ = nullptr;
    std::vector<std::string> log_;
};

TEST_F(HttpUtilityTest, InstanceIsTheStartedComponent) { EXPECT_EQ(HttpUtility::Instance(), http_); }

TEST_F(HttpUtilityTest, GetSucceedsOnceOnTheMainThread) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", "{\"servers\":[]}"));
    Calls calls;
    const std::string url = server.Url("/CommonServerQOV/serverList?clientChannel=7&&clientVersion=1.0");
    http_->sendHttpGetRequest(url, calls.OnSuccess(), calls.OnFailure());
    ASSERT_TRUE(StepUntil([&] { return calls.Total() > 0; }));
    // A second callback would come in one of these frames and make the lists below too long.
    StepFrames(3);
    EXPECT_EQ(calls.successes, (std::vector<std::string>{"{\"servers\":[]}"}));
    EXPECT_TRUE(calls.failures.empty());
    EXPECT_EQ(calls.thread, std::this_thread::get_id());
    // The first line logged since SetUp must be the one for this request, with the address
    // unchanged, including its double ampersand.
    EXPECT_EQ(log_.at(0), "Now, Send the request to the HTTP server url=" + url);
}

TEST_F(HttpUtilityTest, FormPostSendsTheFields) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", "posted"));
    Calls calls;
    http_->sendHttpPostRequest(server.Url("/friend/post"), {{"content", "今天"}, {"roleId", "9"}},
                               calls.OnSuccess(), calls.OnFailure());
    ASSERT_TRUE(StepUntil([&] { return calls.Total() > 0; }));
    EXPECT_EQ(calls.successes, (std::vector<std::string>{"posted"}));
    const std::string request = server.Requests().at(0);
    EXPECT_EQ(request.rfind("POST /friend/post HTTP/1.1\r\n", 0), 0u);
    // The form body starts after the blank line that ends the headers. Each of the two Chinese
    // characters is three bytes in UTF-8, E4 BB 8A and E5 A4 A9, and every byte is sent as a
    // percent sign and two hex digits.
    EXPECT_NE(request.find("\r\n\r\ncontent=%E4%BB%8A%E5%A4%A9&roleId=9"), std::string::npos) << request;
}

TEST_F(HttpUtilityTest, PutStoresTheBytesAndReportsARefusal) {
    LocalHttpServer stored(LocalHttpServer::Response(200, "OK", ""));
    LocalHttpServer refused(LocalHttpServer::Response(403, "Forbidden", ""));
    Calls calls;
    // The data ends in a zero byte on purpose: code that treated it as text would send two bytes
    // instead of three.
    http_->sendHttpPutRequest(stored.Url("/store/k1"), {0x89, 'P', 0x00}, "image/png", calls.OnSuccess(),
                              calls.OnFailure());
    ASSERT_TRUE(StepUntil([&] { return calls.Total() > 0; }));
    EXPECT_EQ(calls.successes.size(), 1u);
    const std::string request = stored.Requests().at(0);
    EXPECT_EQ(request.rfind("PUT /store/k1 HTTP/1.1\r\n", 0), 0u) << request;
    // The explicit length 3 keeps the final zero byte in the expected string; without it the
    // string would end after the P.
    EXPECT_EQ(request.substr(request.size() - 3), std::string("\x89P\0", 3));
    http_->sendHttpPutRequest(refused.Url("/store/k2"), {1}, "image/png", calls.OnSuccess(),
                              calls.OnFailure());
    // Both requests report to the same object, so the second result is there once the total passes
    // 1.
    ASSERT_TRUE(StepUntil([&] { return calls.Total() > 1; }));
    EXPECT_EQ(calls.failures, (std::vector<std::string>{"HTTP/1.1 403 Forbidden"}));
}

TEST_F(HttpUtilityTest, ErrorStatusIsAFailure) {
    LocalHttpServer server(LocalHttpServer::Response(500, "Internal Server Error", "oops"));
    Calls calls;
    http_->sendHttpGetRequest(server.Url("/x"), calls.OnSuccess(), calls.OnFailure());
    ASSERT_TRUE(StepUntil([&] { return calls.Total() > 0; }));
    StepFrames(3);
    EXPECT_TRUE(calls.successes.empty());
    // The failure text is the status line of the answer; the body "oops" is not part of it.
    EXPECT_EQ(calls.failures, (std::vector<std::string>{"HTTP/1.1 500 Internal Server Error"}));
    EXPECT_EQ(log_.back(),
              "Sorry! Send the request to the Http Server occurs error. ErrorMsg: HTTP/1.1 500 Internal "
              "Server Error");
}

TEST_F(HttpUtilityTest, ClosedPortFailsOnce) {
    Calls calls;
    http_->sendHttpGetRequest("http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/",
                              calls.OnSuccess(), calls.OnFailure());
    ASSERT_TRUE(StepUntil([&] { return calls.Total() > 0; }));
    StepFrames(3);
    // Only the number of failures is checked, not the text of the connection error.
    EXPECT_EQ(calls.failures.size(), 1u);
    EXPECT_TRUE(calls.successes.empty());
    EXPECT_EQ(calls.thread, std::this_thread::get_id());
}

TEST_F(HttpUtilityTest, SilentServerFailsAfterTheTimeOut) {
    LocalHttpServer server("");
    Calls calls;
    http_->sendHttpGetRequest(server.Url("/silent"), calls.OnSuccess(), calls.OnFailure());
    // The clock must not move before the server has the request, so that the time-out is measured
    // on a request waiting for its answer.
    ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
    // The first step stays one second below the limit and must report nothing. The next adds 1.5
    // seconds, which puts the request half a second over it.
    clock_.Advance(HttpUtility::kTotalTimeoutSeconds - 1);
    StepFrames(2);
    EXPECT_EQ(calls.Total(), 0u);
    clock_.Advance(1.5);
    StepFrames(2);
    EXPECT_EQ(calls.failures, (std::vector<std::string>{"Request timeout"}));
    // A request that has timed out is finished: much more time must not report it again.
    clock_.Advance(100);
    StepFrames(2);
    EXPECT_EQ(calls.Total(), 1u);
}

TEST_F(HttpUtilityTest, TwoRequestsOfOneFrameEachCallTheirOwnCallback) {
    LocalHttpServer server(LocalHttpServer::Response(200, "OK", "same"));
    Calls first;
    Calls second;
    http_->sendHttpGetRequest(server.Url("/1"), first.OnSuccess(), first.OnFailure());
    http_->sendHttpGetRequest(server.Url("/2"), second.OnSuccess(), second.OnFailure());
    // Both answers have the same body, so only the receiving object tells the requests apart.
    // Swapped or shared callbacks would show as counts of 2 and 0.
    ASSERT_TRUE(StepUntil([&] { return first.Total() > 0 && second.Total() > 0; }));
    StepFrames(3);
    EXPECT_EQ(first.successes.size(), 1u);
    EXPECT_EQ(second.successes.size(), 1u);
}

TEST_F(HttpUtilityTest, DestroyedComponentEndsItsRequestsWithoutCallback) {
    LocalHttpServer server("");
    Calls calls;
    http_->sendHttpGetRequest(server.Url("/late"), calls.OnSuccess(), calls.OnFailure());
    ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
    // The request is still open when its component goes. Neither the destruction nor the time-out,
    // which the clock passes further down, may call back afterwards.
    host::Engine::Destroy(http_->GetGameObject());
    StepFrames(2);
    EXPECT_EQ(HttpUtility::Instance(), nullptr);
    clock_.Advance(100);
    StepFrames(2);
    EXPECT_EQ(calls.Total(), 0u);
}

}  // namespace

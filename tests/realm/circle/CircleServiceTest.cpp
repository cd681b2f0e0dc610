// The circle's web service on the voice service's address: its handlers by path, the record of
// every post with its fields in order, the test credentials, the unread text and the scripted faults.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "realm/chat/VoiceService.h"
#include "realm/circle/CircleOptions.h"
#include "realm/circle/CircleService.h"
#include "tests/realm/Fetch.h"

namespace {

using Fields = realm::CircleService::Fields;

class CircleServiceTest : public ::testing::Test {
protected:
    void Start(const std::vector<std::string>& args = {}) {
        std::vector<std::string> words = {"realm"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        for (int i = 1; i < static_cast<int>(argv.size()); ++i) {
            std::string error;
            ASSERT_TRUE(options.Take(i, static_cast<int>(argv.size()), argv.data(), error)) << argv[i];
            ASSERT_EQ(error, "");
        }
        options.AttachTo(circle, voice);
        std::string error;
        ASSERT_TRUE(voice.Start(error)) << error;
    }
    test::Fetched Post(const std::string& path, const std::string& body) {
        return test::Fetch(voice.BaseUrl() + path, body);
    }

    realm::CircleOptions options;
    realm::CircleService circle;
    realm::VoiceService voice;
};

TEST_F(CircleServiceTest, TokensAndTheUnreadTextAnswerOnTheVoiceAddress) {
    Start({"--circle-unread", "true"});
    EXPECT_EQ(
        Post("getToken", "type=1").body,
        R"({"accessKeyId":"realm-upload-key-id-7f3a","accessKeySecret":"realm-upload-key-secret-91c2",)"
        R"("bucketName":"realm-circle","endpoint":"oss-realm.example","token":"realm-upload-security-token-5d8e",)"
        R"("type":"1"})");
    EXPECT_NE(Post("getToken", "type=2").body.find(R"("type":"2")"), std::string::npos);
    const test::Fetched unread = Post("getNoLookedNotice", "roleId=7001&serverId=3");
    EXPECT_EQ(unread.status, 200);
    EXPECT_EQ(unread.body, "true") << "plain text, not JSON";
    // The voice service still answers its own paths, and they are recorded too.
    EXPECT_EQ(Post("getVoice", "key=none").body, R"({"result":"fail"})");
    const auto requests = circle.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].path, "getToken");
    EXPECT_EQ(requests[2].fields, (Fields{{"roleId", "7001"}, {"serverId", "3"}}));
    EXPECT_EQ(requests[3].path, "getVoice");
    EXPECT_EQ(Post("noSuchPath", "a=1").status, 404);
}

TEST_F(CircleServiceTest, AHandlerGetsTheFieldsInOrderAsSentAndDecoded) {
    Fields heard;
    circle.On("attention", [&heard](const Fields& fields) {
        heard = fields;
        return realm::CircleService::Json(R"({"success":"true"})");
    });
    Start();
    EXPECT_EQ(Post("attention", "roleId=1&b=x%26y%3Dz&roleId=2&c=%E5%9C%88+").body, R"({"success":"true"})");
    EXPECT_EQ(heard, (Fields{{"roleId", "1"}, {"b", "x&y=z"}, {"roleId", "2"}, {"c", "圈 "}}));
    EXPECT_EQ(circle.RequestsOf("attention").at(0).fields, heard);
}

TEST_F(CircleServiceTest, ScriptedFaultsComeOneARequestInOrder) {
    Start({"--circle-fault", "getToken:refused", "--circle-fault", "getToken:500", "--circle-fault",
           "getToken:not-json", "--circle-fault", "getToken:json-true", "--circle-fault", "getToken:blank",
           "--circle-fault", "getToken:delay:0.5"});
    const test::Fetched refused = Post("getToken", "type=1");
    EXPECT_EQ(refused.status, 0) << "closed without an answer";
    EXPECT_NE(refused.code, CURLE_OK);
    EXPECT_EQ(Post("getToken", "type=1").status, 500);
    EXPECT_EQ(Post("getToken", "type=1").body, "<html>busy</html>");
    EXPECT_EQ(Post("getToken", "type=1").body, "true");
    const test::Fetched blank = Post("getToken", "type=1");
    EXPECT_EQ(blank.status, 200);
    EXPECT_EQ(blank.body, "");
    const auto before = std::chrono::steady_clock::now();
    EXPECT_NE(Post("getToken", "type=1").body.find("accessKeyId"), std::string::npos);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(450));
    EXPECT_NE(Post("getToken", "type=1").body.find("accessKeyId"), std::string::npos) << "faults spent";
    EXPECT_EQ(circle.RequestsOf("getToken").size(), 7u) << "every request is recorded, faulty or not";
}

TEST_F(CircleServiceTest, AStoppingServiceEndsADelay) {
    Start({"--circle-fault", "getToken:delay:60"});
    std::thread late([this] { Post("getToken", "type=1"); });
    ASSERT_TRUE(circle.WaitForRequests(1, std::chrono::seconds(20)));
    const auto before = std::chrono::steady_clock::now();
    voice.Stop();
    late.join();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(30));
}

TEST(CircleOptionsTest, MalformedFaultsAreRefused) {
    struct Case {
        const char* value;
        bool ok;
    } cases[] = {
        {"getSays:refused", true},   {"getSays:500", true},
        {"getSays:not-json", true},  {"getSays:json-true", true},
        {"getSays:blank", true},     {"getSays:delay:2.5", true},
        {"getSays", false},          {":500", false},
        {"getSays:404", false},      {"getSays:delay:", false},
        {"getSays:delay:-1", false}, {"getSays:delay:1000", false},
        {"a/b:500", false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(realm::CircleService::ParseFault(c.value, error).has_value(), c.ok) << c.value;
        EXPECT_EQ(error.empty(), c.ok) << c.value;
    }
    realm::CircleOptions options;
    std::string word0 = "realm", word1 = "--circle-unread";
    char* argv[] = {word0.data(), word1.data()};
    int i = 1;
    std::string error;
    EXPECT_FALSE(options.Take(i, 2, argv, error)) << "a missing value is left to the next area";
}

}  // namespace

#include <gtest/gtest.h>

#include "realm/chat/ObjectStore.h"
#include "realm/chat/VoiceService.h"
#include "tests/realm/Fetch.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

class PhotoServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(voice.Start(error)) << error;
        ASSERT_TRUE(voice.Store().Start(error)) << error;
    }
    test::Fetched Post(const std::string& call, const std::string& body) {
        return test::Fetch(voice.BaseUrl() + call, body);
    }
    realm::VoiceService voice;
};

TEST_F(PhotoServiceTest, AnUploadNamesTheGroupsPhotoAndTheQueryAnswersIt) {
    EXPECT_EQ(Post("getPhotoSwornInfo", "roleId=12&serverId=1").body, R"({"photoAddr":"","success":"true"})");
    EXPECT_EQ(Post("uploadPhotoSworn", "roleId=12&serverId=1&photo=a-1").body, R"({"success":"true"})");
    EXPECT_EQ(Post("getPhotoSwornInfo", "roleId=12&serverId=1").body,
              R"({"photoAddr":"a-1","success":"true"})");
    EXPECT_EQ(Post("getPhotoSwornInfo", "roleId=13&serverId=1").body, R"({"photoAddr":"","success":"true"})");
    const auto calls = voice.PhotoCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].call, "uploadPhotoSworn");
    EXPECT_EQ(calls[1].fields, (Fields{{"roleId", "12"}, {"serverId", "1"}, {"photo", "a-1"}}))
        << "the fields in the order they were sent";
}

TEST_F(PhotoServiceTest, ScriptedUploadFaultsComeOneACallAndKeepNothing) {
    ASSERT_TRUE(voice.ScriptFaults("photo:false,photo:fail,photo:junk,photo:ok"));
    EXPECT_FALSE(voice.ScriptFaults("photo:maybe"));
    const auto refused = Post("uploadPhotoSworn", "roleId=12&serverId=1&photo=a-1");
    EXPECT_EQ(refused.body, R"({"success":"false"})");
    EXPECT_EQ(Post("uploadPhotoSworn", "roleId=12&serverId=1&photo=a-2").status, 500);
    EXPECT_EQ(Post("uploadPhotoSworn", "roleId=12&serverId=1&photo=a-3").body, "<html>busy</html>");
    EXPECT_EQ(voice.PhotoOf("12"), "");
    EXPECT_EQ(Post("uploadPhotoSworn", "roleId=12&serverId=1&photo=a-4").body, R"({"success":"true"})");
    EXPECT_EQ(voice.PhotoOf("12"), "a-4");
}

TEST_F(PhotoServiceTest, TheStoreKeepsPutBytesAndFailsScriptedPuts) {
    const std::string png("\x89PNG\r\n\x1a\n\0\x01", 10);
    const std::string url = voice.Store().BaseUrl() + "k-1";
    EXPECT_EQ(test::Fetch(url).status, 404);
    voice.Store().FailPuts(1);
    EXPECT_EQ(test::Fetch(url, png, {}, 30, "PUT").status, 500);
    EXPECT_EQ(test::Fetch(url).status, 404) << "a failed put keeps nothing";
    EXPECT_EQ(test::Fetch(url, png, {}, 30, "PUT").status, 200);
    const auto fetched = test::Fetch(url);
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(fetched.body, png);
    EXPECT_EQ(voice.Store().Puts(), (std::vector<std::string>{"k-1", "k-1"}));
    EXPECT_EQ(test::Fetch(voice.Store().BaseUrl() + "a/b").status, 404);
}

}  // namespace

// The realm's side of the circle's social paths, answered in the service's shapes: records as JSON
// text inside the answers, "success" as the text "true", feeds newest first.

#include "realm/circle/CircleSocialPaths.h"

#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

namespace {

using Fields = realm::CircleSocialPaths::Fields;

class CircleSocialPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& [path, handler] : paths.Paths()) handlers[path] = handler;
    }
    nlohmann::json Ask(const std::string& path, const Fields& fields) {
        const auto found = handlers.find(path);
        EXPECT_NE(found, handlers.end()) << path;
        const realm::HttpReply reply = found->second(fields);
        EXPECT_EQ(reply.status, 200) << path;
        return nlohmann::json::parse(reply.body);
    }
    // The say ids of a feed answer, each entry's say read from its text.
    static std::vector<int> SayIds(const nlohmann::json& feed) {
        std::vector<int> ids;
        for (const auto& entry : feed)
            ids.push_back(nlohmann::json::parse(entry["say"].get<std::string>())["id"]);
        return ids;
    }

    realm::CircleSocialPaths paths;
    std::map<std::string, realm::CircleSocialPaths::Handler> handlers;
};

TEST_F(CircleSocialPathsTest, EveryPathOfTheFeedAndTheAlbumIsAnswered) {
    const char* expected[] = {"shareSay",        "getSays",        "getSomeOneSays", "getWorldSays",
                              "getSayById",      "getSayComments", "getRoleLastSay", "zan",
                              "comment",         "deleteShare",    "deleteComment",  "uploadPhotos",
                              "deletePhotos",    "changeAvator",   "getPhotoInfo",   "photoZan",
                              "getPhotoZanInfo", "signWords",      "sign",           "getSignInfo",
                              "deleteSign",      "getNotices",     "getWhoLookedMe", "getRank",
                              "roleLevelUp",     "attention",      "step",           "deleteAttention",
                              "sendGift"};
    EXPECT_EQ(handlers.size(), std::size(expected));
    for (const char* path : expected) EXPECT_EQ(handlers.count(path), 1u) << path;
}

TEST_F(CircleSocialPathsTest, ASharedSayIsInTheFeedsOfItsAuthorAndItsFollowersWithItsLikesAndComments) {
    EXPECT_EQ(Ask("shareSay", {{"roleId", "1001"}, {"name", "甲"}, {"words", "你好"}, {"photos", "a|b,c"}}),
              nlohmann::json({{"success", "true"}}));
    const int id = static_cast<int>(paths.SayCount());
    EXPECT_EQ(Ask("zan", {{"sayId", std::to_string(id)}, {"roleid", "1002"}, {"name", "乙"}})["success"],
              "true");
    const auto comment =
        Ask("comment", {{"sayId", std::to_string(id)}, {"roleId", "1002"}, {"comments", "妙"}});
    EXPECT_EQ(comment["success"], "true");
    EXPECT_TRUE(comment["id"].is_string());
    EXPECT_EQ(SayIds(Ask("getSomeOneSays", {{"roleId", "1001"}, {"beginId", "0"}})), std::vector<int>{id});
    EXPECT_TRUE(Ask("getSays", {{"roleId", "1002"}, {"beginId", "0"}}).empty());
    Ask("attention", {{"myRoleId", "1002"}, {"oppositeId", "1001"}});
    EXPECT_EQ(paths.Follows("1002"), std::set<std::string>{"1001"});
    const auto feed = Ask("getSays", {{"roleId", "1002"}, {"beginId", "0"}});
    ASSERT_EQ(SayIds(feed), std::vector<int>{id});
    const auto say = nlohmann::json::parse(feed[0]["say"].get<std::string>());
    EXPECT_EQ(say["words"], "你好");
    EXPECT_EQ(say["photos"], "a|b,c");
    EXPECT_EQ(nlohmann::json::parse(feed[0]["zan"].get<std::string>())[0]["roleId"], "1002");
    EXPECT_EQ(nlohmann::json::parse(feed[0]["comment"].get<std::string>())[0]["comments"], "妙");
    Ask("deleteAttention", {{"myRoleId", "1002"}, {"oppositeId", "1001"}});
    EXPECT_TRUE(paths.Follows("1002").empty());
    // The world sees every say, newest first; a page goes on below the last id seen.
    const auto world = SayIds(Ask("getWorldSays", {{"beginId", "0"}}));
    ASSERT_EQ(world.size(), 3u);
    EXPECT_EQ(world.front(), id);
    EXPECT_EQ(SayIds(Ask("getWorldSays", {{"beginId", std::to_string(id)}})).size(), 2u);
}

TEST_F(CircleSocialPathsTest, TheLastSayAndTheSignatureOfTheCirclePlayerAreSeeded) {
    const auto last = Ask("getRoleLastSay", {{"roleId", "3000101"}, {"serverId", "1"}});
    EXPECT_EQ(nlohmann::json::parse(last["say"].get<std::string>())["words"], "今日练剑三个时辰");
    EXPECT_EQ(Ask("getRoleLastSay", {{"roleId", "5"}}), nlohmann::json({{"say", ""}}));
    const auto sign = Ask("getSignInfo", {{"roleId", "3000101"}});
    EXPECT_EQ(sign["success"], "true");
    EXPECT_EQ(sign["words"], "江湖路远，后会有期，不如一起喝一杯再走吧");
    EXPECT_EQ(Ask("getSignInfo", {{"roleId", "5"}}), nlohmann::json({{"success", "false"}}));
    Ask("sign", {{"roleId", "5"}, {"url", "v-1"}, {"voiceSeconds", "3"}});
    Ask("signWords", {{"roleId", "5"}, {"words", "新签名"}});
    const auto mine = Ask("getSignInfo", {{"roleId", "5"}});
    EXPECT_EQ(mine["sighAddr"], "v-1");
    EXPECT_EQ(mine["words"], "新签名");
    Ask("deleteSign", {{"roleId", "5"}});
    EXPECT_EQ(Ask("getSignInfo", {{"roleId", "5"}})["sighAddr"], "");
}

TEST_F(CircleSocialPathsTest, AnAlbumCollectsItsKeysAndLikesAsText) {
    EXPECT_EQ(Ask("getPhotoInfo", {{"oppositeRoleId", "1001"}}), nullptr);
    EXPECT_EQ(Ask("uploadPhotos", {{"roleId", "1001"}, {"photo1", "k1"}})["photoAddr"], "k1");
    EXPECT_EQ(Ask("uploadPhotos", {{"roleId", "1001"}, {"photo1", "k2"}})["photoAddr"], "k1,k2");
    EXPECT_EQ(Ask("changeAvator", {{"roleId", "1001"}, {"site", "2"}})["success"], "true");
    EXPECT_EQ(Ask("deletePhotos", {{"roleId", "1001"}, {"site", "9"}})["success"], "false");
    Ask("photoZan", {{"myRoleId", "1002"}, {"name", "乙"}, {"oppositeRoleId", "1001"}});
    const auto album = Ask("getPhotoInfo", {{"oppositeRoleId", "1001"}, {"oppositeServerId", "1"}});
    EXPECT_EQ(album["addrs"], "k1,k2");
    EXPECT_EQ(album["avator"], 2);
    const auto likes = Ask("getPhotoZanInfo", {{"roleId", "1001"}});
    ASSERT_EQ(likes.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(likes[0].get<std::string>())["name"], "乙");
}

TEST_F(CircleSocialPathsTest, TheRankingRowsTravelAsText) {
    const auto rank = Ask("getRank", {{"id", "1"}, {"roleId", "7002"}});
    const auto rows = nlohmann::json::parse(rank["rankData"].get<std::string>());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rank["myRank"], "0");
    EXPECT_TRUE(rank["myWeekHits"].is_string());
}

}  // namespace

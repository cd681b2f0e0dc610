// Every request of the feed and the album, and the friends' follows, posted over a real socket to
// the realm's circle service: the path and the fields in the order the service records them. Keys
// of stored objects are fresh GUIDs, written here as "G".

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "CircleFixture.h"
#include "account/UserPersistentData.h"
#include "core/net/NotificationCapture.h"
#include "features/circle/CircleSeams.h"
#include "features/circle/service/CircleProxy.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "host/http/LocalHttpServer.h"
#include "realm/chat/VoiceService.h"
#include "realm/circle/CircleService.h"
#include "realm/circle/CircleSocialPaths.h"
#include "role/RoleInfoProxy.h"

namespace {

using circle_test::CircleTest;
using Fields = std::vector<std::pair<std::string, std::string>>;

using Recorded = realm::CircleService::Request;

// Each lower-case GUID inside a value becomes "G" while the separators around it stay, so a value
// of two keys, a comma and a third reads "G|G,G". A value with no GUID comes back unchanged, which
// lets the table run it over every field.
std::string Keyless(const std::string& value) {
    static const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_replace(value, guid, "G");
}

// Puts the circle service behind a real local server and points the proxies at it, so a test calls
// a proxy and then reads what the service recorded. The facade owns the proxies; the raw circle
// pointer is good only until TearDown resets the facade.
class CircleHttpTableTest : public CircleTest {
protected:
    void SetUp() override {
        CircleTest::SetUp();
        // The paths are attached and the service joined before the voice server starts, so they
        // are in place by the time its address is handed to the proxy.
        social.AttachTo(service);
        service.JoinTo(voice);
        std::string error;
        ASSERT_TRUE(voice.Start(error)) << error;
        // The switch goes on before the address is set, because a plain http base counts as usable
        // only on loopback and with this switch on.
        CircleProxy::allowHttp = true;
        ASSERT_TRUE(CircleProxy::SetCircleUrl(voice.BaseUrl()));
        facade = std::make_unique<NotificationCapture>(std::vector<std::string>{});
        facade->RegisterProxy(std::make_unique<CircleProxy>());
        facade->RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade->RegisterProxy(std::make_unique<FriendFunctionProxy>());
        circle = facade->RetrieveProxy<CircleProxy>();
        // The friend calls in the table pass only the other role's id. The 7001 and the server 3
        // they are expected to post have to come from the role info and the saved login prepared
        // here, so these values must agree with the table's.
        facade->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = 7001;
        UserPersistentDataVO login;
        login.newServerId = 3;
        UserPersistentData::Save(login);
    }
    void TearDown() override {
        // The server stops first, then the proxies go, and the base class resets the shared state
        // last, when no proxy of this test is left to use it.
        voice.Stop();
        facade.reset();
        CircleTest::TearDown();
    }
    // Returns the list by value, so a test can index one snapshot while later requests are still
    // being recorded.
    std::vector<Recorded> Record() const { return service.Requests(); }

    // Members are destroyed in reverse order: the facade, then the voice server, then the service
    // joined to it, and last the paths attached to that service. Keep this order when adding one.
    realm::CircleSocialPaths social;
    realm::CircleService service;
    realm::VoiceService voice;
    std::unique_ptr<NotificationCapture> facade;
    CircleProxy* circle = nullptr;
};

// The cases run in order against one service and one proxy, whose record and state carry over from
// case to case. Expected fields are an ordered list, so a right value in the wrong place fails
// too.
TEST_F(CircleHttpTableTest, EachRequestPostsItsFieldsInOrder) {
    SendShareWordsRequesetVO wordsOnly;
    wordsOnly.roleId = 7001;
    wordsOnly.name = "甲";
    wordsOnly.level = "30";
    wordsOnly.clan = "2";
    wordsOnly.serverId = "3";
    wordsOnly.type = "1";
    // The words hold both form separators on purpose: they arrive as one field only if the client
    // escapes "&" and "=" before posting.
    wordsOnly.words = "a&b=c";
    wordsOnly.voiceSecond = "0";
    SendShareWordsRequesetVO photos = wordsOnly;
    // Photos are keyed by slot. Their stored keys are joined by "|", then come a comma and the
    // small photos' keys: two photos and one small one give "G|G" and "G", posted as "G|G,G".
    photos.photoDic = {{1, {1}}, {2, {2}}};
    photos.smallPhotoDic = {{1, {3}}};
    SendShareWordsRequesetVO smallOnly = wordsOnly;
    // With no full-size photo the part before the comma is empty but the comma stays, so two small
    // ones give ",G|G". With neither kind, as in the words-only case, the whole field is empty.
    smallOnly.smallPhotoDic = {{1, {3}}, {2, {4}}};
    SendShareWordsRequesetVO video = wordsOnly;
    video.words.clear();
    // The video field is the video's key, "|" and its picture's key. No picture is set here, so
    // the second half is empty and the field reads "G|".
    video.video = std::vector<std::uint8_t>{5};
    video.voice = std::vector<std::uint8_t>{6};
    // The fields that all the says have in common. Unset ones such as "at", "topic" and "city" are
    // still posted, as empty text, and the voice is posted as a stored key, never as its bytes.
    const auto share = [](const SendShareWordsRequesetVO& say) {
        return Fields{{"roleId", "7001"},
                      {"name", "甲"},
                      {"level", "30"},
                      {"clan", "2"},
                      {"serverId", "3"},
                      {"type", "1"},
                      {"words", say.words},
                      {"at", ""},
                      {"topic", ""},
                      {"city", ""},
                      {"voice", say.voice ? "G" : ""},
                      {"voiceSecond", "0"}};
    };
    // Takes the list by value, so appending works on a copy; the additions land at the end, where
    // "photos" and "video" are expected.
    auto with = [](Fields fields, std::initializer_list<std::pair<std::string, std::string>> more) {
        fields.insert(fields.end(), more);
        return fields;
    };
    // Following, stepping and unfollowing post these same four fields and differ only in the path,
    // and the friend list's calls must end in the same request.
    const Fields concern{
        {"myRoleId", "7001"}, {"myServerId", "3"}, {"oppositeId", "7002"}, {"oppositeServerId", "3"}};

    // One row is a call, the single request it must post, and the paths that must follow once that
    // is answered. Rows without a follow-up leave the last member empty.
    struct Case {
        const char* what;
        std::function<void()> send;
        Recorded expected;
        // What the answer makes the client ask next.
        std::vector<std::string> then{};
    } cases[] = {
        {"a say of words only stores nothing",
         [&] {
             // SendShareWords takes no argument: it posts what sendShareWords holds, so that
             // member must be filled just before the call.
             circle->sendShareWords = wordsOnly;
             circle->SendShareWords();
         },
         {"shareSay", with(share(wordsOnly), {{"photos", ""}, {"video", ""}})},
         {"getSomeOneSays"}},
        {"two photos and a small one",
         [&] {
             circle->sendShareWords = photos;
             circle->SendShareWords();
         },
         {"shareSay", with(share(photos), {{"photos", "G|G,G"}, {"video", ""}})},
         {"getSomeOneSays"}},
        {"small photos only",
         [&] {
             circle->sendShareWords = smallOnly;
             circle->SendShareWords();
         },
         {"shareSay", with(share(smallOnly), {{"photos", ",G|G"}, {"video", ""}})},
         {"getSomeOneSays"}},
        {"a video without its picture",
         [&] {
             // The words are empty here, yet the say is posted, because the video counts as
             // content. The voice is set as well, so its field is expected to be "G".
             circle->sendShareWords = video;
             circle->SendShareWords();
         },
         {"shareSay", with(share(video), {{"photos", ""}, {"video", "G|"}})},
         {"getSomeOneSays"}},
        {"the circle feed",
         [&] {
             // The order of the arguments is not the order of the post: "10" is the beginId and
             // "1" the type, but the type is posted first. Different values make a swap visible.
             circle->sendGetCircleSaysData({7001, "3", "10", "1"});
         },
         {"getSays", {{"roleId", "7001"}, {"serverId", "3"}, {"type", "1"}, {"beginId", "10"}}}},
        {"one role's says",
         [&] {
             // Here too the beginId "0" is given before the type "1" and posted after it.
             circle->getSomeOneSays({7001, "3", 7002, "4", "乙", "0", "1", "2", "30级"});
         },
         {"getSomeOneSays",
          {{"myRoleId", "7001"},
           {"myServerId", "3"},
           {"roleId", "7002"},
           {"serverId", "4"},
           {"roleName", "乙"},
           {"type", "1"},
           {"beginId", "0"},
           {"myClan", "2"},
           {"myLevel", "30级"}}}},
        {"the square",
         [&] {
             circle->getWorldCircleData({"1", "3", "2", "0", "杭州", "5"});
         },
         {"getWorldSays",
          {{"site", "1"},
           {"serverId", "3"},
           {"type", "2"},
           {"beginId", "0"},
           {"city", "杭州"},
           {"topic", "5"}}}},
        {"one say", [&] { circle->getSayById(12); }, {"getSayById", {{"sayId", "12"}}}},
        {"a like spells its role \"roleid\"",
         [&] {
             circle->SendZan({"12", 7001, "3", "甲", "天下", "2", "30"});
         },
         {"zan",
          {{"sayId", "12"},
           {"roleid", "7001"},
           {"serverId", "3"},
           {"name", "甲"},
           {"guildname", "天下"},
           {"clan", "2"},
           {"level", "30"}}}},
        {"a comment",
         [&] {
             // A null callback is allowed here: the request goes out with the same fields whether
             // or not anyone waits for the id.
             CircleProxy::SendCommen({"1", 7001, "3", "甲", "天下", "好", "0", "乙", "4", "2", "30"},
                                     nullptr);
         },
         {"comment",
          {{"sayId", "1"},
           {"roleId", "7001"},
           {"serverId", "3"},
           {"name", "甲"},
           {"guildname", "天下"},
           {"comments", "好"},
           {"toCommentId", "0"},
           {"toRoleName", "乙"},
           {"toRoleServerId", "4"},
           {"clan", "2"},
           {"level", "30"}}}},
        {"a say's comments",
         [&] { CircleProxy::getSaysComments("1", "0", nullptr); },
         {"getSayComments", {{"sayId", "1"}, {"beginId", "0"}}}},
        {"the menu's last say",
         [&] {
             CircleProxy::getNewestSayByID({7002, "3"}, nullptr);
         },
         {"getRoleLastSay", {{"roleId", "7002"}, {"serverId", "3"}}}},
        {"the menu's signature",
         [&] { CircleProxy::SendGetSignWords(7002, "3", nullptr); },
         {"getSignInfo", {{"roleId", "7002"}, {"serverId", "3"}}}},
        {"a deleted say",
         [&] {
             circle->SenddeleteShare({7001, "3", "12"});
         },
         {"deleteShare", {{"roleId", "7001"}, {"serverId", "3"}, {"sayId", "12"}}}},
        {"a deleted comment",
         [&] { circle->SendDeleteComment(4, 7001, 3); },
         {"deleteComment", {{"id", "4"}, {"roleId", "7001"}, {"serverId", "3"}}}},
        {"an album photo under a new key",
         [&] {
             // The two photo bytes do not appear among the fields, only the key they are stored
             // under. The field is named "photo1" even though the site is 2.
             circle->SendUploadPhotos({7001, "3", "2", {1, 2}});
         },
         {"uploadPhotos", {{"roleId", "7001"}, {"serverId", "3"}, {"site", "2"}, {"photo1", "G"}}}},
        {"a deleted photo",
         [&] { circle->SendDeletePhotos(7001, 3, 2); },
         {"deletePhotos", {{"roleId", "7001"}, {"serverId", "3"}, {"site", "2"}}}},
        {"the cover",
         [&] { circle->ChangeAvator(7001, 3, 1); },
         {"changeAvator", {{"roleId", "7001"}, {"serverId", "3"}, {"site", "1"}}}},
        {"an album",
         [&] { circle->SendGetPhotoInfo(7001, "3", 7002, "4"); },
         {"getPhotoInfo",
          {{"myRoleId", "7001"},
           {"myServerId", "3"},
           {"oppositeRoleId", "7002"},
           {"oppositeServerId", "4"}}}},
        {"an album's like",
         [&] {
             circle->SendPhotoZan({7001, "3", "甲", "30", "2", "h", 7002, "4", "1"});
         },
         {"photoZan",
          {{"myRoleId", "7001"},
           {"myServerId", "3"},
           {"name", "甲"},
           {"level", "30"},
           {"clan", "2"},
           {"avator", "h"},
           {"oppositeRoleId", "7002"},
           {"oppositeServerId", "4"},
           {"site", "1"}}}},
        {"an album's likers",
         [&] { circle->SendGetPhotoZanInfo(7002, 4); },
         {"getPhotoZanInfo", {{"roleId", "7002"}, {"serverId", "4"}}}},
        {"a text signature",
         [&] {
             // The same kind of record serves both signatures. The text one posts only the words
             // and leaves out the voice and its seconds; the voice one below posts a key and the
             // seconds and leaves out the words.
             circle->SendSignWords({7001, "3", "一句话", {}, "0"});
         },
         {"signWords", {{"roleId", "7001"}, {"serverId", "3"}, {"words", "一句话"}}}},
        {"a voice signature under a new key",
         [&] {
             circle->SendSignVoice({7001, "3", "", {0, 0, 0, 0}, "3"});
         },
         {"sign", {{"roleId", "7001"}, {"serverId", "3"}, {"url", "G"}, {"voiceSeconds", "3"}}}},
        {"a deleted signature",
         [&] { circle->SendDeleteSign(7001, 3); },
         {"deleteSign", {{"roleId", "7001"}, {"serverId", "3"}}}},
        {"the notices",
         [&] { circle->SendGetMyMessageDataRequest(7001, 3); },
         {"getNotices", {{"roleId", "7001"}, {"serverId", "3"}}}},
        {"the visitors",
         [&] {
             circle->SendGetWhoLookedMe({7001, "3"});
         },
         {"getWhoLookedMe", {{"roleId", "7001"}, {"serverId", "3"}}}},
        {"the ranking",
         [&] {
             circle->SendGetRank({"2", 7001, "3"});
         },
         {"getRank", {{"id", "2"}, {"roleId", "7001"}, {"serverId", "3"}}}},
        {"a level-up",
         [&] { circle->roleLevelUp(7001, 3, 31); },
         {"roleLevelUp", {{"roleId", "7001"}, {"serverId", "3"}, {"level", "31"}}}},
        {"a follow",
         [&] {
             circle->SendConcernRequest({7001, "3", "7002", "3"});
         },
         {"attention", concern}},
        {"a step",
         [&] {
             circle->SendStepOnRequest({7001, "3", "7002", "3"});
         },
         {"step", concern}},
        {"an unfollow",
         [&] {
             circle->SendCancelConcernRequest({7001, "3", "7002", "3"});
         },
         {"deleteAttention", concern}},
        {"a gift names its clan \"oppsiteClan\"",
         [&] {
             // The comparison is on the exact spelling, so the field name must stay as written
             // here on both sides.
             circle->SendGivenGift({7002, "4", "100", "5", "乙", "3"});
         },
         {"sendGift",
          {{"roleId", "7002"},
           {"serverId", "4"},
           {"itemId", "100"},
           {"hits", "5"},
           {"name", "乙"},
           {"oppsiteClan", "3"}}}},
        {"a friend added is followed",
         [&] { facade->RetrieveProxy<FriendFunctionProxy>()->SendAddOneFriend(7002); },
         {"attention", concern}},
        {"a friend deleted is unfollowed",
         [&] { facade->RetrieveProxy<FriendFunctionProxy>()->SendDelOneFriend(7002); },
         {"deleteAttention", concern}},
        {"a friend blacklisted is unfollowed",
         [&] { facade->RetrieveProxy<FriendFunctionProxy>()->SendToAddBlackList(7002); },
         {"deleteAttention", concern}},
    };
    for (const Case& c : cases) {
        // The record only grows, so its length before the call is the index of the request this
        // case sends.
        const std::size_t before = Record().size();
        c.send();
        // Waits for the follow-ups as well as the request itself. The first case needs two
        // entries; if it stopped at one, a late "getSomeOneSays" would be taken for the next
        // case's request.
        ASSERT_TRUE(StepUntil([&] { return Record().size() >= before + 1 + c.then.size(); })) << c.what;
        const std::vector<Recorded> record = Record();
        Recorded got = record[before];
        // Rewrites the copy in got, so the snapshot keeps the real keys.
        for (auto& [key, value] : got.fields) value = Keyless(value);
        EXPECT_EQ(got.path, c.expected.path) << c.what;
        EXPECT_EQ(got.fields, c.expected.fields) << c.what;
        // Follow-ups are checked by path and order only; their fields depend on state that the
        // table does not set out.
        for (std::size_t i = 0; i < c.then.size(); ++i)
            EXPECT_EQ(record[before + 1 + i].path, c.then[i]) << c.what;
    }
    // A video picture alone is no content: refused with a tip, nothing posted.
    SendShareWordsRequesetVO pictureOnly = wordsOnly;
    // The copy still has its words from wordsOnly; they must go, or the say would have content and
    // be posted.
    pictureOnly.words.clear();
    pictureOnly.videoPic = std::vector<std::uint8_t>{7};
    circle->sendShareWords = pictureOnly;
    // Clears tips left by the cases above, so the list compared below can hold only the refusal.
    PopTips::ResetForTests();
    const std::size_t before = Record().size();
    circle->SendShareWords();
    // Nothing will arrive to wait for, so a fixed number of frames gives a wrongly sent request
    // time to show up.
    for (int i = 0; i < 50; ++i) engine_.Step();
    EXPECT_EQ(Record().size(), before);
    EXPECT_EQ(Tips(), std::vector<std::string>{"内容不能为空！"});
}

// Follows one comment callback through four outcomes: taken, refused, answered with something
// unreadable, and ended by a failure. Only the first and the last add to ids.
TEST_F(CircleHttpTableTest, ACommentIsCalledBackWithItsIdOnlyWhenTheServiceTookIt) {
    std::vector<std::int32_t> ids;
    auto comment = [&](const char* sayId) {
        const std::size_t before = Record().size();
        CircleProxy::SendCommen({sayId, 7001, "3", "甲", "", "好", "0", "", "", "2", "30"},
                                [&ids](std::int32_t id) { ids.push_back(id); });
        EXPECT_TRUE(StepUntil([&] { return Record().size() > before; }));
        // The service records a request before the client has read the answer, so these frames let
        // the answer come in. The callers still wait for the exact outcome they need.
        for (int i = 0; i < 50; ++i) engine_.Step();
    };
    // 剑客's seeded say takes it; a say the service does not hold refuses it, silently.
    comment("1");
    ASSERT_TRUE(StepUntil([&] { return !ids.empty(); }));
    EXPECT_GT(ids.at(0), 0);
    comment("999");
    // A refusal calls nothing back, so the cleared pending mark is the only sign that the answer
    // was handled; ids must still hold just the first comment's id.
    ASSERT_TRUE(StepUntil([] { return !CircleProxy::IsPending(CircleProxy::Pending::comSuc); }));
    EXPECT_EQ(ids.size(), 1u);
    // An answer that is no JSON leaves it waiting; a failure then completes it with -1.
    service.AddFault("comment", {realm::CircleService::Fault::NotJson});
    // Counted before sending, because the bad answer may already be read during the frames that
    // comment() runs.
    const int malformedBefore = malformedAnswers_;
    comment("1");
    ASSERT_TRUE(StepUntil([&] { return malformedAnswers_ > malformedBefore; }));
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_TRUE(CircleProxy::IsPending(CircleProxy::Pending::comSuc));
    // The failure belongs to another request, a deleted say, yet it completes the comment still
    // waiting: ids grows from one to two and the new entry is -1.
    service.AddFault("deleteShare", {realm::CircleService::Fault::ServerError});
    circle->SenddeleteShare({7001, "3", "1"});
    ASSERT_TRUE(StepUntil([&] { return ids.size() == 2; }));
    EXPECT_EQ(ids.back(), -1);
}

TEST_F(CircleHttpTableTest, ThePlayerMenuReadsTheSeededSignatureAndLastSay) {
    std::optional<SignInfoVO> sign;
    std::optional<CircleContentVO> say;
    CircleProxy::SendGetSignWords(7002, "1", [&](std::optional<SignInfoVO> vo) { sign = std::move(vo); });
    CircleProxy::getNewestSayByID({7002, "1"},
                                  [&](std::optional<CircleContentVO> vo) { say = std::move(vo); });
    // Both requests are under way at once and may be answered in either order, so the wait needs
    // both values.
    ASSERT_TRUE(StepUntil([&] { return sign && say; }));
    EXPECT_EQ(sign->words, "一蓑烟雨任平生");
    EXPECT_EQ(sign->roleId, 7002);
    EXPECT_EQ(say->sayInfoVo.words, "今日与灵儿同游苏州城");
    EXPECT_TRUE(say->zanInfoVoList.empty());
    // Without a callback the signature becomes the player's own record.
    CircleProxy::SendGetSignWords(7002, "1", nullptr);
    // The record starts with empty words, so words appearing in it show that the answer was stored
    // there.
    ASSERT_TRUE(StepUntil([&] { return !circle->mySignVoiceInfo.words.empty(); }));
    EXPECT_EQ(circle->mySignVoiceInfo.words, "一蓑烟雨任平生");
}

TEST_F(CircleHttpTableTest, TheVoiceSignatureIsFetchedFromItsOwnAddressOverTheWebOnly) {
    // The length is given because the text starts with zero bytes, where a plain literal would
    // end. Read as little-endian floats, 00 00 00 3F is 0.5 and 00 00 80 3E is 0.25.
    const std::string samples("\x00\x00\x00\x3F\x00\x00\x80\x3E", 8);  // 0.5, 0.25
    LocalHttpServer store(LocalHttpServer::Response(200, "OK", samples));
    // Stands in for the step that turns the fetched bytes into samples: eight bytes make two
    // floats, copied as they are, which relies on a little-endian machine.
    seams.Set(CircleSeams::Instance().voiceSamples, [](std::span<const std::uint8_t> bytes) {
        std::vector<float> out(bytes.size() / 4);
        std::memcpy(out.data(), bytes.data(), out.size() * 4);
        return out;
    });
    // The two addresses that must be ignored come first, so that by the time the third has
    // delivered its samples they have had their chance to disturb the result.
    circle->getSingVoice("file:///etc/passwd");
    circle->getSingVoice("ftp://127.0.0.1/v");
    circle->getSingVoice(store.Url("/voices/v-1"));
    ASSERT_TRUE(StepUntil([&] { return circle->mySignVoice.has_value(); }));
    EXPECT_EQ(*circle->mySignVoice, (std::vector<float>{0.5f, 0.25f}));
    ASSERT_EQ(store.Requests().size(), 1u);
    EXPECT_EQ(store.Requests()[0].rfind("GET /voices/v-1 HTTP/1.1\r\n", 0), 0u);
    EXPECT_TRUE(Record().empty()) << "not joined to the circle's base address";
}

}  // namespace

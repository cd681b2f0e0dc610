// The feed's answers read as the circle service sends them: entries whose say, likes and comments
// travel as JSON text, numbers as numbers or decimal texts, merged into the lists by the update
// type; an answer of another shape stores nothing and tells nothing.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/circle/feed/CircleRecordJson.h"
#include "features/circle/service/CircleJson.h"
#include "features/circle/service/CircleProxy.h"
#include "host/log/Log.h"

namespace {

using N = NotificationConstant;

// One entry of a feed answer: the say with the given id and words, likes and comments as given.
std::string Entry(int id, const std::string& zan = "", const std::string& comment = "") {
    // The quotes are written with backslashes because this text is placed inside a JSON string
    // below. Entry(3) thus carries a say with id 3 and the words 第3条. The zan and comment
    // arguments are pasted in unchanged, so callers must escape their quotes in the same way.
    const std::string say = R"({\"id\":)" + std::to_string(id) +
                            R"(,\"roleId\":\"9000000001\",\"words\":\"第)" + std::to_string(id) + R"(条\"})";
    return R"({"say":")" + say + R"(","zan":")" + zan + R"(","comment":")" + comment + R"("})";
}

std::string Feed(const std::vector<int>& ids) {
    std::string body = "[";
    // The body is longer than its opening bracket once an entry has been added, so a comma goes
    // before each entry but the first. An empty list of ids gives "[]".
    for (const int id : ids) body += (body.size() > 1 ? "," : "") + Entry(id);
    return body + "]";
}

// Keeps the list's order, so comparing ids also checks whether a page was put before or after the
// entries already there.
std::vector<int> Ids(const std::vector<CircleContentVO>& list) {
    std::vector<int> ids;
    for (const auto& entry : list) ids.push_back(entry.sayInfoVo.id);
    return ids;
}

// Gives each test a fresh proxy on reset singletons, a capture for the feed's notifications and a
// running count of answers logged as malformed. The proxy belongs to the facade, so the raw
// pointer ends with it.
class CircleFeedAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestReset::All();
        DebugUtil::isDebug = true;
        facade = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::UPDATE_CIRCLE_SAYS_DATA, N::UPDATE_MY_SAYS_DATA, N::UPDATE_OTHER_SAYS_DATA,
            N::UPDATE_SQUARE_SAYS_DATA, N::SHOW_MYMESSAGEINFO});
        facade->RegisterProxy(std::make_unique<CircleProxy>());
        proxy = facade->RetrieveProxy<CircleProxy>();
        // The callback writes to this fixture's counter, so the log has to be reset in TearDown
        // before the fixture is gone.
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            if (message.rfind("circle: the answer of '", 0) == 0) ++malformed;
        });
    }
    void TearDown() override {
        facade.reset();
        DebugUtil::isDebug = false;
        host::Log::ResetForTests();
        TestReset::All();
    }
    // Counts one name alone; tests that must rule out further notifications compare the size of
    // Heard() too.
    int Heard(const char* name) const {
        int count = 0;
        for (const auto& n : facade->Heard()) count += n.Name() == name ? 1 : 0;
        return count;
    }

    std::unique_ptr<NotificationCapture> facade;
    CircleProxy* proxy = nullptr;
    int malformed = 0;
};

TEST_F(CircleFeedAnswersTest, AnEntryReadsItsSayLikesAndCommentsFromTheirTexts) {
    // The backslashes are literal characters of the raw string and survive the pasting into the
    // body, where the outer parse turns them back into plain quotes.
    const std::string zan =
        R"([{\"id\":3,\"sayId\":\"7\",\"roleId\":9000000002,\"name\":\"乙\",\"state\":1}])";
    const std::string comment =
        R"([{\"id\":\"11\",\"saysId\":7,\"comments\":\"好\",\"toCommentId\":0},{\"id\":12,\"comments\":true}])";
    // The pieces join into one entry whose say mixes number texts ("7", "9000000001", "4") with
    // plain numbers (3, 1700000000, 2), to show that both are read.
    const std::string body =
        R"([{"say":"{\"id\":\"7\",\"roleId\":\"9000000001\",\"name\":\"甲\",\"serverId\":3,)"
        R"(\"voiceSecond\":\"4\",\"photos\":\"a|b,c\",\"time\":1700000000,\"city\":null,)"
        R"(\"topic\":2}","zan":")" +
        zan + R"(","comment":")" + comment + R"("}])";
    proxy->getCircleSaysDataSuc(body);
    ASSERT_EQ(proxy->circleContentVoList.size(), 1u);
    const CircleContentVO& entry = proxy->circleContentVoList[0];
    EXPECT_EQ(entry.sayInfoVo.id, 7);
    EXPECT_EQ(entry.sayInfoVo.roleId, 9000000001);
    EXPECT_EQ(entry.sayInfoVo.name, "甲");
    EXPECT_EQ(entry.sayInfoVo.serverId, 3);
    EXPECT_EQ(entry.sayInfoVo.voiceSecond, 4);
    EXPECT_EQ(entry.sayInfoVo.photos, "a|b,c");
    EXPECT_EQ(entry.sayInfoVo.time, 1700000000);
    // A null text field reads as empty and does not spoil the entry.
    EXPECT_EQ(entry.sayInfoVo.city, "");
    EXPECT_EQ(entry.sayInfoVo.topic, 2);
    ASSERT_EQ(entry.zanInfoVoList.size(), 1u);
    EXPECT_EQ(entry.zanInfoVoList[0].sayId, 7);
    EXPECT_EQ(entry.zanInfoVoList[0].roleId, 9000000002);
    EXPECT_EQ(entry.zanInfoVoList[0].name, "乙");
    ASSERT_EQ(entry.commentInfoVoList.size(), 2u);
    EXPECT_EQ(entry.commentInfoVoList[0].id, 11);
    EXPECT_EQ(entry.commentInfoVoList[0].saysId, 7);
    EXPECT_EQ(entry.commentInfoVoList[0].comments, "好");
    // A boolean reads through its text form.
    EXPECT_EQ(entry.commentInfoVoList[1].comments, "True");
    EXPECT_EQ(Heard(N::UPDATE_CIRCLE_SAYS_DATA), 1);
    EXPECT_EQ(malformed, 0);
}

TEST_F(CircleFeedAnswersTest, BlankLikesAndCommentsAreEmptyLists) {
    // One list is given as two spaces and the other as nothing; both count as blank and must not
    // reach the JSON parser as faults.
    proxy->getCircleSaysDataSuc("[" + Entry(1, "  ", "") + "]");
    ASSERT_EQ(proxy->circleContentVoList.size(), 1u);
    EXPECT_TRUE(proxy->circleContentVoList[0].zanInfoVoList.empty());
    EXPECT_TRUE(proxy->circleContentVoList[0].commentInfoVoList.empty());
    // A blank say is an empty say.
    proxy->getCircleSaysDataSuc(R"([{"say":" ","zan":"","comment":""}])");
    ASSERT_EQ(proxy->circleContentVoList.size(), 1u);
    EXPECT_EQ(proxy->circleContentVoList[0].sayInfoVo.id, 0);
}

// Starting from {1, 2}, type 0 replaces the list by {3, 4} and type 2 appends to give {1, 2, 3,
// 4}. Types 1 and -1 store nothing, yet the notification still goes out with the unchanged list.
TEST_F(CircleFeedAnswersTest, TheCircleAndTheSquareMergeByTheUpdateTypeAndTellOnceEveryTime) {
    struct Case {
        int updateType;
        std::vector<int> after;
    } cases[] = {{0, {3, 4}}, {2, {1, 2, 3, 4}}, {1, {1, 2}}, {-1, {1, 2}}};
    for (const Case& c : cases) {
        proxy->circleContentVoList.clear();
        proxy->squareSayContentVolist.clear();
        // The first page is loaded as a replacement, since the type left over from the previous
        // case could otherwise drop it.
        proxy->updateType = 0;
        proxy->getCircleSaysDataSuc(Feed({1, 2}));
        proxy->getWorldCircleDataSuc(Feed({1, 2}));
        // Forgets what the first page told, so the two notifications counted below belong to the
        // second page.
        facade->ClearHeard();
        proxy->updateType = c.updateType;
        proxy->getCircleSaysDataSuc(Feed({3, 4}));
        proxy->getWorldCircleDataSuc(Feed({3, 4}));
        EXPECT_EQ(Ids(proxy->circleContentVoList), c.after) << c.updateType;
        EXPECT_EQ(Ids(proxy->squareSayContentVolist), c.after) << c.updateType;
        ASSERT_EQ(facade->Heard().size(), 2u) << c.updateType;
        EXPECT_EQ(facade->Heard()[0].Name(), N::UPDATE_CIRCLE_SAYS_DATA);
        // The body is the whole merged list and not the page that has just arrived: for type 2 it
        // holds four entries, not two.
        EXPECT_EQ(Ids(std::any_cast<const std::vector<CircleContentVO>&>(facade->Heard()[0].Body())),
                  c.after);
        EXPECT_EQ(facade->Heard()[1].Name(), N::UPDATE_SQUARE_SAYS_DATA);
    }
}

// Replacing tells once, even for an empty page. Appending tells once for each entry, so {3, 4, 5}
// after {1} tells three times and an empty page not at all. Type 7 neither stores nor tells. The
// flag sends the page to the player's list or to the other's.
TEST_F(CircleFeedAnswersTest, OnePlayersSaysTellOnceOnReplaceAndOnceAnEntryOnAppend) {
    struct Case {
        int updateType;
        bool mine;
        std::vector<int> page;
        std::vector<int> after;
        int told;
    } cases[] = {
        {0, true, {3, 4, 5}, {3, 4, 5}, 1},
        {0, true, {}, {}, 1},
        {2, true, {3, 4, 5}, {1, 3, 4, 5}, 3},
        {2, true, {}, {1}, 0},
        {7, true, {3}, {1}, 0},
        {0, false, {3}, {3}, 1},
        {2, false, {3, 4}, {1, 3, 4}, 2},
    };
    for (const Case& c : cases) {
        proxy->mySayContentVolist = {};
        proxy->otherSayContentVolist = {};
        proxy->getMyDataOrOtherData = c.mine;
        proxy->updateType = 0;
        proxy->getSayDataSuc(Feed({1}));
        facade->ClearHeard();
        proxy->updateType = c.updateType;
        proxy->getSayDataSuc(Feed(c.page));
        const auto& list = c.mine ? proxy->mySayContentVolist : proxy->otherSayContentVolist;
        // The list that the flag did not choose was emptied above and must still be empty, which
        // catches a page stored on the wrong side.
        const auto& untouched = c.mine ? proxy->otherSayContentVolist : proxy->mySayContentVolist;
        EXPECT_EQ(Ids(list), c.after) << c.updateType << c.mine;
        EXPECT_TRUE(untouched.empty());
        EXPECT_EQ(Heard(c.mine ? N::UPDATE_MY_SAYS_DATA : N::UPDATE_OTHER_SAYS_DATA), c.told)
            << c.updateType << c.mine;
        // The total equals the count for the expected name, so no other captured notification was
        // sent.
        EXPECT_EQ(static_cast<int>(facade->Heard().size()), c.told);
    }
}

TEST_F(CircleFeedAnswersTest, AnAnswerOfAnotherShapeStoresNothingAndTellsNothing) {
    // Builds 41 opening brackets with none closed. The last case puts forty of them into the zan
    // text, so the inner parse meets deep nesting as well as the outer one.
    std::string deep = "[";
    for (int i = 0; i < 40; ++i) deep += "[";
    const std::string cases[] = {
        "not json",
        "",
        R"({"say":""})",
        R"([{"zan":"","comment":""}])",
        R"([{"say":"","zan":"","comment":""},{"say":"","zan":""}])",
        R"([{"say":"{\"id\":\"x\"}","zan":"","comment":""}])",
        R"([{"say":"{\"id\":1.5}","zan":"","comment":""}])",
        R"([{"say":"{\"id\":99999999999}","zan":"","comment":""}])",
        R"([{"say":"{\"roleId\":true}","zan":"","comment":""}])",
        R"([{"say":"","zan":"{}","comment":""}])",
        R"([{"say":"not json","zan":"","comment":""}])",
        deep,
        R"([{"say":"","zan":")" + std::string(40, '[') + R"(","comment":""}])",
    };
    // One good entry is stored first, so that a lost list and a partly stored answer both show as
    // something other than {1}.
    proxy->getCircleSaysDataSuc(Feed({1}));
    proxy->getSayDataSuc(Feed({1}));
    facade->ClearHeard();
    int expected = 0;
    for (const std::string& body : cases) {
        // Type 2 appends, so an entry taken from a faulty body would stand beside 1. That matters
        // for the body whose first entry is good and whose second lacks its comment: not even the
        // first may be kept.
        proxy->updateType = 2;
        proxy->getCircleSaysDataSuc(body);
        proxy->getSayDataSuc(body);
        // Both handlers log one fault for each body, and the counter is never reset here, so it
        // stands at 2 after the first body and at 4 after the second.
        expected += 2;
        EXPECT_EQ(Ids(proxy->circleContentVoList), std::vector<int>{1}) << body;
        EXPECT_EQ(Ids(proxy->mySayContentVolist), std::vector<int>{1}) << body;
        EXPECT_TRUE(facade->Heard().empty()) << body;
        EXPECT_EQ(malformed, expected) << body;
    }
}

TEST_F(CircleFeedAnswersTest, OneSayIsShownUnlessTheBodyIsBlank) {
    // A blank body is passed over without a log entry, while for the feed handlers an empty body
    // counts as malformed.
    proxy->getSaySuc("  \n");
    proxy->getSaySuc("");
    EXPECT_TRUE(facade->Heard().empty());
    EXPECT_EQ(malformed, 0);
    proxy->getSaySuc(Entry(5, "", R"([{\"id\":1}])"));
    ASSERT_EQ(facade->Heard().size(), 1u);
    EXPECT_EQ(facade->Heard()[0].Name(), N::SHOW_MYMESSAGEINFO);
    // The notification carries the entry itself, not a list of one.
    const auto& entry = std::any_cast<const CircleContentVO&>(facade->Heard()[0].Body());
    EXPECT_EQ(entry.sayInfoVo.id, 5);
    EXPECT_EQ(entry.commentInfoVoList.size(), 1u);
}

// The zan text in the body holds a like, but the result has none: only the say is read, and the
// body needs no comment field. A blank say gives an empty one, whereas a missing say, an
// unreadable time or an array in place of the object throws.
TEST_F(CircleFeedAnswersTest, TheLastSayHasNoLikesOrComments) {
    const CircleContentVO last =
        CircleProxy::GetNewestSayContent(R"({"say":"{\"id\":3,\"words\":\"练剑\"}","zan":"[{\"id\":1}]"})");
    EXPECT_EQ(last.sayInfoVo.words, "练剑");
    EXPECT_TRUE(last.zanInfoVoList.empty());
    EXPECT_TRUE(last.commentInfoVoList.empty());
    EXPECT_EQ(CircleProxy::GetNewestSayContent(R"({"say":" "})").sayInfoVo.id, 0);
    EXPECT_THROW(CircleProxy::GetNewestSayContent(R"({"said":""})"), CircleJson::Fault);
    EXPECT_THROW(CircleProxy::GetNewestSayContent(R"({"say":"{\"time\":\"soon\"}"})"), CircleJson::Fault);
    EXPECT_THROW(CircleProxy::GetNewestSayContent("[]"), CircleJson::Fault);
}

TEST_F(CircleFeedAnswersTest, TheCommentListIsReadInOrder) {
    // Here the comments are the body itself and not text inside an entry, so their quotes need no
    // escaping. Fields that a comment lacks are no fault.
    const auto comments = CircleProxy::getSaysCommentsSuc(
        R"([{"id":1,"saysId":"7","comments":"甲"},{"id":"2","toCommentId":1}])");
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0].saysId, 7);
    EXPECT_EQ(comments[1].toCommentId, 1);
    EXPECT_THROW(CircleProxy::getSaysCommentsSuc(R"({"id":1})"), CircleJson::Fault);
}

// A json built from a C string is a JSON string and is not parsed, so "-3" tests the text form and
// 12 the number form. "3000000000" is above 2147483647 and is refused by IntOf, while LongOf takes
// "9000000001". A leading space, an empty text, a fraction, a boolean and an object are refused
// rather than read as some number.
TEST(CircleRecordJsonTest, NumbersAreReadFromTheirTextForm) {
    namespace J = CircleRecordJson;
    EXPECT_EQ(J::IntOf(nlohmann::json("-3")), -3);
    EXPECT_EQ(J::IntOf(nlohmann::json(12)), 12);
    EXPECT_EQ(J::LongOf(nlohmann::json("9000000001")), 9000000001);
    EXPECT_THROW(J::IntOf(nlohmann::json("3000000000")), CircleJson::Fault);
    EXPECT_THROW(J::IntOf(nlohmann::json(" 3")), CircleJson::Fault);
    EXPECT_THROW(J::IntOf(nlohmann::json("")), CircleJson::Fault);
    EXPECT_THROW(J::IntOf(nlohmann::json(1.5)), CircleJson::Fault);
    EXPECT_THROW(J::IntOf(nlohmann::json(true)), CircleJson::Fault);
    EXPECT_THROW(J::LongOf(nlohmann::json::object()), CircleJson::Fault);
}

}  // namespace

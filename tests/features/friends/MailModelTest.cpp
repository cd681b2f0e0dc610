// The mailbox fed 17000 and 17001 as literal bytes: the first list reversed, later ones merged by
// id under the cap, the attachment texts, and the red point.

#include <gtest/gtest.h>

#include <stdexcept>

#include "features/friends/FriendsFixture.h"
#include "host/log/Log.h"

namespace {

// Feeds mailbox messages as bytes and checks what the model holds and announces afterwards. The
// first list after a Reset is taken whole, reversed and without notifications; later ones go
// through the merge, so most tests feed a first list before the delivery they are about. Box reads
// the ids in the model's own order, front first, which makes order and content one comparison.
// Attachment texts are parsed both directly and as part of a delivery.
class MailModelTest : public FriendsTest {
protected:
    std::vector<std::int32_t> Box() {
        std::vector<std::int32_t> ids;
        for (const MailRef& m : mail().m_mailGroup) ids.push_back(m->id);
        return ids;
    }
    static std::vector<Mail> Range(std::int32_t from, std::int32_t count) {
        std::vector<Mail> mails;
        for (std::int32_t i = 0; i < count; ++i) mails.push_back({from + i, ""});
        return mails;
    }
};

TEST_F(MailModelTest, DeliveriesInOrder) {
    struct Case {
        const char* what;
        std::vector<std::vector<Mail>> deliveries;
        std::vector<std::int32_t> box;
        std::size_t notifications;
    };
    const Case cases[] = {
        {"the first list reversed, untold", {{{1, ""}, {2, ""}, {3, ""}}}, {3, 2, 1}, 0},
        {"a later new mail in front", {{{1, ""}, {2, ""}, {3, ""}}, {{4, ""}}}, {4, 3, 2, 1}, 1},
        {"a changed mail in its place", {{{1, ""}, {2, ""}, {3, ""}}, {{2, "", 0}}}, {3, 2, 1}, 1},
        {"an empty later list", {{{1, ""}}, {}}, {1}, 0},
        {"three later mails, three notifications", {{}, {{7, ""}, {8, ""}, {9, ""}}}, {9, 8, 7}, 3},
    };
    for (const Case& c : cases) {
        // Reset makes the next delivery count as a first list again; without it a case would merge
        // into the box of the case before.
        mail().Reset();
        capture->ClearHeard();
        for (const auto& delivery : c.deliveries) Feed(Mails(delivery));
        EXPECT_EQ(Box(), c.box) << c.what;
        EXPECT_EQ(capture->Heard().size(), c.notifications) << c.what;
    }
    // The first list leaves the box as 2, 1, so the changed mail is at index 0. The notification
    // carries 1, which is neither that index nor the id; the removal test expects 2 in the same
    // place.
    mail().Reset();
    Feed(Mails({{1, ""}, {2, ""}}));
    Feed(Mails({{2, "", 0}}));
    EXPECT_EQ(mail().m_mailGroup[0]->id, 2);
    EXPECT_EQ(mail().m_mailGroup[0]->isFetch, 0);
    EXPECT_EQ(*capture->Heard().back().BodyAs<std::int32_t>(), 1);
}

// The first list 1 to 99 is stored as 99 down to 1. Mail 500 goes in front and mail 1 falls off
// the back, so the size stays 99 and the last id is 2.
TEST_F(MailModelTest, TheCapDropsTheOldestOnlyAtExactlyNinetyNine) {
    Feed(Mails(Range(1, 99)));
    Feed(Mails({{500, ""}}));
    EXPECT_EQ(mail().m_mailGroup.size(), 99u);
    EXPECT_EQ(mail().m_mailGroup.front()->id, 500);
    EXPECT_EQ(mail().m_mailGroup.back()->id, 2);

    mail().Reset();
    // A first list is not trimmed, and a box already above 99 grows on: 120 becomes 121 and
    // nothing is dropped.
    Feed(Mails(Range(1, 120)));
    EXPECT_EQ(mail().m_mailGroup.size(), 120u);
    Feed(Mails({{500, ""}}));
    EXPECT_EQ(mail().m_mailGroup.size(), 121u);
}

TEST_F(MailModelTest, RemovalByIdAndUnknownIds) {
    Feed(Mails({{1, ""}, {2, ""}}));
    capture->ClearHeard();
    Bytes del = Id(17001);
    Varint(del, 1);
    Feed(del);
    EXPECT_EQ(Box(), std::vector<std::int32_t>{2});
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(*capture->Heard()[0].BodyAs<std::int32_t>(), 2);
    // The same bytes again name an id that is gone; the count stays at 1, so an unknown id is not
    // announced.
    Feed(del);
    EXPECT_EQ(capture->Heard().size(), 1u);
}

TEST_F(MailModelTest, AttachmentTexts) {
    struct Item {
        std::int32_t id, num, bind;
        bool operator==(const Item&) const = default;
    };
    // Empty pieces between commas are skipped, while an empty number inside a piece reads as 0:
    // "7|2|" gives bind 0 and "|3|1" gives item id 0.
    const std::pair<std::string, std::vector<Item>> cases[] = {
        {"", {}},
        {",,,", {}},
        {"20001|5|1,20002|1|0", {{20001, 5, 1}, {20002, 1, 0}}},
        {",,20001|5|1,", {{20001, 5, 1}}},
        {"7|2|", {{7, 2, 0}}},
        {"|3|1", {{0, 3, 1}}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<Item> got;
        for (const ItemVO& item : Message::MailFunctionMessage::ParseAttachments(text))
            got.push_back({item.itemId, item.num, item.bind});
        EXPECT_EQ(got, expected) << text;
    }
    // The subscriber writes to this local vector, so it has to be unsubscribed before the test
    // returns; Pump comes first so that the line is heard.
    std::vector<std::string> logged;
    const int id = host::Log::Subscribe([&logged](const std::string& message, const std::string&,
                                                  host::LogType) { logged.push_back(message); });
    Message::MailFunctionMessage::ParseAttachments("7|2|");
    host::Log::Pump();
    host::Log::Unsubscribe(id);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "item bind is null!"), logged.end());
}

TEST_F(MailModelTest, ANonNumberFailsTheWholeListAndKeepsTheBox) {
    Feed(Mails({{1, "5|1|1"}}));
    // The bad text sits in the second mail, behind a valid mail 2. The box still holds only mail
    // 1, so nothing is merged until the whole list has been parsed. Trailing letters and a number
    // too large for 32 bits fail the same way.
    for (const char* text : {"5|x|1", "a|1|1", "5|1|1b", "99999999999|1|1"}) {
        EXPECT_THROW(Feed(Mails({{2, ""}, {3, text}})), std::invalid_argument) << text;
        EXPECT_EQ(Box(), std::vector<std::int32_t>{1});
    }
    // A list cut short.
    Bytes cut = Mails({{2, ""}});
    cut.pop_back();
    EXPECT_ANY_THROW(Feed(cut));
    EXPECT_EQ(Box(), std::vector<std::int32_t>{1});
}

TEST_F(MailModelTest, RedPointForUnreadRedOrUntakenMail) {
    struct Case {
        const char* what;
        std::vector<Mail> box;
        bool red;
    };
    const Case cases[] = {
        {"empty", {}, false},
        {"all read, unmarked and taken", {{1, "", 1, 1, 0}, {2, "", 1, 1, 0}}, false},
        {"one unread", {{1, "", 1, 1, 0}, {2, "", 1, 0, 0}}, true},
        {"one red-marked", {{1, "", 1, 1, 1}}, true},
        {"untaken without attachments", {{1, "", 0, 1, 0}}, true},
    };
    for (const Case& c : cases) {
        mail().Reset();
        Feed(Mails(c.box));
        EXPECT_EQ(mail().IfCanShowRedPoint(), c.red) << c.what;
    }
    // Mail 5 must be gone after the Reset; the list that follows then fills the box alone.
    Feed(Mails({{5, "1|1|1", 0, 0, 0}}));
    mail().Reset();
    Feed(Mails({{1, ""}, {2, ""}}));
    EXPECT_EQ(Box(), (std::vector<std::int32_t>{2, 1}));
}

}  // namespace

// The owned titles: the full list, one title gained, lost or changed, the "new" marks, and the
// lookups the screens use.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "RoleDecoderFeed.h"
#include "RoleTestSupport.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "core/seam/SeamOverride.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/TitelPo.h"
#include "role/TitleMessage.h"
#include "role/TitleViewProxy.h"
#include "ui/tips/PopTips.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& bytes, const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
// Writes the least significant byte first: 1000 (0x3E8) becomes E8 03 and six zero bytes. The
// value is shifted as unsigned, so a negative number gives its two's complement bytes.
Bytes Int64LE(std::int64_t value) {
    Bytes bytes;
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    return bytes;
}

// Five different bytes, sent as 05 04 03 02 01 00 00 00. A decoder that swapped the order or kept
// only 32 bits would read another id and take the message for another role's.
constexpr std::int64_t kRole = 0x0102030405;

// 6111 for record id 9 (title 3, quality 2, new) named "剑圣" (E5 89 91 E5 9C A3), power 77.
Bytes Change(std::int64_t roleId, bool gained, bool lost, std::uint8_t worn, std::uint8_t record = 0x09) {
    // DF 17 is 6111 with the low byte first. The record id is a single byte, whereas the role id
    // after it takes eight.
    Bytes bytes{0xDF, 0x17, record};
    Append(bytes, Int64LE(roleId));
    Append(bytes, {0x03, 0x02, 0x01});
    Append(bytes, Int64LE(1000));
    Append(bytes, Int64LE(2000));
    // Strings carry a two-byte length that counts bytes, not characters: 06 00 for two characters
    // of three UTF-8 bytes each.
    Append(bytes, {0x06, 0x00, 0xE5, 0x89, 0x91, 0xE5, 0x9C, 0xA3});
    // The worn byte names a record id, not a title id: 0x09 means record 9, whose title is 3.
    Append(bytes, {static_cast<std::uint8_t>(gained), static_cast<std::uint8_t>(lost), worn});
    Append(bytes, {0x01, 0x00, 0x58});  // dyncTitleName "X"
    Append(bytes, Int64LE(77));
    return bytes;
}

// 6110 with two titles: record 4 (title 1) and record 9 (title 3).
Bytes FullList() {
    // After the command comes a two-byte count, 02 00, which must agree with the number of records
    // appended below.
    Bytes bytes{0xDE, 0x17, 0x02, 0x00};
    for (const auto& [record, title, power] : {std::tuple{4, 1, 10}, std::tuple{9, 3, 30}}) {
        bytes.push_back(static_cast<std::uint8_t>(record));
        Append(bytes, Int64LE(kRole));
        Append(bytes, {static_cast<std::uint8_t>(title), 0x01, 0x01});
        Append(bytes, Int64LE(0));
        Append(bytes, Int64LE(0));
        // The name is one letter derived from the record id, so it tells the records apart: 4
        // gives "e" and 9 gives "j". Unlike 6111, no second name follows, and the power comes
        // next.
        Append(bytes, {0x01, 0x00, static_cast<std::uint8_t>('a' + record)});
        Append(bytes, Int64LE(power));
    }
    return bytes;
}

// Feeds hand-built title messages to decoders registered in a table of its own and watches the
// results in the two proxies, the waiting tips and the captured notifications. SetUp makes role
// kRole the local one with record 4 worn.
class TitleTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        // Row 2 is never owned in these tests, and the tab of row 4 is not a number. Rows 1 and 3
        // both have a description but differ in gainCondition, which the display name test relies
        // on.
        WriteTables(
            {{"Titel", Records(R"(<R id="1" name="侠客" tab="1" gainCondition="1" descrip="d1"/>)"
                               R"(<R id="2" name="wanderer" tab="2" gainCondition="0"/>)"
                               R"(<R id="3" name="剑圣" tab="1" gainCondition="9" descrip="server made"/>)"
                               R"(<R id="4" name="odd" tab="x"/>)")}});
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            NotificationConstant::ROLE_TITLE_UPDATE, NotificationConstant::ROLE_TITLE_CHECK});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<TitleViewProxy>());
        role = capture->RetrieveProxy<RoleInfoProxy>();
        titles = capture->RetrieveProxy<TitleViewProxy>();
        // The decoders compare a message's role id with this one to tell the local role from
        // others, so it must be set before any message is fed.
        role->roleBaseInfo().roleid = kRole;
        role->roleBaseInfo().title = 4;
        Message::TitleMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        // The capture owns the proxies, so it goes before the base class resets the process state.
        // From here on role and titles point to nothing valid.
        capture.reset();
        RoleTestBase::TearDown();
    }
    // Ids in list order, because some tests check where a record lands as well as whether it is
    // there.
    std::vector<int> RecordIds() const {
        std::vector<int> ids;
        for (const TitleVo& vo : titles->titles) ids.push_back(vo.id);
        return ids;
    }
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    std::unique_ptr<NotificationCapture> capture;
    // Borrowed from capture, as is titles below; neither is deleted here.
    RoleInfoProxy* role = nullptr;
    TitleViewProxy* titles = nullptr;
    CommandManager table;
};

TEST_F(TitleTest, TheFullListReplacesTheTitlesAndTakesTheWornIdFromTheRecord) {
    TitleVo stale;
    stale.id = 77;
    titles->putTitle(stale);
    ASSERT_TRUE(FeedMessage(table, FullList()));
    EXPECT_EQ(RecordIds(), (std::vector<int>{4, 9}));
    EXPECT_EQ(titles->titles[1].titleName, "j");
    EXPECT_EQ(titles->titles[1].roleId, kRole);
    EXPECT_TRUE(titles->titles[1].dyncTitleName.empty());
    // The message has no worn id. The 4 is what SetUp put into the role's record, and the second
    // half of the test changes that record to 0 to see the id follow.
    EXPECT_EQ(titles->nowTitleID, 4);
    EXPECT_EQ(titles->CalcPowers(), 40);
    EXPECT_TRUE(capture->Heard().empty()) << "the full list raises nothing";

    role->roleBaseInfo().title = 0;
    // A count of zero is a valid list: it empties the titles and the summed power instead of being
    // ignored.
    ASSERT_TRUE(FeedMessage(table, {0xDE, 0x17, 0x00, 0x00}));
    EXPECT_TRUE(titles->titles.empty());
    EXPECT_EQ(titles->nowTitleID, 0);
    EXPECT_EQ(titles->CalcPowers(), 0);
}

TEST_F(TitleTest, ATruncatedFullListChangesNothing) {
    ASSERT_TRUE(FeedMessage(table, FullList()));
    Bytes bytes = FullList();
    // This is the low byte of the count. The decoder goes looking for a third record, runs past
    // the end and throws.
    bytes[2] = 0x03;  // one more record than the message holds
    EXPECT_THROW(FeedMessage(table, bytes), std::runtime_error);
    EXPECT_EQ(RecordIds(), (std::vector<int>{4, 9}));
}

TEST_F(TitleTest, OneTitleChangeOfTheLocalRole) {
    struct Case {
        const char* what;
        bool gained, lost;
        std::vector<int> ids;
        std::vector<std::string> tips;
    } cases[] = {
        {"gained", true, false, {4, 9}, {"恭喜你获得了剑圣称号"}},
        {"lost", false, true, {4}, {"您失去了剑圣称号"}},
        {"both is a loss", true, true, {4}, {"您失去了剑圣称号"}},
        {"neither: a wear answer", false, false, {4, 9}, {}},
    };
    for (const Case& c : cases) {
        // The cases share one fixture. Tips pile up, and each change leaves 9 as the worn id, so
        // both are put back first; the full list then takes 4 from the role's record again.
        PopTips::ResetForTests();
        role->setTitle(4);
        ASSERT_TRUE(FeedMessage(table, FullList()));
        // Notifications pile up over the cases as well. The count is taken after the full list, so
        // exactly one more must come from the change itself.
        const std::size_t heard = capture->Heard().size();
        ASSERT_TRUE(FeedMessage(table, Change(kRole, c.gained, c.lost, 0x09)));
        EXPECT_EQ(RecordIds(), c.ids) << c.what;
        EXPECT_EQ(Tips(), c.tips) << c.what;
        // The worn id is taken as sent, even when the same message removes that record: after a
        // loss the list is {4} and the worn id is still 9.
        EXPECT_EQ(titles->nowTitleID, 9) << c.what;
        EXPECT_EQ(role->roleBaseInfo().title, 9) << c.what;
        ASSERT_EQ(capture->Heard().size(), heard + 1) << c.what;
        EXPECT_EQ(capture->Heard().back().Name(), "ROLE_TITLE_UPDATE");
    }
}

TEST_F(TitleTest, AGainOfAnOwnedRecordReplacesItAtTheEnd) {
    ASSERT_TRUE(FeedMessage(table, FullList()));
    // Record 4 was title 1 and comes back as title 3. The old entry is removed and the new one
    // appended, which turns {4, 9} into {9, 4}.
    ASSERT_TRUE(FeedMessage(table, Change(kRole, true, false, 0x04, 0x04)));
    EXPECT_EQ(RecordIds(), (std::vector<int>{9, 4}));
    EXPECT_EQ(titles->titles.back().titleId, 3);
    EXPECT_EQ(titles->titles.back().dyncTitleName, "X");
    EXPECT_EQ(titles->titles.back().power, 77);
    // The same gain again leaves one record 4, so a repeated message makes no duplicate, but it
    // does raise a second tip.
    ASSERT_TRUE(FeedMessage(table, Change(kRole, true, false, 0x04, 0x04)));
    EXPECT_EQ(RecordIds(), (std::vector<int>{9, 4}));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"恭喜你获得了剑圣称号", "恭喜你获得了剑圣称号"}));
}

TEST_F(TitleTest, AChangeOfAnotherRoleOnlyRaisesTheUpdate) {
    ASSERT_TRUE(FeedMessage(table, FullList()));
    ASSERT_TRUE(FeedMessage(table, Change(kRole + 1, true, false, 0x09)));
    EXPECT_EQ(RecordIds(), (std::vector<int>{4, 9}));
    EXPECT_EQ(titles->nowTitleID, 4);
    EXPECT_EQ(role->roleBaseInfo().title, 4);
    EXPECT_TRUE(Tips().empty());
    // The update is still raised, once, although nothing in the local model moved.
    ASSERT_EQ(capture->Heard().size(), 1u);
}

// What the world is told: the hero's head-bar text with its record's fields, or another
// character's fields.
struct WorldSpy {
    // The functions set here capture this, so a spy must stay at its address once Install has run.
    SeamOverride seams;
    struct Hero {
        std::string headText;
        std::optional<RoleSeams::TitleFields> record;
    };
    // One entry for each call. The record is empty when the world is given just a new head-bar
    // text.
    std::vector<Hero> hero;
    std::vector<std::pair<std::int64_t, RoleSeams::TitleFields>> characters;

    void Install() {
        seams.Set(RoleSeams::Instance().setHeroTitle, [this](const std::string& text, const auto& record) {
            hero.push_back({text, record});
            return true;
        });
        seams.Set(RoleSeams::Instance().setCharacterTitle, [this](std::int64_t roleId, const auto& fields) {
            characters.emplace_back(roleId, fields);
            return true;
        });
    }
};

TEST_F(TitleTest, TheHeroShowsTheWornTitleAndItsRecordChangesOnlyWithoutAGain) {
    WorldSpy world;
    world.Install();
    // Fed once for all cases, so they build on each other: the gain in the second replaces the
    // full list's record 9, named "j", with one named "剑圣".
    ASSERT_TRUE(FeedMessage(table, FullList()));
    struct Case {
        const char* what;
        Bytes message;
        std::string headText;
        bool recordSet;
    } cases[] = {
        {"wear record 4", Change(kRole, false, false, 0x04), "e", true},
        {"gain record 9, worn 9", Change(kRole, true, false, 0x09), "剑圣", false},
        {"take off", Change(kRole, false, false, 0x00), "", true},
        {"worn id not owned", Change(kRole, false, false, 0x33), "", true},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the size check below proves one call for each message.
        world.hero.clear();
        ASSERT_TRUE(FeedMessage(table, c.message)) << c.what;
        ASSERT_EQ(world.hero.size(), 1u) << c.what;
        EXPECT_EQ(world.hero[0].headText, c.headText) << c.what;
        ASSERT_EQ(world.hero[0].record.has_value(), c.recordSet) << c.what;
        if (c.recordSet) {
            EXPECT_EQ(world.hero[0].record->title, titles->nowTitleID) << c.what;
            // The record's fields come from the message, not from the title shown. In the first
            // case the head bar reads "e" from owned record 4, while the message names "剑圣", title
            // 3.
            EXPECT_EQ(world.hero[0].record->titleName, "剑圣") << c.what;
            EXPECT_EQ(world.hero[0].record->titleNo, 3) << c.what;
        }
    }
    EXPECT_TRUE(world.characters.empty());
}

TEST_F(TitleTest, AnotherRolesTitleReachesOnlyItsCharacter) {
    WorldSpy world;
    world.Install();
    // No full list was fed, so the titles start empty, and the check at the end shows that another
    // role's gain adds nothing to them.
    ASSERT_TRUE(FeedMessage(table, Change(kRole + 1, true, false, 0x09)));
    EXPECT_TRUE(world.hero.empty());
    ASSERT_EQ(world.characters.size(), 1u);
    EXPECT_EQ(world.characters[0].first, kRole + 1);
    EXPECT_EQ(world.characters[0].second.title, 9);
    EXPECT_EQ(world.characters[0].second.titleName, "剑圣");
    EXPECT_EQ(world.characters[0].second.titleNo, 3);
    EXPECT_TRUE(titles->titles.empty());
}

TEST_F(TitleTest, AShortChangeChangesNothing) {
    ASSERT_TRUE(FeedMessage(table, FullList()));
    Bytes bytes = Change(kRole, false, true, 0x09);
    // Cuts the last byte of the power, the final field. The loss flag and the worn id are complete
    // by then, so the decoder has to read the whole message before it applies any of it.
    bytes.resize(bytes.size() - 1);
    EXPECT_THROW(FeedMessage(table, bytes), std::runtime_error);
    EXPECT_EQ(RecordIds(), (std::vector<int>{4, 9}));
    EXPECT_EQ(titles->nowTitleID, 4);
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(capture->Heard().empty());
}

TEST_F(TitleTest, TheSeenMessageClearsEveryNewMark) {
    ASSERT_TRUE(FeedMessage(table, FullList()));
    // E0 17 is 6112, a command without a body. Both records of the full list arrive marked as new;
    // all marks are cleared together with a single notification.
    ASSERT_TRUE(FeedMessage(table, {0xE0, 0x17}));
    for (const TitleVo& vo : titles->titles) EXPECT_EQ(vo.checkNew, 0);
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(capture->Heard()[0].Name(), "ROLE_TITLE_CHECK");
}

TEST_F(TitleTest, LookupsAndDisplayNames) {
    ASSERT_TRUE(FeedMessage(table, FullList()));
    // Makes record 9 differ from its full-list form: it gets quality 2 and the second name "X",
    // which the lookups below need.
    ASSERT_TRUE(FeedMessage(table, Change(kRole, true, false, 0x09)));
    ASSERT_NE(titles->getTitleVoByID(9), nullptr);
    // Records have two ids, and the two lookups differ in which they take: getTitleVoByID(9) finds
    // title 3, while GetTitleVoByTitleID(1) finds record 4.
    EXPECT_EQ(titles->getTitleVoByID(9)->titleId, 3);
    EXPECT_EQ(titles->getTitleVoByID(5), nullptr);
    ASSERT_NE(titles->GetTitleVoByTitleID(1), nullptr);
    EXPECT_EQ(titles->GetTitleVoByTitleID(1)->id, 4);
    EXPECT_EQ(titles->getTitleDataListByQuality(2).size(), 1u);

    std::vector<int> owned;
    for (const TitelPo* row : titles->GetHasTitles()) owned.push_back(row->id);
    EXPECT_EQ(owned, (std::vector<int>{1, 3}));
    std::vector<int> tab;
    for (const TitelPo* row : titles->GetTitlesByTabID(2)) tab.push_back(row->id);
    EXPECT_EQ(tab, (std::vector<int>{2})) << "rows not owned are listed too";

    // GetPO leads from an owned record to its table row through the title id: record 4 to row 1,
    // record 9 to row 3.
    const TitelPo& plain = *titles->getTitleVoByID(4)->GetPO();
    const TitelPo& made = *titles->getTitleVoByID(9)->GetPO();
    // Row 1 shows its name although it has a description. Row 3 shows its description, and the
    // owned record's own name "X" replaces that when the record is passed along.
    EXPECT_EQ(TitleVo::GetTitleName(plain), "侠客");
    EXPECT_EQ(TitleVo::GetTitleName(plain, *titles->getTitleVoByID(4)), "侠客");
    EXPECT_EQ(TitleVo::GetTitleName(made), "server made");
    EXPECT_EQ(TitleVo::GetTitleName(made, *titles->getTitleVoByID(9)), "X");

    titles->Reset();
    EXPECT_TRUE(titles->titles.empty());
    EXPECT_EQ(titles->nowTitleID, 9) << "the worn id waits for the next title message";
}

}  // namespace

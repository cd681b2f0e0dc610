// The role messages through the command table, fed literal bytes (command id first): what each
// writes into the role model, what it raises and in which order, and what a short message leaves.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RoleTestSupport.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/net/NotificationCapture.h"
#include "core/records/IdValueVO.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleMessage.h"
#include "role/RoleSeams.h"

namespace {

using N = NotificationConstant;
using PowerChange = IdValueVO<std::int64_t, std::int64_t>;

// The names the capture listens for. A test that expects an empty Names() proves silence for these
// names only. The order here has no bearing on the checks, as Names() gives the order in which
// they were raised.
const std::vector<std::string> kHeard = {
    N::ROLE_ATTRIBUTE_UPDATE,     N::ROLE_BASE_INFO_UPDATE,
    N::UPDATE_ROLE_ATTR_CHANGE,   N::SHOW_ROLE_ATTR_CHANGE,
    N::NOVICE_ROLE_LEVEL_UP,      N::BATTLE_POWER_CHANGE,
    N::TOTAL_BATTLE_POWER_CHANGE, N::TOTAL_BATTLE_POWER_CHANGE_IN_CONDITION,
    N::PLAYER_LEVEL_UP_UI_SHOW,   N::ROLE_ATTRIBUTE_UPDATE_LEVEL,
    N::GEM_SHOWREDPOINT,          N::UPDATE_TOVAN_REDPOINT,
    N::SHOW_LOGIN_QUEUE,
};

// 19000, the first list of a login: 1 = 100, 6 = 900, 38 = 100 (no trailing flag read).
const std::vector<std::uint8_t> kFirstList = {0x38, 0x4A, 0x03, 0x00, 0x01, 0x64,
                                              0x06, 0x84, 0x07, 0x26, 0x64};

// Runs a message the way it would arrive: Feed wraps the bytes, the dispatcher finds the decoder
// in table_ by the leading command id, and the handler writes into the RoleInfoProxy registered in
// capture_. What it raises is kept in capture_, and what fails to decode ends up in errors_.
class RoleMessageTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        capture_ = std::make_unique<NotificationCapture>(kHeard);
        // The handlers look the role model up in the capture's facade, so it has to be registered
        // before the first Feed.
        capture_->RegisterProxy(std::make_unique<RoleInfoProxy>());
        Message::RoleMessage::RegisterDecoders(table_);
        // A failed decode reaches the test only through this hook. The texts pile up over several
        // feeds, so a test that counts errors per case must clear errors_ itself.
        hooks_.hostError = [this](const std::string& text) { errors_.push_back(text); };
    }
    void TearDown() override {
        // Undoes SetUp in reverse, dropping the facade and its proxy before the base tears down. A
        // test may already have dropped the capture, and a second reset does nothing.
        capture_.reset();
        RoleTestBase::TearDown();
    }

    // The first two bytes are the command id, low byte first: 0x38 0x4A is 0x4A38, which is 19000.
    // Dispatch runs to the end within the call, so a test can check the results right after it.
    void Feed(std::vector<std::uint8_t> bytes) {
        ByteArray message = ByteArray::Create(std::move(bytes));
        MessageDispatch::Dispatch(message, table_, hooks_);
    }
    // Dereferences without a check, so it may be called only while capture_ exists.
    RoleInfoProxy& Proxy() { return *capture_->RetrieveProxy<RoleInfoProxy>(); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const host::Notification& heard : capture_->Heard()) names.push_back(heard.Name());
        return names;
    }
    // Uses at(), so an index past the heard notifications throws instead of reading beyond the
    // list.
    const host::Notification& Heard(std::size_t i) const { return capture_->Heard().at(i); }
    // Clears only what was heard. The role model and its values stay, which lets a test set up
    // state with one message and check the next one alone.
    void Forget() { capture_->ClearHeard(); }

    std::unique_ptr<NotificationCapture> capture_;
    CommandManager table_;
    MessageDispatch::Hooks hooks_;
    std::vector<std::string> errors_;
};

TEST_F(RoleMessageTest, LoginRecordFillsTheRoleAndAnnouncesTheLevelOnly) {
    // Three encodings mix here. Role id, experience and creation time are eight bytes, low byte
    // first; texts have a two-byte length in front; the other numbers are varints with seven bits
    // per byte, low group first. So 0xF4 0x03 is 116 + 3 * 128 = 500, and 0x89 0x95 0x06 is 9 + 21
    // * 128 + 6 * 16384 = 101001. A field read in the wrong encoding shifts all that follow it.
    Feed({0x39, 0x4A,                                        // 19001
          0x41, 0x42, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00,    // role id 1000001
          0x4D,                                              // user id 77
          0x04, 0x00, 'H',  'e',  'r',  'o',                 // name
          0x01, 0x03, 0x02,                                  // gender, clan, camp
          0x05, 0x1E, 0x07,                                  // grade 5, level 30, title 7
          0xF4, 0x03,                                        // hp 500
          0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,    // exp 12345
          0x89, 0x95, 0x06,                                  // scene 101001
          0xAC, 0x02, 0x0A, 0xD0, 0x0F,                      // x 300, y 10, z 2000
          0x63, 0x00,                                        // two varints the client reads past
          0x09, 0x03, 0x00, 0xE5, 0x89, 0x91,                // guild 9 "剑"
          0x00, 0x68, 0xE5, 0xCF, 0x8B, 0x01, 0x00, 0x00});  // created 1700000000000
    // The text after the check is evaluated only when it fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    const RoleBaseInfoVO& role = Proxy().roleBaseInfo();
    EXPECT_EQ(role.roleid, 1000001);
    EXPECT_EQ(role.userId, 77);
    EXPECT_EQ(role.name(), "Hero");
    EXPECT_EQ(role.gender, 1);
    EXPECT_EQ(role.clan, 3);
    EXPECT_EQ(role.camp, 2);
    EXPECT_EQ(role.grade, 5);
    EXPECT_EQ(role.level, 30);
    // The login sets the accounted level together with the level, so a later level-up compares
    // with 30 and not with 0.
    EXPECT_EQ(role.lastLevel, 30);
    EXPECT_EQ(role.title, 7);
    EXPECT_EQ(role.hp, 500);
    EXPECT_EQ(role.exp, 12345);
    EXPECT_EQ(role.sceneuid, 101001);
    EXPECT_EQ(role.x, 300);
    EXPECT_EQ(role.y, 10);
    EXPECT_EQ(role.z, 2000);
    EXPECT_EQ(role.guildId, 9);
    EXPECT_EQ(role.guild, "剑");
    EXPECT_EQ(role.createDttm, 1700000000000);
    ASSERT_EQ(Names(), std::vector<std::string>{N::NOVICE_ROLE_LEVEL_UP});
    // The cast needs the exact type the handler put in. Another integer type would throw, even
    // with the same value.
    EXPECT_EQ(std::any_cast<std::int32_t>(Heard(0).Body()), 30);
}

TEST_F(RoleMessageTest, ShortLoginRecordChangesNothing) {
    Proxy().roleBaseInfo().level = 12;
    // The name announces four bytes and only one follows. The role id before it arrived whole and
    // must still not reach the record, so nothing may be written until the full message is read.
    Feed({0x39, 0x4A, 0x41, 0x42, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4D, 0x04, 0x00, 'H'});
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(Proxy().roleBaseInfo().roleid, 0);
    EXPECT_EQ(Proxy().roleBaseInfo().level, 12);
    EXPECT_TRUE(Names().empty());
}

TEST_F(RoleMessageTest, FirstListIsStoredWithoutTheChangeNotifications) {
    // The first list of a login ends without the flag; a set flag after it is not read.
    Feed({0x38, 0x4A, 0x02, 0x00, 0x01, 0x64, 0x26, 0xFA, 0x01, 0x01});
    ASSERT_TRUE(errors_.empty());
    ASSERT_NE(Proxy().roleAttributes(), nullptr);
    EXPECT_EQ(Proxy().roleAttributes()->listRoleAttribute,
              (std::vector<RoleAttributePair>{{1, 100}, {38, 250}}));
    EXPECT_EQ(Names(), (std::vector<std::string>{N::ROLE_ATTRIBUTE_UPDATE, N::ROLE_BASE_INFO_UPDATE}));
}

TEST_F(RoleMessageTest, LaterListMergesAndRaisesInOrder) {
    Feed(kFirstList);
    // Drops the notifications of the first list, so that only those of the merge are compared
    // below.
    Forget();
    Feed({0x38, 0x4A, 0x02, 0x00, 0x06, 0xE8, 0x07, 0x26, 0xFA, 0x01, 0x01});
    ASSERT_TRUE(errors_.empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{N::UPDATE_ROLE_ATTR_CHANGE, N::ROLE_ATTRIBUTE_UPDATE,
                                                 N::SHOW_ROLE_ATTR_CHANGE, N::ROLE_BASE_INFO_UPDATE}));
    // The first carries the list as it was before the merge.
    const auto* before = Heard(0).BodyAs<RoleAttributesVO>();
    ASSERT_NE(before, nullptr);
    // This is read after the whole message was handled. A body that shared the stored list would
    // already show 250 here.
    EXPECT_EQ(before->GetRoleAttrValue(38), 100);
    const auto* after = Heard(1).BodyAs<RoleAttributesVO>();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->GetRoleAttrValue(38), 250);
    EXPECT_EQ(Proxy().GetAttriValueString(38), "2.5%");
    // Attribute 6 rises from 900 to 1000: 0xE8 0x07 is 104 + 7 * 128.
    EXPECT_EQ(Proxy().GetAttriValueInt(6), 1000);
}

// The hero's maximum is set only when a later list changes an attribute 6 that is already held.
// The 900 of the first list never reaches the hero, and neither does a 6 that the later list
// appends, although the role model reads 1000 in all three cases.
TEST_F(RoleMessageTest, HeroMaximumHpFollowsOnlyAHeldAttributeSix) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> first;
        bool hero;
        std::vector<std::int32_t> heroHp;
    } cases[] = {
        {"held, with a hero", kFirstList, true, {1000}},
        {"held, no hero", kFirstList, false, {}},
        {"appended", {0x38, 0x4A, 0x01, 0x00, 0x01, 0x64}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the stored list, so the next message counts as the first of a login again. Without
        // it the second case would merge into the list of the first.
        Proxy().Reset();
        std::vector<std::int32_t> heroHp;
        // The return value tells the handler whether there was a hero to set. The function refers
        // to locals of this pass, so it is installed anew in each pass before anything is fed.
        seams.Set(RoleSeams::Instance().setHeroBatHpMax, [&heroHp, &c](std::int32_t value) {
            if (!c.hero) return false;
            heroHp.push_back(value);
            return true;
        });
        Feed(c.first);
        Feed({0x38, 0x4A, 0x02, 0x00, 0x06, 0xE8, 0x07, 0x26, 0xFA, 0x01, 0x01});
        EXPECT_EQ(heroHp, c.heroHp);
        EXPECT_EQ(Proxy().GetAttriValueInt(6), 1000);
    }
}

TEST_F(RoleMessageTest, LaterEmptyListChangesNoValue) {
    Feed(kFirstList);
    Forget();
    // No pairs, but the flag is set. The message still takes the whole path of a later list and
    // raises all four notifications, with the held values untouched.
    Feed({0x38, 0x4A, 0x00, 0x00, 0x01});
    EXPECT_EQ(Names(), (std::vector<std::string>{N::UPDATE_ROLE_ATTR_CHANGE, N::ROLE_ATTRIBUTE_UPDATE,
                                                 N::SHOW_ROLE_ATTR_CHANGE, N::ROLE_BASE_INFO_UPDATE}));
    EXPECT_EQ(Proxy().roleAttributes()->listRoleAttribute,
              (std::vector<RoleAttributePair>{{1, 100}, {6, 900}, {38, 100}}));
    Forget();
    Feed({0x38, 0x4A, 0x00, 0x00, 0x00});  // the flag unset: no change display
    EXPECT_EQ(Names(), (std::vector<std::string>{N::UPDATE_ROLE_ATTR_CHANGE, N::ROLE_ATTRIBUTE_UPDATE,
                                                 N::ROLE_BASE_INFO_UPDATE}));
}

TEST_F(RoleMessageTest, MergeReplacesEveryPairOfAnIdAndAppendsNewIds) {
    auto list = std::make_unique<RoleAttributesVO>();
    list->listRoleAttribute = {{5, 1}, {7, 2}, {5, 3}};
    // Stored directly through the proxy, which makes the message below a later list and allows a
    // list with id 5 twice.
    Proxy().roleAttributes(std::move(list));
    // 5 = 50, 9 = 90 (new), 9 = 99 (finds the appended pair).
    Feed({0x38, 0x4A, 0x03, 0x00, 0x05, 0x32, 0x09, 0x5A, 0x09, 0x63, 0x00});
    ASSERT_TRUE(errors_.empty());
    // Both pairs of id 5 take 50 in their old places and 7 keeps its value. Id 9 is appended as
    // 90, and its second pair then finds that entry and sets it to 99 instead of adding another.
    EXPECT_EQ(Proxy().roleAttributes()->listRoleAttribute,
              (std::vector<RoleAttributePair>{{5, 50}, {7, 2}, {5, 50}, {9, 99}}));
}

// Each case breaks off at a different point: after one of five pairs, before the flag, inside a
// varint (0x82 says that another byte follows), and after one pair of an announced 32767. Each
// must give one error and no notification.
TEST_F(RoleMessageTest, ShortLaterListChangesNothing) {
    Feed(kFirstList);
    Forget();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"pairs missing", {0x38, 0x4A, 0x05, 0x00, 0x01, 0x02}},
        {"flag missing", {0x38, 0x4A, 0x01, 0x00, 0x01, 0x02}},
        {"value cut", {0x38, 0x4A, 0x01, 0x00, 0x01, 0x82}},
        {"huge count", {0x38, 0x4A, 0xFF, 0x7F, 0x01, 0x02}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors_.clear();
        Feed(c.bytes);
        EXPECT_EQ(errors_.size(), 1u);
        EXPECT_TRUE(Names().empty());
        // Three of the cases carry the pair 1 = 2 complete. The value stays 100, so the merge may
        // begin only once the pairs and the flag have been read.
        EXPECT_EQ(Proxy().GetAttriValueInt(1), 100);
    }
}

TEST_F(RoleMessageTest, BattlePowerRaisesOnlyOnAChange) {
    Feed({0xFE, 0x03, 0x10, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});  // 1022: 10000
    ASSERT_EQ(Names(), std::vector<std::string>{N::BATTLE_POWER_CHANGE});
    const auto* change = Heard(0).BodyAs<PowerChange>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->id, 0);
    EXPECT_EQ(change->value, 10000);
    EXPECT_EQ(Proxy().roleBaseInfo().power, 10000);
    Forget();
    // The same value again. The handler compares with the stored power, so a repeat is silent.
    Feed({0xFE, 0x03, 0x10, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_TRUE(Names().empty());

    Feed({0xFF, 0x03, 0x20, 0x4E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});  // 1023: 20000
    EXPECT_EQ(Names(), (std::vector<std::string>{N::TOTAL_BATTLE_POWER_CHANGE,
                                                 N::TOTAL_BATTLE_POWER_CHANGE_IN_CONDITION}));
    // The total raises two notifications, and the second carries the new value as well.
    EXPECT_EQ(Heard(1).BodyAs<PowerChange>()->value, 20000);
    EXPECT_EQ(Proxy().roleBaseInfo().totalPower, 20000);
    Forget();
    Feed({0xFF, 0x03, 0x20, 0x4E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_TRUE(Names().empty());
}

TEST_F(RoleMessageTest, NameChangeOfTheOwnRoleOrOfACharacter) {
    // The handler tells the own role from others by this id, so it has to be set before the
    // messages are fed.
    Proxy().roleBaseInfo().roleid = 5;
    std::vector<std::pair<std::int64_t, std::string>> renamed;
    seams.Set(RoleSeams::Instance().renameCharacter, [&renamed](std::int64_t id, const std::string& name) {
        renamed.emplace_back(id, name);
        return true;
    });
    Feed({0x00, 0x04, 0x05, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x00, 'N', 'o'});  // 1024: own role
    EXPECT_EQ(Proxy().roleBaseInfo().name(), "No");
    EXPECT_EQ(Names(), std::vector<std::string>{N::ROLE_BASE_INFO_UPDATE});
    // The own name goes into the record and is announced; the character is not renamed through the
    // seam. For another role it is the other way round, as the second message shows.
    EXPECT_TRUE(renamed.empty());
    Forget();
    Feed({0x00, 0x04, 0x06, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 'X'});  // another role
    EXPECT_EQ(Proxy().roleBaseInfo().name(), "No");
    EXPECT_TRUE(Names().empty());
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0].first, 6);
    EXPECT_EQ(renamed[0].second, "X");
}

TEST_F(RoleMessageTest, MessagesReadPastOrStoredQuietly) {
    Feed({0xF1, 0x03, 0x02, 0x00, 0x01, 0x02, 0x03, 0x04});              // 1009: two options
    // A count of 0xFFFF stands for an absent list, so the message ends there without being short.
    Feed({0xF1, 0x03, 0xFF, 0xFF});                                      // 1009: no list
    Feed({0xF2, 0x03});                                                  // 1010
    Feed({0x01, 0x04, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0});  // 1025
    Feed({0x47, 0x4C, 0xAC, 0x02});                                      // 19527: 300
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(Proxy().roleBaseInfo().OverLegend, 300);
    // The content of 1025 leaves no trace in the role model, but it is still read in full, so four
    // of its sixteen bytes are an error.
    Feed({0x01, 0x04, 1, 0, 0, 0});  // 1025 cut short
    EXPECT_EQ(errors_.size(), 1u);
}

// Replaces the calls that a level-up makes into other parts and notes them in one list, so their
// order across the different seams can be checked. The functions hold a pointer to this object, so
// it has to stay in place while they are installed.
struct LevelUpCalls {
    SeamOverride seams;
    std::vector<std::string> calls;
    // The hero's world id the scene protocol told; its object may not exist yet.
    void Install(std::int32_t curUid) {
        RoleSeams& n = RoleSeams::Instance();
        seams.Set(n.curUid, [curUid] { return curUid; });
        // No hero object exists, so the handler has to recognise the hero by curUid alone.
        seams.Set(n.heroUid, [] { return std::optional<std::int32_t>(); });
        seams.Set(n.playLevelUpEffect, [this] { calls.push_back("effect"); });
        seams.Set(n.growUpCheck, [this] { calls.push_back("growUp"); });
        seams.Set(n.checkOpenGetTeacher, [this] { calls.push_back("teacher"); });
        seams.Set(n.ChanageLv, [this](std::int64_t id, std::int32_t lv) {
            calls.push_back("ChanageLv " + std::to_string(id) + " " + std::to_string(lv));
        });
        seams.Set(n.roleUpgrade, [this] { calls.push_back("roleUpgrade"); });
        seams.Set(n.syncAccount,
                  [this](std::int32_t lv) { calls.push_back("syncAccount " + std::to_string(lv)); });
    }
};

TEST_F(RoleMessageTest, LevelUpOfTheHero) {
    LevelUpCalls seen;
    seen.Install(42);
    RoleBaseInfoVO& role = Proxy().roleBaseInfo();
    role.roleid = 8;
    role.level = 10;
    role.lastLevel = 10;
    // 19002: hero 42 to level 11, while the scene has named the hero but not spawned it yet.
    Feed({0x3A, 0x4A, 0x2A, 0x0B});
    ASSERT_TRUE(errors_.empty());
    EXPECT_EQ(role.level, 11);
    // The stub for the growth guide only notes its call, so the accounted level remains at 10. The
    // handler itself does not raise it.
    EXPECT_EQ(role.lastLevel, 10);
    EXPECT_EQ(Names(), (std::vector<std::string>{N::PLAYER_LEVEL_UP_UI_SHOW, N::ROLE_ATTRIBUTE_UPDATE_LEVEL,
                                                 N::GEM_SHOWREDPOINT, N::NOVICE_ROLE_LEVEL_UP,
                                                 N::UPDATE_TOVAN_REDPOINT}));
    EXPECT_EQ(std::any_cast<bool>(Heard(2).Body()), false);
    EXPECT_EQ(std::any_cast<std::int32_t>(Heard(3).Body()), 11);
    // ChanageLv gets the role id 8 and not the world id 42 from the message. The growth check
    // comes before the effect.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"growUp", "effect", "ChanageLv 8 11", "roleUpgrade",
                                                    "syncAccount 11", "teacher"}));
}

TEST_F(RoleMessageTest, LevelUpToTheAccountedLevelRaisesNoneOfTheGains) {
    LevelUpCalls seen;
    seen.Install(42);
    RoleBaseInfoVO& role = Proxy().roleBaseInfo();
    role.level = 12;
    role.lastLevel = 11;
    // The growth guide accounts the experience anew meanwhile; the gain compares with the level
    // accounted before the message.
    seams.Set(RoleSeams::Instance().growUpCheck, [&role] { role.lastLevel = role.level; });
    Feed({0x3A, 0x4A, 0x2A, 0x0B});  // to level 11, the accounted level
    EXPECT_EQ(role.level, 11);
    EXPECT_EQ(Names(), (std::vector<std::string>{N::PLAYER_LEVEL_UP_UI_SHOW, N::ROLE_ATTRIBUTE_UPDATE_LEVEL,
                                                 N::UPDATE_TOVAN_REDPOINT}));
    // Level 11 is not above the accounted 11, so roleUpgrade and syncAccount are left out, while
    // the effect, ChanageLv and the teacher check run regardless. The id is 0 because this test
    // sets no role id.
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"effect", "ChanageLv 0 11", "teacher"}));
}

TEST_F(RoleMessageTest, LevelUpOfAnotherEntityIsIgnored) {
    // The message names entity 42. Neither another id nor 0 matches it, so the level must stay and
    // no seam may be called.
    for (std::int32_t curUid : {7, 0}) {
        LevelUpCalls seen;
        seen.Install(curUid);
        Proxy().roleBaseInfo().level = 10;
        Feed({0x3A, 0x4A, 0x2A, 0x0B});
        EXPECT_EQ(Proxy().roleBaseInfo().level, 10) << curUid;
        EXPECT_TRUE(Names().empty()) << curUid;
        EXPECT_TRUE(seen.calls.empty()) << curUid;
    }
}

TEST_F(RoleMessageTest, WithoutTheRoleModelMessagesChangeNothing) {
    // Removes the facade along with the role model. The messages still decode, and their handlers
    // must accept finding no model to write to. Proxy() cannot be used from here on.
    capture_.reset();
    Feed(kFirstList);
    Feed({0xFE, 0x03, 0x10, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_TRUE(errors_.empty());
}

}  // namespace

// Currencies: 20001 and 29000 through the command table with literal bytes, the gain told to the
// player (chat line, tip, analytics) and the order of it all, the id mapping and the reset.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "RoleTestSupport.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "role/ResourcePointMessage.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using T = ResourcePointType;

// Messages enter as raw bytes through Feed, or the tests call the proxy directly. What comes out
// is gathered in three places: notifications in the capture, calls to neighbours in events_ and
// dispatch errors in errors_.
class ResourcePointTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        capture_ = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::CURRENCY_SILVERCOIN_UPDATE, N::CURRENCY_GOLDCOIN_UPDATE, N::CURRENCY_GOLDBULLION_UPDATE,
            N::CURRENCY_BINDGOLDBULLION_UPDATE, N::EXPERIENC_UPDATE, N::RESOURCEPOINT_UPDATA,
            N::RESOURCEPOINT_ALL_UPDATA, N::ROLE_BASE_INFO_UPDATE});
        capture_->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture_->RegisterProxy(std::make_unique<ResourcePointProxy>());
        // Without the decoders in table_, Feed would have nothing to lead the ids 20001 and 29000
        // to.
        Message::ResourcePointMessage::RegisterDecoders(table_);
        // Collecting the error texts lets a test tell a refused message from one that was read and
        // changed nothing.
        hooks_.hostError = [this](const std::string& text) { errors_.push_back(text); };
        RoleSeams& n = RoleSeams::Instance();
        seams.Set(n.receiveResourceChat, [this](std::int32_t id, std::int32_t amount) {
            Event("chat " + std::to_string(id) + " " + std::to_string(amount));
        });
        seams.Set(n.awardDiamond, [this](std::int32_t amount, const std::string& source) {
            Event("award " + std::to_string(amount) + " " + source);
        });
    }
    void TearDown() override {
        capture_.reset();
        RoleTestBase::TearDown();
    }

    // A call to a neighbour, with how many notifications had been raised by then.
    void Event(const std::string& what) {
        // The suffix joins two separate records into one order: @0 means that the call came before
        // the first notification since the last clear.
        events_.push_back(what + " @" + std::to_string(capture_->Heard().size()));
    }
    // Takes a whole message, the id included: its first two bytes are the id, low byte first, so
    // 0x48 0x71 is 0x7148, or 29000.
    void Feed(std::vector<std::uint8_t> bytes) {
        ByteArray message = ByteArray::Create(std::move(bytes));
        MessageDispatch::Dispatch(message, table_, hooks_);
    }
    ResourcePointProxy& Points() { return *capture_->RetrieveProxy<ResourcePointProxy>(); }
    RoleBaseInfoVO& Role() { return capture_->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo(); }
    // Keeps order and repeats, so a comparison also fails on a notification that is doubled or out
    // of place.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const host::Notification& heard : capture_->Heard()) names.push_back(heard.Name());
        return names;
    }

    std::unique_ptr<NotificationCapture> capture_;
    CommandManager table_;
    MessageDispatch::Hooks hooks_;
    std::vector<std::string> errors_;
    std::vector<std::string> events_;
};

TEST_F(ResourcePointTest, SilverRisesWithChatAnalyticsAndNotificationsInOrder) {
    Points().SetNumById(T::COPPER, 100, 900);
    // Setting the starting balance raises notifications too; left in, they would shift the @
    // counts and the list of names.
    capture_->ClearHeard();
    // After the id come the currency as a varint (A2 8D 06 is 34 + 13 x 128 + 6 x 16384 = 100002),
    // the balance as a varint (96 01 is 22 + 128 = 150) and the total in eight bytes, low byte
    // first (E8 03 is 1000).
    Feed({0x48, 0x71, 0xA2, 0x8D, 0x06, 0x96, 0x01, 0xE8, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    // The gain is the difference to the held balance, 150 - 100. Both calls come before the new
    // balance is announced.
    EXPECT_EQ(events_, (std::vector<std::string>{"chat 100002 50 @0", "award 50 银两 @0"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{N::CURRENCY_SILVERCOIN_UPDATE, N::RESOURCEPOINT_UPDATA}));
    // The currency's own notification carries the new balance as a plain number, while the general
    // one carries the whole point, its total included.
    EXPECT_EQ(std::any_cast<std::int32_t>(capture_->Heard()[0].Body()), 150);
    const auto* point = capture_->Heard()[1].BodyAs<ResourcePointVO>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Id, T::COPPER);
    EXPECT_EQ(point->value, 150);
    EXPECT_EQ(point->historicalResourcePoint, 1000);
    EXPECT_EQ(Points().getPoint(T::COPPER), 150);
    EXPECT_EQ(Points().allResourcePointVo.SilverCoin, 150);
    EXPECT_EQ(Points().gethistoricalResourcePoint(T::COPPER), 1000);
    // The animated number tip shows nothing: no floating tip is queued.
    EXPECT_TRUE(PopTips::waiting().empty());
}

TEST_F(ResourcePointTest, EachIdLivesInItsFieldAndRaisesItsNotification) {
    struct Case {
        std::int32_t id;
        // A pointer to member lets one loop check that the id writes to its own field in the
        // shared record.
        std::int32_t AllResourcePointVO::*field;
        const char* notification;  // nullptr: only RESOURCEPOINT_UPDATA
        const char* award;         // the analytics label of a gain, or nullptr
    } cases[] = {
        {T::EXPERIENCE, &AllResourcePointVO::Exp, nullptr, nullptr},
        {T::COPPER, &AllResourcePointVO::SilverCoin, N::CURRENCY_SILVERCOIN_UPDATE, "银两"},
        {T::SILVERINGOT, &AllResourcePointVO::GoldCoin, N::CURRENCY_GOLDCOIN_UPDATE, "银元"},
        {T::GOLDINGOT, &AllResourcePointVO::GoldBullion, N::CURRENCY_GOLDBULLION_UPDATE, "元宝"},
        {T::JADE, &AllResourcePointVO::Jade, N::CURRENCY_BINDGOLDBULLION_UPDATE, nullptr},
        {T::GAMGCONTRIBUTION, &AllResourcePointVO::Gamgcontribution, nullptr, nullptr},
        {T::SEAL, &AllResourcePointVO::Seal, nullptr, nullptr},
        {T::EXPERIENC, &AllResourcePointVO::Experienc, N::EXPERIENC_UPDATE, nullptr},
        {T::ENERGY, &AllResourcePointVO::Enegry, nullptr, nullptr},
        {T::GANGFUNDS, &AllResourcePointVO::Gangfunds, nullptr, nullptr},
        {T::LIMITLESSSCORE, &AllResourcePointVO::LimitlessScore, nullptr, nullptr},
        {T::DOUBLEEXP, &AllResourcePointVO::DoubleExp, nullptr, nullptr},
        {T::DAIZHONGTIAN, &AllResourcePointVO::DaiZhongTian, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        capture_->ClearHeard();
        events_.clear();
        // UpdatePoint tells the gain by comparing with the balance still held, and SetNumById then
        // stores and announces the new one. In the reverse order the two would be equal and no
        // gain would be told.
        Points().UpdatePoint(c.id, 40, 70);
        Points().SetNumById(c.id, 40, 70);
        EXPECT_EQ(Points().allResourcePointVo.*(c.field), 40);
        EXPECT_EQ(Points().getPoint(c.id), 40);
        EXPECT_EQ(Points().gethistoricalResourcePoint(c.id), 70);
        std::vector<std::string> expected;
        if (c.notification) expected.push_back(c.notification);
        // Experience also rewrites the role record. That happens in UpdatePoint, so its
        // notification goes ahead of those from SetNumById.
        if (c.id == T::EXPERIENCE) expected.insert(expected.begin(), N::ROLE_BASE_INFO_UPDATE);
        expected.push_back(N::RESOURCEPOINT_UPDATA);
        EXPECT_EQ(Names(), expected);
        // The analytics call comes after the chat line, so the last event is enough to look at;
        // rfind from position 0 tests for a prefix.
        const bool awarded = !events_.empty() && events_.back().rfind("award", 0) == 0;
        EXPECT_EQ(awarded, c.award != nullptr);
        if (c.award) {
            EXPECT_EQ(events_.back().substr(0, events_.back().find(" @")),
                      std::string("award 40 ") + c.award);
        }
        // Back to 0, so that no balance is left over for the cases that follow.
        Points().SetNumById(c.id, 0, 0);
    }
}

TEST_F(ResourcePointTest, IdsNotHeldStoreNothingButAreAnnounced) {
    // These ids have no field to live in, so the balance reads 0 even after it was set. The two
    // numbers at the end, 5 and -1, show that an id outside the currency range is handled the same
    // way.
    for (std::int32_t id : {T::GENREPOINT, T::LEVELEXP, T::MARTIALARTS, 100018, 100024, 5, -1}) {
        SCOPED_TRACE(id);
        capture_->ClearHeard();
        events_.clear();
        Points().UpdatePoint(id, 60, 60);
        Points().SetNumById(id, 60, 60);
        EXPECT_EQ(Points().getPoint(id), 0);
        EXPECT_EQ(Points().gethistoricalResourcePoint(id), 0);
        // The general notification is raised even though nothing was stored, so hearing it does
        // not mean that getPoint has a value.
        EXPECT_EQ(Names(), std::vector<std::string>{N::RESOURCEPOINT_UPDATA});
        // 100013 tells no gain; the others rise from 0 and show the gained-item tip.
        EXPECT_EQ(events_.empty(), id == T::GENREPOINT);
    }
}

TEST_F(ResourcePointTest, ContributionRiseShowsTheItemTipAndNoCurrencyNotification) {
    Feed({0x48, 0x71, 0xA6, 0x8D, 0x06, 0x0A, 0x0A, 0, 0, 0, 0, 0, 0, 0});  // 100006 to 10
    // An ASSERT, since the next lines index the first tip.
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    EXPECT_EQ(PopTips::waiting()[0].itemId, T::GAMGCONTRIBUTION);
    EXPECT_EQ(PopTips::waiting()[0].itemNum, 10);
    EXPECT_EQ(Names(), std::vector<std::string>{N::RESOURCEPOINT_UPDATA});
    // A gain of a currency without an analytics label stops at the chat line: no award call
    // follows.
    EXPECT_EQ(events_, std::vector<std::string>{"chat 100006 10 @0"});
}

TEST_F(ResourcePointTest, DecreaseOrSameBalanceTellsNoGain) {
    Points().SetNumById(T::SILVERINGOT, 500, 900);
    // Each value is stored before the next is compared, so the steps are 500 to 500, 500 to 499
    // and 499 to 0. Only a strict rise counts as a gain.
    for (std::int32_t value : {500, 499, 0}) {
        Points().UpdatePoint(T::SILVERINGOT, value, 900);
        Points().SetNumById(T::SILVERINGOT, value, 900);
    }
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(PopTips::waiting().empty());
}

TEST_F(ResourcePointTest, AllBalancesAtOnceTellNoGain) {
    // 20001: three entries, 100002 = 150, 100013 = 7, 100011 = 20.
    Feed({0x21, 0x4E, 0x03, 0x00,                                      //
          0xA2, 0x8D, 0x06, 0x96, 0x01, 0xE8, 0x03, 0, 0, 0, 0, 0, 0,  //
          0xAD, 0x8D, 0x06, 0x07, 0x07, 0,    0,    0, 0, 0, 0, 0,     //
          0xAB, 0x8D, 0x06, 0x14, 0x14, 0,    0,    0, 0, 0, 0, 0});
    ASSERT_TRUE(errors_.empty()) << errors_.front();
    // The entries are handled in message order, each with its own notification, if it has one,
    // before the general one. 100013 has none, hence the single name in the middle. The closing
    // notification comes once, after the last entry, when all balances are in place.
    EXPECT_EQ(Names(), (std::vector<std::string>{N::CURRENCY_SILVERCOIN_UPDATE, N::RESOURCEPOINT_UPDATA,
                                                 N::RESOURCEPOINT_UPDATA, N::EXPERIENC_UPDATE,
                                                 N::RESOURCEPOINT_UPDATA, N::RESOURCEPOINT_ALL_UPDATA}));
    // The balances did rise from 0, but a full list is a state and not a gain, so neither chat nor
    // analytics hears of it.
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(PopTips::waiting().empty());
    EXPECT_EQ(Points().getPoint(T::COPPER), 150);
    EXPECT_EQ(Points().getPoint(T::EXPERIENC), 20);
}

TEST_F(ResourcePointTest, ShortMessagesChangeNoBalance) {
    Points().SetNumById(T::COPPER, 100, 100);
    capture_->ClearHeard();
    // The count says two and one entry follows. That entry is complete and carries 150, yet the
    // balance stays at 100: the message has to be read to its end before anything is stored.
    Feed({0x21, 0x4E, 0x02, 0x00, 0xA2, 0x8D, 0x06, 0x96, 0x01, 0xE8, 0x03, 0, 0, 0, 0, 0, 0});
    // The total breaks off after two of its eight bytes.
    Feed({0x48, 0x71, 0xA2, 0x8D, 0x06, 0x96, 0x01, 0xE8, 0x03});
    // A count of 0x7FFF, or 32767, with no entry behind it.
    Feed({0x21, 0x4E, 0xFF, 0x7F});
    // One error for each message; a failed one doesn't keep the next from being read.
    EXPECT_EQ(errors_.size(), 3u);
    EXPECT_EQ(Points().getPoint(T::COPPER), 100);
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(events_.empty());
}

TEST_F(ResourcePointTest, ExperienceCountsTheLevelsCrossed) {
    WriteTables({{"NewLvConfig", Records(R"(<R id="10" exp="1000"/><R id="11" exp="2000"/>)")}});
    RoleBaseInfoVO& role = Role();
    // The level has already risen when the experience arrives. lastLevel still holds the level
    // that role.exp belongs to, and the levels between the two supply the missing 1000.
    role.lastLevel = 10;
    role.level = 11;
    role.exp = 900;
    Feed({0x48, 0x71, 0xA1, 0x8D, 0x06, 0x64, 0x64, 0, 0, 0, 0, 0, 0, 0});  // 100001 to 100
    // The record is announced first, then the gain: 100 + 1000 - 900.
    EXPECT_EQ(events_, std::vector<std::string>{"chat 100001 200 @1"});
    EXPECT_EQ(role.exp, 100);
    // lastLevel catches up with the level; otherwise the next experience message would count level
    // 10 a second time.
    EXPECT_EQ(role.lastLevel, 11);
    EXPECT_EQ(Names(), (std::vector<std::string>{N::ROLE_BASE_INFO_UPDATE, N::RESOURCEPOINT_UPDATA}));
}

TEST_F(ResourcePointTest, AnExperienceWhoseGainOverflowsIsRefusedWholeAndLogged) {
    RoleBaseInfoVO& role = Role();
    role.lastLevel = 7;
    role.level = 7;
    // The gain would be 100 minus this value, which is 100 more than the largest 64-bit number.
    role.exp = std::numeric_limits<std::int64_t>::min() + 1;  // as a login record may carry it
    Points().SetNumById(T::EXPERIENCE, 40, 0);
    capture_->ClearHeard();
    std::vector<std::string> infos;
    // infos is a local captured by reference, so the hook is usable only within this test.
    hooks_.hostInfo = [&infos](const std::string& text) { infos.push_back(text); };
    Feed({0x48, 0x71, 0xA1, 0x8D, 0x06, 0x64, 0x64, 0, 0, 0, 0, 0, 0, 0});  // 100001 to 100
    // The info line names the message id, and the cause goes to the error hook.
    EXPECT_EQ(infos, std::vector<std::string>{"协议id：29000 解析异常"});
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("overflows"), std::string::npos) << errors_[0];
    // The record, the balance and the notifications are all untouched, so the gain has to be
    // worked out before the first of them changes.
    EXPECT_EQ(role.exp, std::numeric_limits<std::int64_t>::min() + 1);
    EXPECT_EQ(Points().getPoint(T::EXPERIENCE), 40);
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(PopTips::waiting().empty());
}

TEST_F(ResourcePointTest, ExperienceFallingStillRewritesTheRecord) {
    RoleBaseInfoVO& role = Role();
    role.lastLevel = 7;
    role.level = 7;
    role.exp = 300;
    // The held balance is 0, so 250 would be a rise there. For experience the gain is taken from
    // role.exp instead: 250 - 300 = -50, which is not told. UpdatePoint is called alone, so no
    // balance is announced either.
    Points().UpdatePoint(T::EXPERIENCE, 250, 0);
    EXPECT_EQ(role.exp, 250);
    EXPECT_EQ(role.lastLevel, 7);
    EXPECT_EQ(Names(), std::vector<std::string>{N::ROLE_BASE_INFO_UPDATE});
    EXPECT_TRUE(events_.empty());
}

TEST_F(ResourcePointTest, ResetEmptiesBalancesButKeepsTotals) {
    Points().SetNumById(T::COPPER, 150, 1000);
    // These two are fields of the proxy itself, outside the record that getPoint reads, and Reset
    // has to clear them as well.
    Points().goldCoin = 3;
    Points().bindgoldBullion = 4;
    Points().Reset();
    EXPECT_EQ(Points().getPoint(T::COPPER), 0);
    // The total reached so far is not a balance and outlives the reset.
    EXPECT_EQ(Points().gethistoricalResourcePoint(T::COPPER), 1000);
    EXPECT_EQ(Points().goldCoin, 0);
    EXPECT_EQ(Points().bindgoldBullion, 0);
}

TEST_F(ResourcePointTest, PointNameComesFromTheItemTable) {
    // The table has a single row, so JADE has no name; the answer is then nullopt, which a caller
    // can tell from an empty name.
    WriteTables({{"NewItem", Records(R"(<R id="100002" name="银两"/>)")}});
    EXPECT_EQ(Points().getPointName(T::COPPER), "银两");
    EXPECT_EQ(Points().getPointName(T::JADE), std::nullopt);
}

}  // namespace

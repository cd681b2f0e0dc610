// The requests of the buffs, the server level, the VIP gifts and the titles as they leave over the
// loopback.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "RoleRoad.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/TitleViewProxy.h"
#include "role/VipProxy.h"
#include "ui/tips/PopTips.h"

namespace {

class RoleRequestsTest : public RoleRoad {
protected:
    void SetUp() override {
        RoleRoad::SetUp();
        WriteTables({{"Vip", R"(<RECORDS><R id="1" level="0" exp="10"/><R id="2" level="1" exp="10"/>)"
                             R"(<R id="3" level="2" exp="10"/><R id="4" level="3" exp="10"/>)"
                             R"(<R id="5" level="4" exp="0"/></RECORDS>)"}});
        StartServer();
        Connect();
    }
    // Waits until the server has the given number of messages and returns all bytes so far.
    // Callers compare the whole stream, so an unexpected earlier message shows up too.
    realm::Bytes ReceivedAfter(std::size_t count) {
        EXPECT_TRUE(
            server.WaitUntil([count](const auto& received) { return received.size() >= count; }, kPatience));
        return server.ReceivedStream();
    }
};

TEST_F(RoleRequestsTest, BuffInquiryAndServerLevelRequests) {
    RoleInfoProxy role;
    role.buffInquire(9);
    role.requestWorldBuffState();
    // Each message is a four-byte length, high byte first, then the command id and its fields, low
    // byte first. Length 6 covers the id and one four-byte number, length 2 the id alone.
    EXPECT_EQ(ReceivedAfter(2), (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0xE4, 0x47, 0x09, 0x00, 0x00, 0x00,  //
                                              0x00, 0x00, 0x00, 0x02, 0x45, 0x4C}));
}

TEST_F(RoleRequestsTest, TheOwnBuffInquiryAsksForTheHeroOnly) {
    RoleInfoProxy role;
    role.inquireMyBuff();  // no hero: nothing
    // Two different bytes make the byte order visible: 0x0A0B leaves as 0x0B 0x0A 0x00 0x00.
    seams.Set(RoleSeams::Instance().heroUid, []() -> std::optional<std::int32_t> { return 0x0A0B; });
    role.inquireMyBuff();
    RoleSeams::ResetForTests();
    EXPECT_EQ(ReceivedAfter(1), (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0xE4, 0x47, 0x0B, 0x0A, 0x00, 0x00}));
}

TEST_F(RoleRequestsTest, AVipBuyAtOrBelowTheLevelIsSentAndOneAboveOnlyTips) {
    VipProxy vip;
    // Each step up costs 10: 35 pays for three and leaves 5, short of level 4.
    vip.OnResponseVipInfo(35);  // level 3
    // One level too high: a tip appears and nothing is sent, so the stream below starts with the
    // purchase of 3.
    vip.RequestBuy(4);
    EXPECT_EQ(PopTips::waiting().size(), 1u);
    vip.RequestBuy(3);
    vip.RequestInfo();
    EXPECT_EQ(ReceivedAfter(2), (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x63, 0x44, 0x03, 0x00, 0x00, 0x00,  //
                                              0x00, 0x00, 0x00, 0x02, 0x62, 0x44}));
    EXPECT_EQ(vip.VipConfigs().size(), 5u) << "the information request builds the level list";
}

TEST_F(RoleRequestsTest, TitleRequestsChangeNothingLocally) {
    TitleViewProxy titles;
    titles.nowTitleID = 4;
    titles.RequestLoadTitle(0x0102);
    titles.RequestUnloadTitle(4);
    titles.RequestCheckInTitles();
    EXPECT_EQ(ReceivedAfter(3), (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x3A, 0x18, 0x02, 0x01, 0x00, 0x00,  //
                                              0x00, 0x00, 0x00, 0x06, 0x3B, 0x18, 0x04, 0x00, 0x00, 0x00,  //
                                              0x00, 0x00, 0x00, 0x02, 0x3C, 0x18}));
    // Even the request to unload title 4 leaves it as the current one.
    EXPECT_EQ(titles.nowTitleID, 4);
}

}  // namespace

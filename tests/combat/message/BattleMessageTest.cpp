// The buff changes of world entities: the own role's half reaches the role model, entry by entry.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "combat/message/BattleMessage.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"

namespace {

class BattleMessageTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables(
            {{"Buff",
              Records(R"(<R id="101" icon="a" effectTime="30"/><R id="300" icon="c" effectTime="60"/>)")}});
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            NotificationConstant::BUFF_LIST_UPDATE, NotificationConstant::ROLE_BUFF_ADD});
        // The capture takes ownership of the proxy, so role is a borrowed pointer that is valid
        // only until TearDown resets the capture.
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role = capture->RetrieveProxy<RoleInfoProxy>();
        Message::BattleMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        // The capture and the proxy inside it are released while the base fixture is still set up.
        capture.reset();
        RoleTestBase::TearDown();
    }
    // An exception from decoding passes through the assertion to the caller, which lets a test
    // expect a throw from Feed.
    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }

    std::unique_ptr<NotificationCapture> capture;
    RoleInfoProxy* role = nullptr;
    CommandManager table;
};

// Target 0 (the hero's id while no world exists); entries (uid 7, buff 101, 2 stacks, param 5,
// 30 s, level 3) and (uid 300, buff 300, 1, 0, 60 s, level 1).
const std::vector<std::uint8_t> kTwoBuffs{0xE4, 0x47, 0x00, 0x02, 0x00,        //
                                          0x07, 0x65, 0x02, 0x05, 0x1E, 0x03,  //
                                          0xAC, 0x02, 0xAC, 0x02, 0x01, 0x00, 0x3C, 0x01};

TEST_F(BattleMessageTest, EveryEntryOfTheOwnRoleReachesItsBuffList) {
    Feed(kTwoBuffs);
    ASSERT_TRUE(role->getBuffs().has_value());
    ASSERT_EQ(role->getBuffs()->size(), 2u);
    // BufferVO lists its values in another order than the wire: id 101, 30 seconds, level 3, 2
    // stacks, param 5. The second id and uid are both AC 02, which is 44 + 2 * 128 = 300.
    EXPECT_EQ((*role->getBuffs())[0], (BufferVO{101, 30, 3, 2, 5}));
    EXPECT_EQ((*role->getBuffs())[1], (BufferVO{300, 60, 1, 1, 0}));
    EXPECT_EQ(role->dicMyBuff.size(), 2u);
    // The capture listens for two notice names, and the two entries together produce four notices.
    EXPECT_EQ(capture->Heard().size(), 4u);
}

TEST_F(BattleMessageTest, AnotherEntitysBuffsAndATruncatedMessageChangeNothing) {
    std::vector<std::uint8_t> other = kTwoBuffs;
    // Index 2 follows the two command bytes and holds the target id, so the message now addresses
    // entity 5 instead of the own role.
    other[2] = 0x05;
    Feed(other);
    // Only the last byte is missing, the level of the second entry. The first entry is complete,
    // yet it must not be applied either, so the message has to be read whole before it takes
    // effect.
    std::vector<std::uint8_t> shortened(kTwoBuffs.begin(), kTwoBuffs.end() - 1);
    EXPECT_THROW(Feed(shortened), std::runtime_error);
    EXPECT_FALSE(role->getBuffs().has_value());
    EXPECT_TRUE(capture->Heard().empty());
}

}  // namespace

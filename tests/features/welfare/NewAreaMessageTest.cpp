// The VIP experience and the bought VIP gifts as the welfare decoders hand them to the VIP model.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "features/welfare/NewAreaMessage.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleTestSupport.h"
#include "role/VipProxy.h"

namespace {

// Runs the decoders against a real VipProxy with a three-level Vip table; messages enter as raw
// bytes and results are read from the proxy and the notifications captured.
class NewAreaMessageTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables({{"Vip", Records(R"(<R id="1" level="0" exp="100"/><R id="2" level="1" exp="200"/>)"
                                     R"(<R id="3" level="2" exp="300"/>)")}});
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{NotificationConstant::OnUpdateVipInfo});
        capture->RegisterProxy(std::make_unique<VipProxy>());
        vip = capture->RetrieveProxy<VipProxy>();
        vip->CreateConfigs();
        Message::NewAreaMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        // The capture owns the proxy that vip points to, so vip is not valid after this.
        capture.reset();
        RoleTestBase::TearDown();
    }
    // A decoder's exception passes through to the caller, which the truncation test relies on.
    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }

    std::unique_ptr<NotificationCapture> capture;
    VipProxy* vip = nullptr;
    CommandManager table;
};

TEST_F(NewAreaMessageTest, TheVipExperienceSetsTheLevel) {
    EXPECT_EQ(vip->CurrentLevel(), 0);
    // The id 0x4462 comes low byte first, then a varint: 0x7A + 1 * 128 = 250. Level 0 uses up 100
    // of it, which leaves 150 of the 200 that level 1 needs.
    Feed({0x62, 0x44, 0xFA, 0x01});  // 250
    EXPECT_EQ(vip->CurrentLevel(), 1);
    EXPECT_EQ(vip->LvExp(), 150);
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_FALSE(capture->Heard()[0].Body().has_value());
}

TEST_F(NewAreaMessageTest, TheBoughtLevelsMarkTheirRecordsAndAnEmptyTextChangesNothing) {
    // A 16-bit length of 3 precedes the text "0,2", which names levels, not record ids.
    Feed({0x63, 0x44, 0x03, 0x00, '0', ',', '2'});
    EXPECT_TRUE(vip->FindVipSvoByLevel(0)->BuyState);
    EXPECT_FALSE(vip->FindVipSvoByLevel(1)->BuyState);
    EXPECT_TRUE(vip->FindVipSvoByLevel(2)->BuyState);
    EXPECT_EQ(vip->StateB(), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(capture->Heard().size(), 1u);

    // The count of heard notifications staying at 1 shows that an empty text is not announced
    // either.
    Feed({0x63, 0x44, 0x00, 0x00});
    EXPECT_EQ(vip->StateB(), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(capture->Heard().size(), 1u);
}

TEST_F(NewAreaMessageTest, ATruncatedMessageChangesNothing) {
    // 0xFA has its continuation bit set, so the varint needs another byte that is not there.
    EXPECT_THROW(Feed({0x62, 0x44, 0xFA}), std::runtime_error);
    EXPECT_THROW(Feed({0x63, 0x44, 0x03}), std::runtime_error) << "half a text count";
    EXPECT_EQ(vip->CurrentLevel(), 0);
    EXPECT_TRUE(vip->StateB().empty());
    EXPECT_TRUE(capture->Heard().empty());
}

}  // namespace

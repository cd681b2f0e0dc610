// The stove's requests as the realm receives them: the five notifications through the stove's
// command, and the market inquiry of the one-key fill, byte for byte.

#include <gtest/gtest.h>

#include <vector>

#include "StoveFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/items/stove/StoveCommand.h"

namespace stove_test {
namespace {

class StoveRequestsTest : public StoveTest {
protected:
    // Connecting comes last, once the five names lead to the command, so the notifications the
    // tests send find both the command and a server.
    void SetUp() override {
        StoveTest::SetUp();
        for (const char* name : {N::SEND_GET_STOVE_NEEDMATERAIL, N::SEND_RESET_OPEN_MATERIAL,
                                 N::SEND_STOVE_ADDEXP, N::SEND_OPEN_STOVE, N::SEND_GETREALREAWARED})
            capture->RegisterCommand<StoveCommand>(name);
        Connect();
    }
};

TEST_F(StoveRequestsTest, EachStoveNotificationSendsItsRequestAndTheBodyIsNotRead) {
    // A string and, further down, a number go along as bodies to show that they change nothing:
    // the bytes below depend on the notification's name alone.
    capture->SendNotification(N::SEND_GET_STOVE_NEEDMATERAIL, std::string("ignored"));
    capture->SendNotification(N::SEND_RESET_OPEN_MATERIAL);
    capture->SendNotification(N::SEND_STOVE_ADDEXP, std::int32_t{9});
    capture->SendNotification(N::SEND_OPEN_STOVE);
    capture->SendNotification(N::SEND_GETREALREAWARED);
    using B = std::vector<realm::Bytes>;
    // The frame starts with its length, high byte first: 7 counts the command id, 0x8A 0x1B = 7050
    // with the low byte first, and the five bytes after it. The last byte tells the list request
    // (0) from the reset (1).
    EXPECT_EQ(Requests(ProtocolIn::CMD_STOVE, 2),
              (B{{0x00, 0x00, 0x00, 0x07, 0x8A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00},
                 {0x00, 0x00, 0x00, 0x07, 0x8A, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x01}}));
    EXPECT_EQ(Requests(ProtocolIn::CMD_STOVE_EXP, 1),
              (B{{0x00, 0x00, 0x00, 0x07, 0x8B, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x01}}));
    EXPECT_EQ(Requests(ProtocolIn::CMD_STOVE_RESULT, 1),
              (B{{0x00, 0x00, 0x00, 0x06, 0x8C, 0x1B, 0x00, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Requests(ProtocolIn::CMD_STOVE_RESULT_GET, 1), (B{{0x00, 0x00, 0x00, 0x02, 0x8E, 0x1B}}));
}

// Every item is asked in silver ingots (100003), whatever it is.
TEST_F(StoveRequestsTest, TheMarketInquiryNamesSilverIngotsForEveryItem) {
    stove->SendOneKeyAddInquiry({{200011, 3}, {105148, 1}});
    // An empty inquiry is still sent, with a count of 0 and a length of 4. With two items the
    // length is 0x1C = 28: 2 for the id, 2 for the count and 12 an item.
    stove->SendOneKeyAddInquiry({});
    EXPECT_EQ(
        Requests(ProtocolIn::CMD_GET_MIN_PRICE_STALL, 2),
        (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x1C, 0x67, 0x1F, 0x02, 0x00,  // two items
                                    0x4B, 0x0D, 0x03, 0x00, 0xA3, 0x86, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00,
                                    0xBC, 0x9A, 0x01, 0x00, 0xA3, 0x86, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00},
                                   {0x00, 0x00, 0x00, 0x04, 0x67, 0x1F, 0x00, 0x00}}));
}

}  // namespace
}  // namespace stove_test

// The notice of a received popularity gift (7066) on the System layer: its texts and digits, its
// fade after 2 s and its end 6 s after it appeared; every gift makes its own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/friends/FriendsFixture.h"
#include "features/friends/gift/SendGiftsNotice.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace {

// Gift packets are fed as the server would send them, and the notices they create are found as
// components under the System canvas layer. The item table is written and the UI root built before
// any gift arrives, since a notice takes the item's name from the table and lives on that layer.
class GiftNoticeTest : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        WriteTables({{"NewItem", Records(R"(<R id="30101" name="玫瑰" quality="3" icon="item_30101"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIRoot::Build();
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one: 0.5 s gives 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    std::vector<SendGiftsNotice*> Notices() {
        // Without a System layer the result is an empty list.
        host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::System);
        return layer ? layer->GetGameObject().GetComponentsInChildren<SendGiftsNotice>() : std::vector<SendGiftsNotice*>{};
    }
    void Gift(std::int32_t count, const std::string& sender) {
        Bytes out = Id(7066);
        Varint(out, 30101);
        Varint(out, static_cast<std::uint32_t>(count));
        Text(out, sender);
        Feed(out);
    }
};

TEST_F(GiftNoticeTest, TwoGiftsTwoNoticesThatFadeAndGo) {
    Gift(105, "林<b>月如");
    Seconds(0.5);
    Gift(3, "乙");
    ASSERT_EQ(Notices().size(), 2u);
    SendGiftsNotice& first = *Notices()[0];
    // Angle brackets in a sender's name become full-width ones, so the name cannot act as rich
    // text markup.
    EXPECT_EQ(first.Name->text, "林＜b＞月如");
    EXPECT_EQ(first.Value->text, "送出玫瑰x105");
    EXPECT_EQ(first.GetGameObject().GetTransform().LocalPosition(), glm::vec3(-350, -230, 0));
    // The count's row: the "RedEnvelopeCheng" sprite, then one "RedEnvelope" sprite per digit.
    ASSERT_EQ(first.NumNode->ChildCount(), 1u);
    host::GameObject& row = first.NumNode->GetChild(0);
    EXPECT_EQ(row.Name(), "RedEnvelopeCheng_105");
    std::vector<std::string> digits;
    for (std::size_t i = 0; i < row.ChildCount(); ++i) digits.push_back(row.GetChild(i).Name());
    EXPECT_EQ(digits, (std::vector<std::string>{"RedEnvelopeCheng", "1", "0", "5"}));
    EXPECT_FLOAT_EQ(first.Bg->color.a, 1.0f);
    // Since the first gift 0.5 s have passed; the steps bring it to 2.5, 5.5, 6.5 and 7.5 s. The
    // second notice runs half a second behind.
    Seconds(2.0);
    EXPECT_LT(first.Bg->color.a, 1.0f);
    EXPECT_LT(first.Value->color.a, 1.0f);
    Seconds(3.0);
    EXPECT_NEAR(first.Name->color.a, 0.0f, 1e-4);
    ASSERT_EQ(Notices().size(), 2u);
    Seconds(1.0);
    // From here on the first notice is gone, so its reference is not used again.
    EXPECT_EQ(Notices().size(), 1u);
    Seconds(1.0);
    EXPECT_TRUE(Notices().empty());
}

}  // namespace

// The guild lord's inspire window: the rule's numeral, the bonus and the price, and the checks
// before an inspire goes out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guildwar/boss/InspireViewMediator.h"
#include "role/ResourcePointProxy.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"

namespace {

// Opens the inspire window by notification and checks its drawing and its two refusals. The price
// and the cap come from the GuildBoss row, the number of inspires from lord() and the ingots from
// the resource model; Draw and Inspire are then called on the mediator itself. What went wrong is
// read from the tips, what went out from the sent bytes.
class InspireViewTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        // The cost holds a resource id and an amount: 100004 names the icon and 20 is the price.
        // The limit of 5 becomes the cap of five per cent.
        WriteTables({{"GuildBoss",
                      Records(R"(<R id="2" name="玄冰领主" inspireCost="100004|20" inspireLimit="5"/>)")}});
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterMediator(std::make_unique<InspireViewMediator>());
        role().guildId = 12;
    }
    InspireViewMediator& window() {
        return *capture->RetrieveMediator<InspireViewMediator>(InspireViewMediator::NAME);
    }
};

TEST_F(InspireViewTest, TheWindowDrawsTheRuleTheBonusAndThePrice) {
    lord().inspirenum = 3;
    // The body is the id of the GuildBoss row, with its integer type spelled out.
    capture->SendNotification(N::GANGLINGZHU_INSPIREVIEWSHOW, std::int32_t{2});
    Frames();
    ASSERT_NE(window().mypanel(), nullptr);
    InspireView& view = *window().mypanel();
    EXPECT_EQ(view.text_percent->text, "百分之一的伤害，最多可增加百分之五的伤害");
    EXPECT_EQ(view.Text_hurt->text, "3%");
    EXPECT_EQ(view.Text_cost->text, "20");
    EXPECT_EQ(view.Img_gold->sprite.name, "100004");
    lord().inspirenum = 4;
    capture->SendNotification(N::GANG_INSPIRE_REFRESH);
    // No frames run between the refresh and this check, so the redraw must happen while the
    // notification is being handled.
    EXPECT_EQ(view.Text_hurt->text, "4%") << "redrawn in place";
}

TEST_F(InspireViewTest, AnInspireNeedsTheIngotsAndRoomUnderTheCap) {
    capture->SendNotification(N::GANGLINGZHU_INSPIREVIEWSHOW, std::int32_t{2});
    Frames();
    struct Case {
        const char* what;
        std::int32_t ingots;
        std::int32_t inspires;
        std::vector<std::string> tips;
        std::vector<Bytes> sent;
    };
    // The cases sit on the edges: 19 ingots miss the price by one, 5 inspires equal the cap, and
    // 20 with 4 just passes. The sent bytes are a length of 6, then 0x5639 (22073) low byte first,
    // then guild 12 in four bytes.
    const std::vector<Case> cases = {
        {"short of ingots", 19, 0, {"元宝不足"}, {}},
        {"at the cap", 20, 5, {"鼓舞Buff最多增加上限5%"}, {}},
        {"room and ingots", 20, 4, {}, {{0, 0, 0, 6, 0x39, 0x56, 0x0C, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        ResourcePointProxy::Current()->SetNumById(100004, c.ingots, c.ingots);
        lord().inspirenum = c.inspires;
        window().Draw();
        window().Inspire();
        EXPECT_EQ(TipTexts(), c.tips) << c.what;
        EXPECT_EQ(Sent(22073, 22073), c.sent) << c.what;
    }
    EXPECT_EQ(InspireViewMediator::Numeral(10), "十");
    // Ten is the last number with a numeral; from eleven the result is an empty string.
    EXPECT_EQ(InspireViewMediator::Numeral(11), "");
}

}  // namespace

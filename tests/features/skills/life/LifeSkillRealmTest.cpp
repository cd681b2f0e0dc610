// The life-skill panels' requests as the realm's life-skill desk receives them over the loopback
// socket, and the desk's answers coming back into the panels: ten studies fill the bar of a level
// that needs a breakthrough, the breakthrough raises the level, a making plays its effect on the
// product's cell and asks for the award.

#include <string>
#include <vector>

#include "features/skills/window/life/OutputItemView.h"
#include "features/skills/window/life/SkillEffectView.h"
#include "features/skills/window/life/SkillUpgradeView.h"
#include "host/log/UserLines.h"
#include "tests/features/skills/life/LifeSkillFixture.h"

namespace life_test {
namespace {

using realm::Bytes;

class LifeSkillRealmTest : public LifeSkillTest {
protected:
    void SetUp() override {
        LifeSkillTest::SetUp();
        host::UserLines::SetSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        host::UserLines::ResetForTests();
        LifeSkillTest::TearDown();
    }
    bool SaidEventually(const std::string& text) {
        return FramesUntil([&] {
            for (const std::string& line : lines)
                if (line == text) return true;
            return false;
        });
    }
    std::vector<std::string> lines;
};

TEST_F(LifeSkillRealmTest, CookingIsStudiedTenTimesBrokenThroughAndMade) {
    Connect();
    Bag(460201, 2);
    LifeSkillsView& page = Page();
    page.ShowSkillUpgradeTabView();
    SkillUpgradeView& panel = *page.skillUpgradeView;

    panel.BtnStudyTenTimes();
    std::vector<Bytes> requests = Requests(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (Bytes{0x00, 0x00, 0x00, 0x08, 0xBF, 0x0F, 0x04, 0x00, 0x00, 0x00, 0x00, 0x0A}));
    // 4031 and then 4030: the bar of level 3 is full, so the breakthrough section shows.
    ASSERT_TRUE(FramesUntil([&] { return Skill(4).exp == 100; }));
    ASSERT_TRUE(FramesUntil([&] { return panel.breakthrough->GetGameObject().ActiveSelf(); }));
    EXPECT_FALSE(panel.normal->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel.breakDrawnUsable);

    panel.BtnBeakout();
    requests = Requests(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], (Bytes{0x00, 0x00, 0x00, 0x03, 0xC0, 0x0F, 0x04}));
    ASSERT_TRUE(FramesUntil([&] { return Skill(4).lv == 4; }));
    ASSERT_TRUE(FramesUntil([&] { return panel.normal->GetGameObject().ActiveSelf(); }));
    EXPECT_EQ(panel.txtLv->text, "技能等级      4");

    page.SkillEffectToggleOnValueChanged(true);
    page.skillEffectToggle->SetIsOn(true);
    SkillEffectView& making = *page.skillEffectView;
    ASSERT_EQ(making.tab, 4);
    making.BtnMakeOnClick();
    requests = Requests(4);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2], (Bytes{0x00, 0x00, 0x00, 0x06, 0xC1, 0x0F, 0x04, 0x00, 0x00, 0x00}));
    // The award goes out once the making's answer arrived.
    EXPECT_EQ(requests[3], (Bytes{0x00, 0x00, 0x00, 0x02, 0xC2, 0x0F}));
    EXPECT_TRUE(SaidEventually("skills: the making effect JN_zhizuo plays on the cell of item 7001"));
}

TEST_F(LifeSkillRealmTest, StudiesAndBooksAreSentOnlyWhenAllowed) {
    Connect();
    Bag(460101, 1);
    LifeSkillsView& page = Page();
    page.ShowSkillUpgradeTabView();
    SkillUpgradeView& panel = *page.skillUpgradeView;
    // Exactly enough copper for one study: it is sent.
    Points(100, 1000, 500, 50);
    panel.UpdateView(4, panel.outputItems);
    panel.BtnStudyOneTime();
    std::vector<Bytes> requests = Requests(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], (Bytes{0x00, 0x00, 0x00, 0x08, 0xBF, 0x0F, 0x04, 0x00, 0x00, 0x00, 0x00, 0x01}));
    // One book used today of two: a book goes out, and the answer counts it.
    panel.BtnUseOnClick();
    requests = Requests(2);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], (Bytes{0x00, 0x00, 0x00, 0x08, 0xBF, 0x0F, 0x04, 0x00, 0x00, 0x00, 0x01, 0x01}));
    // The count and the skills that redraw the caption come as two messages.
    const std::string twoOfTwo = "技能书升级\n（次数：2 / 2）";
    ASSERT_TRUE(FramesUntil([&] {
        return Skill(4).expItemCount == 2 && panel.txtBookCaption->text == twoOfTwo;
    })) << panel.txtBookCaption->text;
    // The limit reached, then a full bag for a making: nothing more goes out.
    panel.BtnUseOnClick();
    items->bagNum = static_cast<std::int32_t>(items->parcel_itemList.size());
    page.skillEffectToggle->SetIsOn(true);
    page.skillEffectView->BtnMakeOnClick();
    // A later study shows that the refused ones were never sent.
    panel.BtnStudyOneTime();
    requests = Requests(3);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2], requests[0]);
}

}  // namespace
}  // namespace life_test

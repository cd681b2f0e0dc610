/*
 * Drives the career talent screen through notifications and simulated clicks, then checks the
 * page, texts, sprites and arrows that result. The setup writes small career, attribute and school
 * tables before the mediator is registered. Each test sends a clan through SEND_USERID, opens the
 * screen and compares the mediator's page and id with what the widgets show. The screen pointer is
 * null until the opening has gone through, so Open must succeed before the view or Genres is used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoleScreensFixture.h"
#include "core/constants/NotificationConstant.h"
#include "host/widgets/UiDriver.h"
#include "role/screens/talent/RoleCareerTalentMediator.h"

namespace {

using role_screens_test::RoleScreensTest;

const std::string kScreen = "UIRoot/CanvasLayers/Game/RoleCareerTalentTemplate/";

class RoleCareerTalentTest : public RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The rows link by id: career 5 has mainAtb 3, which is 内劲 in Attribute, and the School
        // rows 51 and 52 name career 5. Career 6 has no School row, which gives the last page its
        // empty list.
        WriteTables({{"Career", R"(<R id="4" name="雪山" attactType="1" mainAtb="1"/>)"
                                R"(<R id="5" name="唐门" attactType="2" mainAtb="3"/>)"
                                R"(<R id="6" name="五毒" attactType="2" mainAtb="3"/>)"},
                     {"Attribute", R"(<R id="1" name="臂力"/><R id="3" name="内劲"/>)"},
                     {"School", R"(<R id="41" name="冰心" career="4" propertyDescrip="以冰制敌"/>)"
                                R"(<R id="51" name="暗器" career="5" propertyDescrip="千机"/>)"
                                R"(<R id="52" name="毒术" career="5" propertyDescrip="万毒"/>)"}});
        MakeFacade({},
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<RoleCareerTalentMediator>());
                   },
                   {});
        mediator = facade->RetrieveMediator<RoleCareerTalentMediator>(RoleCareerTalentMediator::NAME);
    }
    // Opening takes frames, so this steps them until the mediator has a screen; the result tells
    // whether it came.
    bool Open() {
        Say(NotificationConstant::ROLE_CARREER_TALENT_OPEN);
        return FramesUntil([&] { return mediator->Screen() != nullptr; });
    }
    // Reads the list as it stands, in child order, one "name:description" string per row. A child
    // without an ItemCareer yields "?" instead of being skipped, so a stray row breaks the
    // comparison.
    std::vector<std::string> Genres() const {
        std::vector<std::string> names;
        host::GameObject& rows = mediator->Screen()->content();
        for (std::size_t i = 0; i < rows.ChildCount(); ++i) {
            auto* row = rows.GetChild(i).GetComponent<ItemCareer>();
            names.push_back(row ? row->Text_name->text + ":" + row->Text_neirong->text : "?");
        }
        return names;
    }
    // Owned by the facade; SetUp fetches it anew for each test.
    RoleCareerTalentMediator* mediator = nullptr;
};

TEST_F(RoleCareerTalentTest, AClanFiveRoleOpensOnPageTwoAndPagesLeftToTheFirst) {
    Say(NotificationConstant::SEND_USERID, 5);
    ASSERT_TRUE(Open());
    // Refers to the view of this opening only. The close click further down destroys that view, so
    // the reference must not be used after it.
    RoleCarrerTalentTemplateView& screen = *mediator->Screen();
    EXPECT_EQ(mediator->page, 2);
    EXPECT_EQ(mediator->id, 5);
    EXPECT_EQ(screen.zhuyuansu->text, "内功");
    EXPECT_EQ(screen.zhushuxing->text, "内劲");
    EXPECT_EQ(screen.people->sprite.name, "renwu2");
    EXPECT_EQ(screen.Img_name->sprite.name, "name2");
    EXPECT_FLOAT_EQ(screen.people->GetGameObject().GetTransform().Position().x, -230);
    EXPECT_EQ(Genres(), (std::vector<std::string>{"暗器:千机", "毒术:万毒"}));
    EXPECT_TRUE(screen.Row_left->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen.Row_Right->GetGameObject().ActiveSelf());

    const host::UiDriver::Outcome left = host::UiDriver::Click(kScreen + "But/Button_Left/Button");
    EXPECT_TRUE(left.reached) << left.hitPath;
    EXPECT_EQ(mediator->page, 1);
    EXPECT_EQ(mediator->id, 4);
    EXPECT_EQ(screen.zhuyuansu->text, "外功");
    EXPECT_EQ(screen.zhushuxing->text, "臂力");
    EXPECT_EQ(Genres(), (std::vector<std::string>{"冰心:以冰制敌"}));
    EXPECT_FALSE(screen.Row_left->GetGameObject().ActiveSelf()) << "no page before the first";
    // A click on a hidden arrow reports found as false, which differs from a button that is found
    // but not reached.
    EXPECT_FALSE(host::UiDriver::Click(kScreen + "But/Button_Left/Button").found);

    // To the last page, whose arrow is hidden; a career without genres shows none.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(host::UiDriver::Click(kScreen + "But/Button_Right/Button").reached);
    // Three clicks from page 1 pass pages 2 and 3 and end on 4.
    EXPECT_EQ(mediator->page, 4);
    EXPECT_EQ(mediator->id, 6);
    // This sprite's number is the career id 6, not the page number 4.
    EXPECT_EQ(screen.people->sprite.name, "role_bust_6");
    EXPECT_FALSE(screen.Row_Right->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Genres().empty());

    // Closing destroys it; reopening starts again from the role's page.
    EXPECT_TRUE(host::UiDriver::Click(kScreen + "But/btn_close/Button").reached);
    ASSERT_TRUE(FramesUntil([&] { return mediator->Screen() == nullptr; }));
    ASSERT_TRUE(Open());
    // The screen was closed on page 4, so a 2 here shows that the page is worked out from the clan
    // again and not remembered.
    EXPECT_EQ(mediator->page, 2);
}

TEST_F(RoleCareerTalentTest, AClanWithoutAPageOpensOnPageZeroWithBothArrows) {
    Say(NotificationConstant::SEND_USERID, 2);
    ASSERT_TRUE(Open());
    RoleCarrerTalentTemplateView& screen = *mediator->Screen();
    // Clan 2 matches none of the pages, so page and id both stay 0.
    EXPECT_EQ(mediator->page, 0);
    EXPECT_EQ(mediator->id, 0);
    // Only page 1 hides the left arrow and only page 4 the right one; page 0 is neither.
    EXPECT_TRUE(screen.Row_left->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen.Row_Right->GetGameObject().ActiveSelf());
    EXPECT_TRUE(screen.people->sprite.IsNone()) << "the atlas has no renwu0 here";
    EXPECT_EQ(screen.Img_name->sprite.name, "name0");
    EXPECT_EQ(screen.zhuyuansu->text, "");
    EXPECT_TRUE(Genres().empty());
    EXPECT_TRUE(host::UiDriver::Click(kScreen + "But/Button_Right/Button").reached);
    EXPECT_EQ(mediator->page, 1);
}

}  // namespace

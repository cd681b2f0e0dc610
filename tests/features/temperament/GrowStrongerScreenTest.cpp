// The grow-stronger screen on the manual clock: the badges for each power level, a tab per
// category with its rated and recommended rows, the rows' buttons by level, the power tips panel
// and the jumps that leave the screen or keep it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/temperament/GrowStrongerSeams.h"
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"
#include "features/temperament/guides/stronger/screen/GrowStrongerMediator.h"
#include "features/temperament/guides/stronger/screen/GrowStrongerView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/util/Util_ZAD.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;

// Drives the real mediator and proxy through notifications and simulated clicks, then reads the
// result from the widgets of the open view. SetUp writes the tables, registers the sprites, builds
// the facade and gives the role level 30 and 7000 power; a test then calls Open, which sends the
// opening notification and runs frames until the tabs exist. The facade notes the navigation's
// opening and closing, so a test can tell how the screen was left. Role changes the model alone,
// so the tests set the power before they open the screen.
class GrowStrongerScreenTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Reference 10,000 power at levels 1 to 40; steps at 0.2 to 1.0 of it.
        std::string reference;
        // The list is joined with "|" and has no separator in front, one entry per level from 1 to
        // 40. The reference is the same at every level, so a test that changes the power need not
        // think about the level. The std::string makes the + a string concatenation, as both
        // operands would otherwise be character pointers.
        for (int level = 1; level <= 40; ++level) reference += (level > 1 ? "|" : "") + std::string("10000");
        // Param 218 holds the steps in ten-thousandths of the reference: 4000 stands for 0.4,
        // which is 4000 power here. The Stronger rows cover both kinds of row. Row 1 has a
        // reference type and no description, so it is rated against its value of 100; rows 2 and 3
        // have type 0 and a description, and their value is a number of stars. Row 2 asks for
        // level 50, above the role's 30, to give a locked button. The lead types 1 and 4 of rows 1
        // and 3 give a jump that keeps the screen and one that leaves it.
        WriteTables(
            {{"SystemParam", R"(<R id="217" param=")" + reference + R"("/>)" +
                                 R"(<R id="218" param="2000|4000|6000|8000|10000"/>)"
                                 R"(<R id="232" param="2000|4000|6000|8000"/>)"},
             {"Stronger",
              R"(<R id="1" type="1" icon="GrowStronger|icon_liupai" typeName="技能" lv="10" name="流派修炼" )"
              R"(description="" referenceType="9" referenceValue="100" leadType="1" leadParam="20011"/>)"
              R"(<R id="2" type="1" icon="GrowStronger|icon_tuijian" typeName="技能" lv="50" name="剿灭山贼" )"
              R"(description="山贼出没" referenceType="0" referenceValue="3" leadType="3" leadParam="300001"/>)"
              R"(<R id="3" type="2" icon="GrowStronger|icon_tuijian" typeName="推荐" lv="1" name="前往村口" )"
              R"(description="村口有人需要帮助" referenceType="0" referenceValue="7" leadType="4" )"
              R"(leadParam="101001|300|10|2000"/>)"}});
        host::Resources::Instance().AddAtlas(
            "SpriteSheet/GrowStronger",
            {"BG_1_GrowStronger", "BG_3_GrowStronger", "BG_4_GrowStronger", "icon_liupai", "icon_tuijian"});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<GrowStrongerProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<GrowStrongerMediator>());
            },
            {N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION});
        // Supplies the points that row 1 is rated by. The lambda reads the field when it is
        // called, so a test may change schoolPoints after SetUp.
        seams.Set(GrowStrongerSeams::Instance().genreAllPoint, [this] { return schoolPoints; });
        // 7000 of 10,000 is 0.7, between the steps 0.6 and 0.8. The tips panel test reads this
        // same 7000 back.
        Role(30, 7000);
    }
    static void Role(std::int32_t level, std::int64_t power) {
        RoleBaseInfoVO& role = RoleInfoProxy::Current()->roleBaseInfo();
        role.level = level;
        role.totalPower = power;
    }
    static GrowStrongerView* View() {
        return dynamic_cast<GrowStrongerView*>(UIManager::GetUI(GrowStrongerView::kAssetName));
    }
    static GrowStrongerMediator& Mediator() {
        return *dynamic_cast<GrowStrongerMediator*>(
            host::Facade::Current()->RetrieveMediator(GrowStrongerMediator::NAME));
    }
    // The tab counts from 0 while the table's type counts from 1, so Open(1) selects type 2.
    // Waiting for the view alone is not enough: its tabs are filled separately, and the tests
    // index List_Left and List_Right right after this returns.
    bool Open(std::int32_t tab = 0) {
        Say(N::GROWSTRONGER_OPEN, tab);
        return FramesUntil([] { return View() != nullptr && !View()->List_Left.empty(); });
    }
    // Calls the click listener on the widget's object directly, with no ray cast or pointer
    // position, so the widget need not be reachable on a laid-out screen.
    static void Tap(host::Component& widget) {
        host::PointerEventData data;
        data.pointerPress = &widget.GetGameObject();
        PointerClickListener::Get(widget.GetGameObject()).OnPointerClick(data);
    }
    // The path is relative to the row and must name an existing child that carries a W, because
    // the result is a reference into the live widget. It is valid as long as the row is.
    template <class W>
    static W& At(host::GameObject& row, const std::string& path) {
        host::GameObject* found = row.FindChild(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->GetComponent<W>();
    }
    static std::vector<std::string> BadgeSprites() {
        std::vector<std::string> names;
        for (const host::Image* badge : View()->List_GO_Lv) names.push_back(badge->sprite.name);
        return names;
    }

    std::int32_t schoolPoints = 150;
};

TEST_F(GrowStrongerScreenTest, TheBadgesFollowThePowerLevel) {
    struct Case {
        std::int64_t power;
        std::int32_t level;
        std::vector<std::string> sprites;
    };
    // As the cases show, b1 marks a step already passed, b4 the highest step reached and b3 a step
    // still ahead.
    const std::string b1 = "BG_1_GrowStronger", b3 = "BG_3_GrowStronger", b4 = "BG_4_GrowStronger";
    // 1000 is 0.1 of the reference and reaches no step, so no badge is the current one. 5000 is
    // 0.5, past 0.2 and 0.4 but short of 0.6, which gives level 2: one passed badge, the current
    // one, three ahead. 10000 reaches 1.0 exactly, so a step counts as reached when the power
    // equals it.
    const Case cases[] = {
        {1000, 0, {b3, b3, b3, b3, b3}},
        {5000, 2, {b1, b4, b3, b3, b3}},
        {10000, 5, {b1, b1, b1, b1, b4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        Role(30, c.power);
        ASSERT_TRUE(Open());
        ASSERT_EQ(GrowStrongerProxy::Current()->GetPowerLv(), c.level);
        EXPECT_EQ(BadgeSprites(), c.sprites);
        const host::Text& first = At<host::Text>(View()->List_GO_Lv[0]->GetGameObject(), "Text");
        // The label's colour differs for a passed step: at levels 2 and 5 the first badge is
        // passed and takes 17334b, at level 0 it takes 5c5c5c.
        EXPECT_EQ(first.text, Util_ZAD::SetStringColor("初学乍练", c.level > 1 ? "17334b" : "5c5c5c"));
        Tap(*View()->Btn_Close);
        // The old view has to be gone before the next case, since Open would otherwise find it at
        // once and the badges read could be those of the previous power.
        ASSERT_TRUE(FramesUntil([] { return View() == nullptr; }));
    }
}

TEST_F(GrowStrongerScreenTest, ATabShowsItsCategorysRatedAndRecommendedRows) {
    ASSERT_TRUE(Open(1));
    GrowStrongerView& view = *View();
    // Three table rows make two tabs, as rows 1 and 2 share type 1.
    ASSERT_EQ(view.List_Left.size(), 2u);
    EXPECT_EQ(At<host::Text>(view.List_Left[0]->GetGameObject(), "Label").text, "技能");
    EXPECT_EQ(At<host::Text>(view.List_Left[1]->GetGameObject(), "Label").text, "推荐");
    EXPECT_FALSE(view.Toggle_Left->GetGameObject().ActiveSelf());
    EXPECT_EQ(Mediator().CurType(), 2);
    ASSERT_EQ(view.List_Right.size(), 1u);
    host::GameObject& village = *view.List_Right[0];
    EXPECT_EQ(At<host::Text>(village, "Image_BG/Text_Title").text, "前往村口");
    EXPECT_EQ(At<host::Text>(village, "Image_BG/Text_Des (1)").text, "村口有人需要帮助");
    // The five stars are named Image, Image (1) and so on up to Image (4), so these two paths are
    // the first and the last.
    for (const char* star : {"Image_BG/Grid/Image", "Image_BG/Grid/Image (4)"})
        EXPECT_TRUE(village.FindChild(star)->ActiveSelf()) << "7 stars show all five: " << star;

    // Switching the toggle changes the type and refills the rows at once, with no frame in
    // between. List_Right is therefore read again, and the village row of the former tab is not
    // used past this point.
    view.List_Left[0]->SetIsOn(true);
    EXPECT_EQ(Mediator().CurType(), 1);
    ASSERT_EQ(View()->List_Right.size(), 2u);
    host::GameObject& school = *View()->List_Right[0];
    host::GameObject& bandits = *View()->List_Right[1];
    EXPECT_EQ(At<host::Text>(school, "Image_BG/Text_Des").text, "流派修炼");
    EXPECT_EQ(At<host::Image>(school, "Image_BG/Image").sprite.name, "icon_liupai");
    // The ratio is 1.5, and the slider holds it at its full value of 1.
    EXPECT_FLOAT_EQ(At<host::Slider>(school, "Image_BG/Slider").Value(), 1) << "150 points against 100";
    EXPECT_EQ(At<host::Text>(school, "Image_BG/Text_Tips").text, GrowStrongerProxy::GetReferenceName(1));
    EXPECT_TRUE(At<host::Button>(school, "Image_BG/Button").interactable);
    EXPECT_EQ(At<host::Text>(school, "Image_BG/Button/Text").text,
              LocalizationText::GetText("GrowStronger_qw"));
    // Three stars, and a level above the role's: the button shows the level and does nothing.
    EXPECT_TRUE(bandits.FindChild("Image_BG/Grid/Image (2)")->ActiveSelf());
    EXPECT_FALSE(bandits.FindChild("Image_BG/Grid/Image (3)")->ActiveSelf());
    host::Button& locked = At<host::Button>(bandits, "Image_BG/Button");
    EXPECT_FALSE(locked.interactable);
    EXPECT_NE(At<host::Text>(bandits, "Image_BG/Button/Text").text,
              LocalizationText::GetText("GrowStronger_qw"))
        << "the level it opens at";
    // The click is sent although the button is not interactable. The three frames after it give a
    // jump or a closing time to show, so the checks below would notice either.
    Tap(locked);
    Frames(3);
    EXPECT_NE(View(), nullptr);
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{N::OPEN_NAVIGATION}));
}

TEST_F(GrowStrongerScreenTest, TheTipsPanelPrintsThePowerAndEachStepsPower) {
    struct Case {
        std::int64_t power;
        const char* text;
    };
    // The larger number is printed with seven significant digits and an exponent, rounding
    // 12345678 to 1.234568E+07; the smaller one stays plain.
    for (const Case& c : {Case{12345678, "1.234568E+07"}, Case{5000, "5000"}})
        EXPECT_EQ(GrowStrongerMediator::PowerText(c.power), c.text);
    ASSERT_TRUE(Open());
    GrowStrongerView& view = *View();
    EXPECT_FALSE(view.GO_Tips->GetGameObject().ActiveSelf()) << "hidden while the rows are built";
    Tap(*view.Btn_Tips);
    EXPECT_TRUE(view.GO_Tips->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.Text_Power->text, "7000");
    std::vector<std::string> labels;
    for (const host::Text* label : view.List_Text_Power) labels.push_back(label->text);
    // A step's power is its share of the reference at the role's level: 0.2 of 10000 is 2000. With
    // this reference the labels happen to equal the numbers in param 218.
    EXPECT_EQ(labels, (std::vector<std::string>{"2000", "4000", "6000", "8000", "10000"}));
    Tap(*view.Btn_Mask_Tips);
    EXPECT_FALSE(view.GO_Tips->GetGameObject().ActiveSelf());
}

// Which way a jump goes depends on the row's lead type. The first tab's first row has type 1 and
// leaves the guide open; the second tab's row has type 4 and closes it. In the second case the
// navigation stays open, whereas the close button ends with CLOSE_NAVIGATION.
TEST_F(GrowStrongerScreenTest, AJumpOfAnotherKindThanAWindowLeavesTheScreenWithoutClosingTheNavigation) {
    ASSERT_TRUE(Open(0));
    Tap(At<host::Button>(*View()->List_Right[0], "Image_BG/Button"));
    Frames(3);
    EXPECT_NE(View(), nullptr) << "a window jump opens over the guide";
    View()->List_Left[1]->SetIsOn(true);
    Tap(At<host::Button>(*View()->List_Right[0], "Image_BG/Button"));
    EXPECT_TRUE(FramesUntil([] { return View() == nullptr; }));
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{N::OPEN_NAVIGATION}));
    // The next opening builds it anew, the tab from the notification.
    ASSERT_TRUE(Open(0));
    // The second tab was selected when the screen was left, so type 1 here shows that the former
    // selection is not carried over.
    EXPECT_EQ(Mediator().CurType(), 1);
    Tap(*View()->Btn_Close);
    ASSERT_TRUE(FramesUntil([] { return View() == nullptr; }));
    EXPECT_EQ(facade->Names().back(), N::CLOSE_NAVIGATION);
}

}  // namespace

// The companion window's rules that need no screen: the line-up popup's position maps, the
// information tab's aptitude bars and skill-tip text, the show panel's placement texts and rebirth
// test.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TovanFixture.h"
#include "core/constants/NotificationConstant.h"
#include "features/companions/window/TovanEmbattleMediator.h"
#include "features/companions/window/TovanInfoViewMediator.h"
#include "features/companions/window/TovanShowViewMediator.h"
#include "features/companions/window/TovanSkillTipsMediator.h"
#include "features/companions/window/TovanXiangXiInfoMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace {

using Positions = std::map<std::int32_t, std::int64_t>;

// An order of 0 to 2 is a place in the line-up, and the cases use -1 for a companion outside it.
std::shared_ptr<TovanVO> Companion(std::int64_t id, std::int32_t order) {
    auto vo = std::make_shared<TovanVO>();
    vo->id = id;
    vo->order = order;
    return vo;
}

// One call of PlanLineUp and its result. Despite its name, changePos holds the id of the member to
// be replaced, with -1 for none. An empty `sent` means no request goes out, and `full` asks for
// the tip instead.
struct LineUpCase {
    const char* name;
    std::vector<std::pair<std::int64_t, std::int32_t>> companions;  // id, order
    std::int64_t id;
    bool deploying;
    std::int64_t changePos;
    std::optional<Positions> sent;
    bool full;
};

TEST(TovanLineUpPlan, EachChangeSendsTheWholeLineUpOrNothing) {
    // In the swap case companion 2 stands at 2 and names member 1, who stands at 0: the two trade
    // places and give {0: 2, 2: 1}. In the list case companion 3 has no place to give in return,
    // so member 2 simply leaves and 3 takes position 1. Removal with an id that has no place sends
    // nothing, and neither does a replacement whose member is no longer there.
    const LineUpCase cases[] = {
        {"an empty line-up takes the first at 0",
         {{1, -1}, {2, -1}},
         2,
         true,
         -1,
         Positions{{0, 2}, {1, 0}, {2, 0}},
         false},
        {"0 and 2 taken: the free 1",
         {{1, 0}, {2, 2}, {3, -1}},
         3,
         true,
         -1,
         Positions{{0, 1}, {1, 3}, {2, 2}},
         false},
        {"the member at 0 swaps with the one at 2",
         {{1, 0}, {2, 2}},
         2,
         true,
         1,
         Positions{{0, 2}, {1, 0}, {2, 1}},
         false},
        {"the member at 1 leaves for a list companion",
         {{1, 0}, {2, 1}, {3, -1}},
         3,
         true,
         2,
         Positions{{0, 1}, {1, 3}, {2, 0}},
         false},
        {"removing leaves 0 at the position",
         {{1, 0}, {2, 1}},
         2,
         false,
         2,
         Positions{{0, 1}, {1, 0}, {2, 0}},
         false},
        {"three members and no swap: the tip",
         {{1, 0}, {2, 1}, {3, 2}, {4, -1}},
         4,
         true,
         -1,
         std::nullopt,
         true},
        {"the chosen member left meanwhile", {{1, 0}, {3, -1}}, 3, true, 2, std::nullopt, false},
        {"removing one outside the line-up", {{1, 0}, {3, -1}}, 3, false, -1, std::nullopt, false},
        {"an order the wire cannot carry", {{1, 5}, {3, -1}}, 3, true, -1, std::nullopt, false},
    };
    for (const LineUpCase& c : cases) {
        std::vector<std::shared_ptr<TovanVO>> list;
        for (const auto& [id, order] : c.companions) list.push_back(Companion(id, order));
        const TovanEmbattleMediator::Plan plan =
            TovanEmbattleMediator::PlanLineUp(list, c.id, c.deploying, c.changePos);
        // Compares the whole map, so a position without a companion must be present with 0. A map
        // of fewer than three entries would not match.
        EXPECT_EQ(plan.positions, c.sent) << c.name;
        EXPECT_EQ(plan.full, c.full) << c.name;
    }
}

// The pieces that SetZiZhiInfo writes to, with the rectangle kept apart because the width is read
// from it.
struct Bar {
    host::Text* text;
    host::Image* image;
    host::RectTransform* rect;
};
// Braced initialisers run from left to right, so the image is on the bar object before its
// RectTransform is fetched. GetOrAddComponent serves whether or not one exists already.
Bar MakeBar() {
    host::GameObject& textObject = host::GameObject::Create("text");
    host::GameObject& barObject = host::GameObject::Create("bar");
    return {&textObject.AddComponent<host::Text>(), &barObject.AddComponent<host::Image>(),
            &barObject.GetOrAddComponent<host::RectTransform>()};
}

// Adds nothing to the fixture but gives these tests their own suite name.
class TovanInfoBars : public TovanTest {};

// The highest cap is 800 * 15000 / 10000 = 1200. A full bar is 160 wide, so 565 of 1130 gives 80.
// The sprite depends on the cap and not on the current value: 1130 of 1200 takes expBar_zi, while
// 1100 stays at expBar_h though its cap is coloured too. A cap of 0 or a highest cap of 0 must end
// in width 0, not in a division.
TEST_F(TovanInfoBars, TheBarAndTextFollowTheCapAgainstTheHighestCapAndAZeroDivisorDrawsAnEmptyBar) {
    // SystemParam 423 of 15000 and attackAptitudeMin 800: the highest cap is 1200.
    struct Case {
        std::int32_t current, cap;
        float highest;
        const char* sprite;
        std::string text;
        float width;
    } cases[] = {
        {565, 1130, 1200, "expBar_zi", "565/<color=#712bca>1130</color>", 80},
        {550, 1100, 1200, "expBar_h", "550/<color=#712bca>1100</color>", 80},
        {1000, 1000, 1200, "expBar_h", "1000/1000", 160},
        {300, 0, 1200, "expBar_h", "300/0", 0},
        {300, 600, 0, "expBar_h", "300/600", 0},
    };
    for (const Case& c : cases) {
        const Bar bar = MakeBar();
        TovanInfoViewMediator::SetZiZhiInfo(bar.text, bar.image, c.current, c.cap, c.highest);
        EXPECT_EQ(bar.image->sprite.name, c.sprite) << c.cap << " of " << c.highest;
        EXPECT_EQ(bar.text->text, c.text);
        EXPECT_FLOAT_EQ(bar.rect->SizeDelta().x, c.width) << c.cap;
        EXPECT_FLOAT_EQ(bar.rect->SizeDelta().y, 11);
    }
}

TEST_F(TovanInfoBars, TheSkillTipTextCarriesThePositionSkillLevelBoneAndStrength) {
    TovanVO vo;
    vo.lv = 25;
    vo.real_bone = 608;
    vo.real_zlqd = 300;
    // The fields are x,y then skill, level, bone and strength, parted by bars. The position is
    // written without trailing zeros. InitPos of the tip mediator reads the same layout back.
    EXPECT_EQ(TovanInfoViewMediator::SkillTipsText(-360.5f, 12, 11, vo), "-360.5,12|11|25|608|300");
}

TEST_F(TovanInfoBars, TheOpenedTipStandsWhereItsBodySaysAndStaysPutForAPositionThatIsNoNumber) {
    UIManager::ResetForTests();
    UIRoot::Build();
    capture->RegisterMediator(std::make_unique<TovanSkillTipsMediator>());
    auto& tips = *capture->RetrieveMediator<TovanSkillTipsMediator>(TovanSkillTipsMediator::NAME);
    capture->SendNotification(NotificationConstant::SHOW_TOVAN_SKILLTIPS, std::string("12,-5|11|25|608|300"));
    // The view comes up some frames after the notification, so the loop steps until it is there,
    // five times at most.
    for (int i = 0; i < 5 && !tips.view(); ++i) {
        clock_.Advance(1.0 / 30);
        engine_.Step();
    }
    ASSERT_NE(tips.view(), nullptr);
    // A reference to the live transform, so the checks below see each later move.
    host::Transform& at = tips.view()->GetGameObject().GetTransform();
    EXPECT_EQ(at.Position(), glm::vec3(12, -5, 0));
    EXPECT_EQ(tips.skillId, 11);
    EXPECT_EQ(tips.zlqd, 300);
    // 1e39 is beyond the range of a float, about 3.4e38, and so counts as no finite number even
    // though it is written like one.
    for (const char* body : {"inf,3|12|1|2|3", "3,nan|12|1|2|3", "-inf,-inf|12|1|2|3", "1e39,3|12|1|2|3"}) {
        tips.InitPos(body);
        // One bad coordinate refuses the whole position: "3,nan" must not move x to 3. The skill
        // id changes from 11 to 12, which shows the rest of the body was still read.
        EXPECT_EQ(at.Position(), glm::vec3(12, -5, 0)) << body;
        EXPECT_EQ(tips.skillId, 12) << body << ": the numbers after the position still count";
    }
    UIManager::ResetForTests();
}

TEST_F(TovanInfoBars, APlacementTextCountsOnlyWithExactlyThreeNumbers) {
    EXPECT_EQ(TovanShowViewMediator::Placement("1.5,-2,3"), glm::vec3(1.5f, -2, 3));
    // Wrong counts, parts that are not numbers and an empty part in the middle all give the zero
    // vector, with no half-read result such as (1, 0, 3) for "1,,3".
    for (const char* zero : {"", "1,2", "1,2,3,4", "a,b,c", "1,,3"})
        EXPECT_EQ(TovanShowViewMediator::Placement(zero), glm::vec3(0)) << zero;
}

TEST_F(TovanInfoBars, TheRebirthTestHoldsAtTheTopLevelOfAStepBelowTheLastOne) {
    // Template 1001 is of quality 3: rebirth 0 caps at 60, rebirth 1 (the last) at 90.
    TovanVO vo;
    vo.templateId = 1001;
    // The level must reach the cap of the current rebirth step: 60 passes and 59 does not.
    vo.lv = 60;
    EXPECT_TRUE(TovanShowViewMediator::RebirthTest(vo));
    vo.lv = 59;
    EXPECT_FALSE(TovanShowViewMediator::RebirthTest(vo));
    // 95 is above even the last cap of 90, so the refusal here comes from the rebirth count and
    // not from the level.
    vo.lv = 95;
    vo.rebirthCount = 1;
    EXPECT_FALSE(TovanShowViewMediator::RebirthTest(vo)) << "no rebirth past the last step";
    vo.templateId = 4040;
    vo.rebirthCount = 0;
    EXPECT_FALSE(TovanShowViewMediator::RebirthTest(vo)) << "no template row";
}

}  // namespace

namespace {

// Kind 1 is base plus growth per level: 10 + 5 * 3 = 25. Kind 2 takes a share of the strength in
// ten-thousandths plus a flat part, both growing with the level: (5000 + 100 * 10) / 10000 * 1000
// = 600, plus 3 + 0.5 * 10 = 8, makes 608. Kind 4 takes a share of the bone: 12000 ten-thousandths
// of 250 are 300. Kind 3 passes its text through.
TEST(TovanSkillTip, TheDescriptionParametersWorkOutEachKindForTheCompanion) {
    // Entries are parted by commas and their fields by bars, with the colour first and the kind
    // second. An empty entry is skipped, whereas an unknown kind such as 7 or an unreadable number
    // keeps its coloured tag with nothing inside, so later values do not shift to another
    // parameter.
    struct Case {
        const char* descripParam;
        std::int32_t level, bone, zlqd;
        std::vector<std::string> params;
    } cases[] = {
        {"ff0000|1|10|5", 3, 0, 0, {"<color=#ff0000>25</color>"}},
        {"00ff00|2|5000|100|3|0.5", 10, 0, 1000, {"<color=#00ff00>608</color>"}},
        {"0000ff|4|12000|0.6", 1, 250, 0, {"<color=#0000ff>300</color>"}},
        {"abcdef|3|三成", 1, 0, 0, {"<color=#abcdef>三成</color>"}},
        {"123456|7|1|2", 1, 0, 0, {"<color=#123456></color>"}},
        // A number that does not read, or too few for the kind: an empty value, never a throw.
        {"ff0000|1|ten|5,ff0000|2|1|2,ff0000|4|1e999|0",
         1,
         1,
         1,
         {"<color=#ff0000></color>", "<color=#ff0000></color>", "<color=#ff0000></color>"}},
        {",,ff0000|1|1|1,", 2, 0, 0, {"<color=#ff0000>3</color>"}},
        {"", 1, 0, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TovanSkillTipsMediator::DescripParams(c.descripParam, c.level, c.bone, c.zlqd), c.params)
            << c.descripParam;
}

// From one line to two, the text goes down by 12, the cooling line by 24, and the background grows
// by 23. A skill that is not cast has a background 46 lower: 196 - 46 = 150 for one line.
TEST(TovanSkillTip, TheLayoutLowersTheTextPerLineAndACastSkillHasTheTallerBackground) {
    const TovanSkillTipsMediator::Layout one = TovanSkillTipsMediator::LayoutFor(1, true);
    EXPECT_FLOAT_EQ(one.textY, 130);
    EXPECT_FLOAT_EQ(one.backgroundY, 54);
    EXPECT_FLOAT_EQ(one.backgroundHeight, 196);
    EXPECT_FLOAT_EQ(one.coolingY, 94);
    const TovanSkillTipsMediator::Layout two = TovanSkillTipsMediator::LayoutFor(2, true);
    EXPECT_FLOAT_EQ(two.textY, 118);
    EXPECT_FLOAT_EQ(two.backgroundHeight - one.backgroundHeight, 23);
    EXPECT_FLOAT_EQ(two.coolingY, 70);
    EXPECT_FLOAT_EQ(one.backgroundHeight - TovanSkillTipsMediator::LayoutFor(1, false).backgroundHeight, 46);
}

}  // namespace

namespace {

// A positive value is divided by 100 and loses trailing zeros: 250 becomes 2.5 and 1000 becomes
// 10. Zero and negative values are not divided and get ".0" instead, so -5 reads "-5.0%".
// 123456789 would be 1234567.89, which seven digits round to 1234568.
TEST(TovanDetails, PercentValuesAreHundredthsToSevenSignificantDigits) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0.0%"},
        {-5, "-5.0%"},
        {250, "2.5%"},
        {1234, "12.34%"},
        {150, "1.5%"},
        {1000, "10%"},
        {1, "0.01%"},
        // Beyond seven digits the float's tail is rounded away, never printed.
        {10000001, "100000%"},
        {123456789, "1234568%"},
        {2147483647, "21474840%"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(TovanXiangXiInfoMediator::GetAttributeText(value), text) << value;
}

// The key picks both the field and its form: wlsh and fssh are plain numbers, xyqh goes through
// the percent form (250 gives 2.5%), and gjzz shows the current aptitude 777 and not its cap of
// 900. An unknown key yields an empty text.
TEST(TovanDetails, BothKindsOfValuesAndTheCurrentAptitudesAreShown) {
    TovanVO vo;
    vo.real_wlsh = 320;
    vo.real_fssh = 110;
    vo.real_xyqh = 250;
    vo.attackApCur = 777;
    vo.attackApMax = 900;
    EXPECT_EQ(TovanXiangXiInfoMediator::ValueText(vo, "wlsh"), "320");
    EXPECT_EQ(TovanXiangXiInfoMediator::ValueText(vo, "fssh"), "110");
    EXPECT_EQ(TovanXiangXiInfoMediator::ValueText(vo, "xyqh"), "2.5%");
    EXPECT_EQ(TovanXiangXiInfoMediator::ValueText(vo, "gjzz"), "777");
    EXPECT_EQ(TovanXiangXiInfoMediator::ValueText(vo, "nothing"), "");
}

}  // namespace

namespace {

// The place in the list is the item id less 106001, so 106002 reads the second entry. Id 106004
// would be a fourth entry, which a list of three lacks. A missing or unreadable level is nullopt
// and not 0, since 0 would pass for a real limit.
TEST(TovanFeeding, EachExperienceItemHasTheLeastLevelAtItsPlace) {
    EXPECT_EQ(TovanShowViewMediator::LeastLevelIn("10|30|50", 106001), 10);
    EXPECT_EQ(TovanShowViewMediator::LeastLevelIn("10|30|50", 106002), 30);
    EXPECT_EQ(TovanShowViewMediator::LeastLevelIn("10|30|50", 106003), 50);
    EXPECT_EQ(TovanShowViewMediator::LeastLevelIn("10|30|50", 106004), std::nullopt) << "no place";
    EXPECT_EQ(TovanShowViewMediator::LeastLevelIn("10|x|50", 106002), std::nullopt) << "not a number";
    EXPECT_EQ(TovanShowViewMediator::LeastLevelIn("", 106001), std::nullopt);
}

}  // namespace

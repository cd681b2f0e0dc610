// The skill window's life-skill page in the running window: the opening codes that choose its
// panels, the refusal while life skills are closed, and a tap on a list cell through the UI driver.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/constants/OpenSystemType.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillRootView.h"
#include "features/skills/window/life/LiefSkillGridItemView.h"
#include "features/skills/window/life/LifeSkillsView.h"
#include "features/skills/window/life/SkillEffectView.h"
#include "features/skills/window/life/SkillUpgradeView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/UiDriver.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/tips/PopTips.h"

namespace life_skill_page_test {
namespace {

using N = NotificationConstant;

// The tap test appends child paths to this scene path, so the names of the objects below the page
// are part of what it checks.
constexpr const char* kPage = "UIRoot/CanvasLayers/Game/SkillRoot/PageLifeSkills/LifeSkillsPage";

// Book 460101 is the level rows' skill book; 460102 is another book (sub type 21); 7001 is a dish
// of cooking and 460406 an inscription product.
const std::vector<std::pair<std::string, std::string>> kTables = {
    {"NewLvConfig",
     R"(<R id="1" lifeSkillMax="1" lifeSkillExp="100" lifeSkilItem="460101" lifeSkillAddHp="50" lifeSkillBreakCost4=""/>)"
     R"(<R id="2" lifeSkillMax="1" lifeSkillExp="100" lifeSkilItem="460101" lifeSkillAddHp="100" lifeSkillBreakCost4=""/>)"
     R"(<R id="3" lifeSkillMax="1" lifeSkillExp="100" lifeSkilItem="460101" lifeSkillAddHp="150" lifeSkillBreakCost4=""/>)"},
    {"LifeSkills", R"(<R id="1" itemId="7001" tab="4" tabDescripe="烹饪" needLv="1"/>)"
                   R"(<R id="2" itemId="460406" tab="6" tabDescripe="铭纹" needLv="1"/>)"
                   R"(<R id="3" itemId="460407" tab="7" tabDescripe="强身" needLv="1"/>)"},
    {"NewItem", R"(<R id="460101" name="秘籍" type="1" subType="21"/>)"
                R"(<R id="460102" name="另一秘籍" type="1" subType="21"/>)"
                R"(<R id="7001" name="鱼" type="1" subType="11"/>)"
                R"(<R id="460406" name="石" type="1" subType="1"/>)"},
};

// Runs the window's mediator against a facade with the four proxies registered in SetUp. Tests
// open the window by notification and read the page's widgets back through the mediator.
class LifeSkillPageTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables(kTables);
        // The lambda reads the open set at each call rather than copying it, so a test can still
        // close a system after SetUp by changing the set.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [this](int id) { return open.count(id) != 0; });
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<SkillProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<SkillRootMediator>()); },
            {N::OPEN_NAVIGATION, N::START_DO_NOVICE});
        RoleInfoProxy::Current()->roleBaseInfo().level = 3;
        // The leading 4, 6 and 7 match the tab values of the LifeSkills rows and the kinds the
        // tests expect.
        SkillProxy::Current()->lifeSkillsVO.lifeSkillItemVOList = {
            {4, 1, 0, 0, {}}, {6, 1, 0, 0, {}}, {7, 2, 0, 0, {}}};
    }
    // Counts from the start of the test, adding 1 for each match, so a repeated event shows only
    // as a rise over an earlier count.
    std::size_t Heard(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
    // Returns true once this request adds a navigation notice. The count is taken before Say, so a
    // notice sent during the call still counts, and one from an earlier opening does not: with 1
    // heard before, it waits for 2.
    bool Open(const std::vector<std::int32_t>& body) {
        const std::size_t before = Heard(N::OPEN_NAVIGATION);
        Say(N::SHOW_SKILLS_UI, body);
        return FramesUntil([&] { return Heard(N::OPEN_NAVIGATION) > before; });
    }
    // Valid only once the window has opened, since the mediator and its view are dereferenced
    // unchecked.
    static LifeSkillsView& Page() {
        auto* window = host::Facade::Current()->RetrieveMediator<SkillRootMediator>(SkillRootMediator::NAME);
        return *window->View()->lifeSkillsView;
    }
    // A null widget counts as inactive, and so does one whose own flag is on under a hidden
    // parent.
    static bool Active(const host::Component* widget) {
        return widget && widget->GetGameObject().ActiveInHierarchy();
    }
    // Holds only the life-skill system, so a query for another system's id answers closed.
    std::set<int> open{OpenSystemType::OPEN_SYSTEM_SKILL_LIFE_SKILL};
};

// The window stays open between cases, so each request must move the page on from the state the
// previous one left.
TEST_F(LifeSkillPageTest, TheOpeningCodesChooseTheLifeSkillPanels) {
    struct Case {
        std::vector<std::int32_t> body;
        std::int32_t kind;
        bool upgrade, strengthen;
    };
    // Each body is the opening code, then an item id where the code takes one. For 460406 the
    // recipe is LifeSkills row 2, whose tab gives the expected kind 6.
    const Case cases[] = {
        {{8}, 4, false, false},
        // A book of the level rows, or any item of the books' sub type, opens the upgrade panel.
        {{3, 460101}, 4, true, false},
        {{3, 460102}, 4, true, false},
        // A product opens its recipe's kind in making mode.
        {{3, 460406}, 6, false, false},
        // Strengthening first, then the upgrade panel on it.
        {{10}, 7, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.body[0]) + (c.body.size() > 1 ? " " + std::to_string(c.body[1]) : ""));
        // Stops the whole test on failure, because the lines below dereference the opened window.
        ASSERT_TRUE(Open(c.body));
        Frames(2);
        LifeSkillsView& page = Page();
        EXPECT_EQ(host::Facade::Current()
                      ->RetrieveMediator<SkillRootMediator>(SkillRootMediator::NAME)
                      ->View()
                      ->m_Title->text,
                  "生活技能");
        // A kind without a list cell makes at() throw, which fails the test instead of adding an
        // empty entry.
        EXPECT_TRUE(page.liefSkillGridItemViewDic.at(c.kind)->toggle->IsOn());
        EXPECT_EQ(Active(page.upgradePanel), c.upgrade);
        // For 460406 this gives !false && 6 != 7, so the making panel must show; for code 10 the
        // upgrade flag alone already makes it false.
        EXPECT_EQ(Active(page.effectPanel), !c.upgrade && c.kind != 7);
        // Only the view of the expected mode is checked for its kind; nothing is claimed about the
        // other one.
        if (c.upgrade) {
            EXPECT_EQ(page.skillUpgradeView->tab, c.kind);
        } else {
            EXPECT_EQ(page.skillEffectView->tab, c.kind);
        }
        // Back to making for the next case.
        page.skillEffectToggle->SetIsOn(true);
    }
}

TEST_F(LifeSkillPageTest, ClosedLifeSkillsOnlyTellSo) {
    open.clear();
    // Sent with Say, because Open would wait for a navigation notice that must not come here.
    Say(N::SHOW_SKILLS_UI, std::vector<std::int32_t>{8});
    Frames(3);
    EXPECT_EQ(Heard(N::OPEN_NAVIGATION), 0u);
    // Must be an assertion that stops the test, as back() on an empty container is undefined.
    ASSERT_FALSE(PopTips::waiting().empty());
    EXPECT_EQ(PopTips::waiting().back().text, "生活技能功能未开启！");
}

TEST_F(LifeSkillPageTest, ATapOnACellOpensItsKind) {
    ASSERT_TRUE(Open({8}));
    Frames(2);
    // The last path part is the cell's name, its kind 6. Code 8 opens on kind 4, so the tab
    // checked below can become 6 only through this tap.
    ASSERT_TRUE(host::UiDriver::Click(std::string(kPage) + "/Left/Scroll/Viewport/Content/6").reached);
    Frames(1);
    EXPECT_EQ(Page().skillEffectView->tab, 6);
    ASSERT_TRUE(host::UiDriver::Click(std::string(kPage) + "/Right/Toggles/BtnUpgrade").reached);
    Frames(1);
    EXPECT_TRUE(Active(Page().upgradePanel));
    // The upgrade panel must take over the kind tapped in the list, not fall back to the 4 the
    // page opened with.
    EXPECT_EQ(Page().skillUpgradeView->tab, 6);
}

}  // namespace
}  // namespace life_skill_page_test

/*
 * Checks the experience info popup, the tip that closes when its button loses the selection, and a
 * currency label that shifts with the width of a number. The popup tests replace the cell pool
 * with functions that build cells on request and count the returned ones, so creation and
 * recycling can be followed through SetDatas. Texts come from a small localisation table that a
 * test installs as the loader. That loader is shared state, so TearDown clears it before the next
 * test. The other tests build their objects by hand and click through the event system or move the
 * amounts in the resource proxy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoleScreensFixture.h"
#include "base/text/LocalizationText.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/UiDriver.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/Text_Item.h"
#include "role/screens/attribute/ExpSysInfoView.h"
#include "role/screens/attribute/ExpTipPointerEventHandler.h"
#include "ui/list/MultiSizeCellPoolSeams.h"

namespace {

using role_screens_test::RoleScreensTest;

// Gives each object a RectTransform with a known size, since clicks aim at the centre of that
// rectangle. The default of 100 by 30 serves where the size does not matter.
host::GameObject& Make(const std::string& name, host::GameObject* parent, glm::vec2 size = {100, 30}) {
    host::GameObject& object = host::GameObject::Create(name, parent);
    object.AddComponent<host::RectTransform>().SetSizeDelta(size);
    return object;
}

class ExpInfoViewsTest : public RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        layer = &UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject();
        // The cells of kind 14 as the object pools would give them, counting what comes and goes.
        seams.Set(MultiSizeCellPoolSeams::Instance().Get,
                  [this](CacheVars kind, host::GameObject& parent) -> host::GameObject& {
                      kinds.push_back(kind);
                      // Builds a new cell on each request instead of reusing returned ones. The
                      // two labels exist before SkillInfoDesItem is added, and they take no
                      // raycasts, so they cannot catch a click.
                      host::GameObject& cell = Make("SkillInfoDesItem", &parent);
                      Make("m_TxtTitle", &cell).AddComponent<host::Text>().raycastTarget = false;
                      Make("m_TxtDesc", &cell, {400, 20}).AddComponent<host::Text>().raycastTarget = false;
                      cell.AddComponent<SkillInfoDesItem>();
                      return cell;
                  });
        // Returning a cell resets it and raises the count, but the cell is not kept for a later
        // request.
        seams.Set(MultiSizeCellPoolSeams::Instance().Put, [this](CacheVars, host::GameObject& cell) {
            cell.GetComponent<SkillInfoDesItem>()->ResetFromCache();
            ++returned;
        });
    }
    // The loader is a static member and would outlive the test. It is cleared together with the
    // loaded table, so later tests fall back to showing keys.
    void TearDown() override {
        LocalizationText::loadSync = {};
        LocalizationText::ResetForTests();
        RoleScreensTest::TearDown();
    }
    // The localisation table of the test, in Chinese.
    static void Texts(const std::vector<std::pair<std::string, std::string>>& texts) {
        // Keys and texts go into the XML without escaping, so they must not contain markup
        // characters such as & or <.
        std::string xml = "<Root><Texts>";
        for (const auto& [key, text] : texts)
            xml += "<TextKey name=\"" + key + "\"><CN>" + text + "</CN></TextKey>";
        xml += "</Texts></Root>";
        // Drops a table that may already be loaded, so that the next lookup asks the new loader.
        LocalizationText::ResetForTests();
        // The loader ignores its two arguments and holds its own copy of the XML, because it is
        // called after this function has returned.
        LocalizationText::loadSync = [xml](const std::string&, const std::string&) {
            return std::optional<std::string>(xml);
        };
    }
    // Returns the cells in the order of the data provider, so an index names a fixed entry. A
    // record without a cell gives a null pointer.
    std::vector<SkillInfoDesItem*> Cells(ExpSysInfoView& view) const {
        std::vector<SkillInfoDesItem*> cells;
        for (const auto& record : view.m_MRender->GetDataProvider())
            cells.push_back(dynamic_cast<SkillInfoDesItem*>(view.m_MRender->CellOf(record.get())));
        return cells;
    }

    // The kinds are recorded per requested cell and the counter per returned one, which lets a
    // test tell a refill from a first fill.
    host::GameObject* layer = nullptr;
    std::vector<CacheVars> kinds;
    int returned = 0;
};

TEST_F(ExpInfoViewsTest, TheServerLevelEntryNamesTheLevelAndTheDays) {
    // GRSX_TDJ_TITLE is left out on purpose for the fallback check below. The doubled backslash
    // puts a backslash and an n into the table, and the view has to turn these into real line
    // breaks.
    Texts({{"GRSX_FWQDJ_CONTENT", "当前服务器等级{0}天"},
           {"GRSX_FWQDJ_TITLE", "服务器等级"},
           {"GRSX_SBJY_TITLE", "双倍经验"},
           {"GRSX_SBJY_CONTENT", "第一行\\n第二行\\n第三行"}});
    // The popup starts as a bare object without children, so the list and the mask used below are
    // made by the component itself.
    host::GameObject& popup = Make("ExpSysInfo", layer);
    ExpSysInfoView& view = popup.AddComponent<ExpSysInfoView>();
    view.SetDatas({{"lv", 60}, {"days", 30}});
    std::vector<SkillInfoDesItem*> cells = Cells(view);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(kinds, (std::vector<CacheVars>{14, 14, 14}));
    EXPECT_EQ(cells[2]->m_TxtTitle->text, "服务器等级");
    // Placeholder {0} receives one string with both numbers, each in its own colour tag: the level
    // 60 with a leading space, then the days.
    EXPECT_EQ(cells[2]->m_TxtDesc->text,
              "当前服务器等级<color='#66ff66'> 60</color>，<color='#66ff66'>30</color>天");
    // A key without a text shows the key.
    EXPECT_EQ(cells[1]->m_TxtTitle->text, "GRSX_TDJ_TITLE");

    // Two line breaks make three lines, and the cell grows with them.
    EXPECT_EQ(cells[0]->m_TxtDesc->text, "第一行\n第二行\n第三行");
    // The second cell shows a bare key on one line, so its height serves as the unit for the three
    // lines of the first.
    const float lines = cells[0]->m_TxtDesc->PreferredHeight();
    const float one = cells[1]->m_TxtDesc->PreferredHeight();
    EXPECT_FLOAT_EQ(lines, 3 * one);
    EXPECT_EQ(cells[0]->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta(),
              glm::vec2(418, lines + 33));
    EXPECT_FLOAT_EQ(cells[0]->m_TxtDesc->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().y,
                    lines);

    // A second call replaces the entries without preparing the list again.
    view.SetDatas({{"lv", 61}, {"days", 31}});
    // The three old cells went back to the pool before new ones were fetched.
    EXPECT_EQ(returned, 3);
    ASSERT_EQ(Cells(view).size(), 3u);
    EXPECT_NE(Cells(view)[2]->m_TxtDesc->text.find("61"), std::string::npos);
    EXPECT_TRUE(view.hasInited);

    // The mask closes the popup.
    Frame();
    const host::UiDriver::Outcome mask =
        host::UiDriver::Click("UIRoot/CanvasLayers/Game/ExpSysInfo/m_GoMask");
    EXPECT_TRUE(mask.reached) << mask.hitPath;
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST_F(ExpInfoViewsTest, ThePanelHandsTheServerLevelToThePopupItHolds) {
    host::GameObject& popup = Make("ExpSysInfo", layer);
    // The popup has no ExpSysInfoView yet, so SetDatasOn has to add the component before it fills
    // in the values.
    ExpSysInfoView::SetDatasOn(popup, ExpValueTable{{"lv", 5}, {"days", 2}});
    ASSERT_NE(popup.GetComponent<ExpSysInfoView>(), nullptr);
    EXPECT_EQ(popup.GetComponent<ExpSysInfoView>()->m_MRender->GetDataProvider().size(), 3u);
}

TEST_F(ExpInfoViewsTest, TheTipClosesWhenItsHolderLosesTheSelection) {
    // The tip is not passed to the handler. It is a sibling of the row, three levels above the
    // button's own place, so the nesting built here must match what the handler expects.
    host::GameObject& box = Make("Box", layer, {600, 600});
    host::GameObject& tip = Make("TipBG", &box);
    host::GameObject& row = Make("Row", &box, {300, 100});
    host::GameObject& cell = Make("Cell", &row, {300, 100});
    host::GameObject& holder = Make("ExpButton", &cell, {100, 50});
    holder.AddComponent<host::Image>();
    holder.AddComponent<ExpTipPointerEventHandler>();
    host::GameObject& elsewhere = Make("Elsewhere", layer, {50, 50});
    // Placed 500 to the side so that this target does not overlap the holder, and given an Image
    // so that a click can hit it.
    elsewhere.GetComponent<host::RectTransform>()->SetAnchoredPosition({500, 0});
    elsewhere.AddComponent<host::Image>();

    host::EventSystem::Click(holder.GetComponent<host::RectTransform>()->WorldRect().center());
    EXPECT_EQ(host::EventSystem::CurrentSelected(), &holder);
    EXPECT_TRUE(tip.ActiveSelf()) << "gaining the selection does nothing";
    host::EventSystem::Click(elsewhere.GetComponent<host::RectTransform>()->WorldRect().center());
    EXPECT_FALSE(tip.ActiveSelf());
}

TEST_F(ExpInfoViewsTest, TheIngotLabelMovesLeftByTheWidthOfTheJadeAmount) {
    MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<ResourcePointProxy>()); },
               {}, {});
    host::GameObject& label = Make("Text_Item", layer);
    Text_Item& item = label.AddComponent<Text_Item>();
    item.yuanbao = &Make("yuanbao", &label).AddComponent<host::Text>();
    item.yuanbao_Lock = &Make("yuanbao_Lock", &label).AddComponent<host::Text>();
    item.yuanbao_image = &Make("yuanbao_image", &label).AddComponent<host::Image>();
    ResourcePointProxy& points = *ResourcePointProxy::Current();

    points.SetNumById(100004, 88, 88);
    points.SetNumById(100005, 5, 5);
    item.PositionChange();
    EXPECT_EQ(item.yuanbao->text, "88");
    EXPECT_EQ(item.yuanbao_Lock->text, "5");
    const float narrow = item.yuanbao_Lock->PreferredWidth();
    EXPECT_FLOAT_EQ(item.yuanbao_image->GetGameObject().GetTransform().Position().x, -narrow);
    EXPECT_FLOAT_EQ(item.yuanbao->GetGameObject().GetTransform().Position().x, -100 - narrow);

    // A five-digit amount is wider than the single 5. The offsets start again from the new width:
    // the image lands at -wide, not at -(narrow + wide), so repeated calls do not push the label
    // further left.
    points.SetNumById(100005, 50000, 50000);
    item.PositionChange();
    const float wide = item.yuanbao_Lock->PreferredWidth();
    EXPECT_GT(wide, narrow);
    EXPECT_FLOAT_EQ(item.yuanbao_image->GetGameObject().GetTransform().Position().x, -wide);
    EXPECT_FLOAT_EQ(item.yuanbao->GetGameObject().GetTransform().Position().x, -100 - wide);
}

}  // namespace

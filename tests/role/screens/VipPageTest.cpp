// The VIP page over the loopback: the level's digits and bar, the level list with its gifts, and
// buying a level's gift as the realm answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RoleScreensRoad.h"
#include "base/text/LocalizationText.h"
#include "core/seam/SeamOverride.h"
#include "host/scene/Engine.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "role/RoleSeams.h"
#include "role/VipSVO.h"
#include "role/screens/RoleScreenSeams.h"
#include "role/screens/vip/VIPMediator.h"
#include "role/screens/vip/VIPPanel.h"
#include "role/screens/vip/VipCellItem.h"
#include "support/SceneOutline.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/UIViewLoader.h"

namespace {

// Levels 0 to 12, 100 experience each but the top one; level 3 gives two gifts, level 5 one.
std::string VipTable() {
    // Each row's id is one more than its level, so level 3 has id 4. Twelve levels of 100
    // experience put the top level at 1200 in total: 1250 lands on level 12, and 150 lands on
    // level 1 with 50 left over.
    std::string rows;
    for (int level = 0; level <= 12; ++level) {
        // Level 5 carries a second entry with no bar in it, so one row tests both a good gift and
        // a malformed one.
        std::string present = level == 3 ? "2001|5,2002|1" : level == 5 ? "2003|10,bad" : "";
        // The price is ten times the level, which gives level 3 the "30" its button shows. The
        // colour marks use round brackets because a raw "<" isn't allowed inside an XML attribute;
        // the page turns them into real tags.
        rows += "<R id=\"" + std::to_string(level + 1) + "\" level=\"" + std::to_string(level) + "\" exp=\"" +
                (level == 12 ? "0" : "100") + "\" icon=\"vip" + std::to_string(level) + "\" present=\"" +
                present + "\" price=\"" + std::to_string(level * 10) + "\" description=\"(color=red)" +
                std::to_string(level) + "(/color)\"/>";
    }
    return "<RECORDS>" + rows + "</RECORDS>";
}

class VipPageTest : public RoleScreensRoad {
protected:
    // The base fixture is set up first, then the tables and the two replaced hooks, so that
    // everything is in place before a test calls OpenAt.
    void SetUp() override {
        RoleScreensRoad::SetUp();
        WriteTables({{"Vip", VipTable()}});
        // The texts come from this string instead of a file. CN2 is the name of level 2, which
        // fills {1} of the recharge text; {0} takes the amount still missing.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return R"(<?xml version="1.0" encoding="utf-8"?><Localization><Texts>)"
                   R"(<TextKey name="vipleveladd"><CN>再充{0}元成为{1}</CN></TextKey>)"
                   R"(<TextKey name="CN2"><CN>二级</CN></TextKey>)"
                   R"(</Texts></Localization>)";
        };
        // Stands in for the drawing of item cells and records each call, so the tests can see
        // which gift went to which cell. It captures the fixture, so TearDown must take it out.
        seams.Set(RoleSeams::Instance().UpdateItemCellView2,
                  [this](host::GameObject& cell, std::int32_t itemId, std::int32_t count, bool cellLock) {
                      filled.push_back({cell.Name(), itemId, count, cellLock});
                  });
    }
    // The loader is a static hook that outlives the test. Both hooks are emptied before the base
    // fixture takes its own state down.
    void TearDown() override {
        LocalizationText::loadSync = nullptr;
        seams.Set(RoleSeams::Instance().UpdateItemCellView2, nullptr);
        RoleScreensRoad::TearDown();
    }

    // The VIP level from the realm, then the page as the commerce window loads and announces it.
    VIPPanel* OpenAt(std::int32_t vipExp, std::vector<std::int32_t> bought) {
        realm::RoleAnswers::State state;
        state.vipExp = vipExp;
        state.boughtVipLevels = std::move(bought);
        Start<VIPMediator>(state);
        // The level has to arrive before the page is announced, because the page is filled from
        // what vip already holds. This is also the first OnUpdateVipInfo of every test that uses
        // OpenAt, so later updates count from 2.
        vip->RequestInfo();
        if (!Heard("OnUpdateVipInfo")) return nullptr;
        host::GameObject& layer = UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject();
        VIPPanel* page = UIViewLoader::LoadUIView<VIPPanel>(VIPPanel::kPath, &layer);
        if (!page) return nullptr;
        host::GameObject* object = &page->GetGameObject();
        facade->SendNotification("OPEN_VIP", object);
        // Gives the list time to create its rows and scroll to the current level before a test
        // looks at them.
        Frames(20);
        return page;
    }
    // Finds the drawn row of a level among the list's items. The order of the conditions matters:
    // the row's data is read only once the item is known to have a rectangle and to be active. A
    // level scrolled out of view has no such item and gives null, so callers use ShowLevel for far
    // rows.
    VipCellItem* Cell(VIPPanel& page, std::int32_t level) {
        for (DynamicInfinityItem* item : page.m_Dl->Items()) {
            auto* cell = dynamic_cast<VipCellItem*>(item);
            if (cell && item->DRect() && item->GetGameObject().ActiveSelf() &&
                cell->GetData<VipSVO>()->GetLv() == level)
                return cell;
        }
        return nullptr;
    }
    // Scrolls the list so that the level's row comes to the top, and lets it draw.
    VipCellItem* ShowLevel(VIPPanel& page, std::int32_t level) {
        // The list starts at level 1, so the index is one less than the level: level 3 is index 2.
        page.m_Dl->LocateRenderItemAtIndex(level - 1, 0);
        Frames(4);
        return Cell(page, level);
    }
    // A null part counts as inactive. EXPECT_FALSE(Active(x)) therefore also passes when x was
    // never bound. Only the object's own flag is read, not those of its parents.
    static bool Active(const host::Component* part) { return part && part->GetGameObject().ActiveSelf(); }

    struct Filled {
        std::string cell;
        std::int32_t itemId, count;
        bool cellLock;
        // Lets std::find look for a whole record, so the cell name, item, count and lock must all
        // match.
        bool operator==(const Filled&) const = default;
    };
    // Grows with every drawn cell and isn't cleared during a test, so tests search it for a record
    // instead of comparing the whole list.
    std::vector<Filled> filled;
};

TEST_F(VipPageTest, LevelTwelveDrawsNumTenThenNumTwoAndTheTopLevelHidesTheBarAndPay) {
    VIPPanel* page = OpenAt(1250, {});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(vip->CurrentLevel(), 12);
    EXPECT_TRUE(Active(page->m_ImgsNum[0]));
    EXPECT_TRUE(Active(page->m_ImgsNum[1]));
    EXPECT_EQ(page->m_ImgsNum[0]->sprite.name, "num10");
    EXPECT_EQ(page->m_ImgsNum[1]->sprite.name, "num2");
    EXPECT_EQ(page->m_ImgVip->sprite.name, "vip12");
    EXPECT_TRUE(page->m_GoTq->ActiveSelf());
    EXPECT_TRUE(page->m_Layout->ActiveSelf());
    // At the top level there is no next goal: both numbers are the largest 32-bit integer, the bar
    // stands at its full width of 450, and the text is written although it is hidden.
    EXPECT_EQ(page->m_TxtBar->text, "2147483647/2147483647");
    EXPECT_FLOAT_EQ(page->m_ImgBarAsset->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x,
                    450);
    EXPECT_FALSE(Active(page->m_TxtBar));
    EXPECT_FALSE(Active(page->m_BtnPay));
    EXPECT_FALSE(Active(page->m_TxtAlert));

    // The list holds levels 1 to 12 and has scrolled to the current one.
    ASSERT_EQ(page->m_Dl->GetDataProvider()->size(), 12u);
    VipCellItem* top = Cell(*page, 12);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->m_ImgNums[0]->sprite.name, "num10");
    EXPECT_EQ(top->m_ImgNums[1]->sprite.name, "num2");
}

TEST_F(VipPageTest, DigitsOfALevel) {
    // Level 10 is a single picture, "num10", and from 11 on a second image adds the units: 12 is
    // "num10" followed by "num2".
    struct Case {
        std::int32_t level;
        const char* first;
        const char* second;  // nullptr: the second image is hidden
    };
    const Case cases[] = {
        {1, "num1", nullptr}, {9, "num9", nullptr}, {10, "num10", nullptr}, {12, "num10", "num2"}};
    host::GameObject& root = host::GameObject::Create("Digits");
    host::Image& first = host::GameObject::Create("First", &root).AddComponent<host::Image>();
    host::Image& second = host::GameObject::Create("Second", &root).AddComponent<host::Image>();
    // The same two images serve all the cases, so the last one also proves that the second image,
    // hidden for levels 1, 9 and 10, is switched on again.
    for (const Case& c : cases) {
        VipPo row;
        row.level = c.level;
        VipSVO(row).SetImgsNum(first, second);
        EXPECT_TRUE(first.GetGameObject().ActiveSelf()) << c.level;
        EXPECT_EQ(first.sprite.name, c.first) << c.level;
        EXPECT_EQ(second.GetGameObject().ActiveSelf(), c.second != nullptr) << c.level;
        if (c.second) {
            EXPECT_EQ(second.sprite.name, c.second) << c.level;
        }
    }
}

TEST_F(VipPageTest, ALevelOnTheWayShowsItsBarAndWhatTheNextLevelNeeds) {
    // Of the 150 experience, level 0 uses up 100. The remaining 50 of the 100 that level 1 needs
    // fill half the bar: 450 * 50 / 100 = 225.
    VIPPanel* page = OpenAt(150, {});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(vip->CurrentLevel(), 1);
    EXPECT_EQ(page->m_TxtBar->text, "50/100");
    EXPECT_FLOAT_EQ(page->m_ImgBarAsset->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x,
                    225);
    EXPECT_TRUE(Active(page->m_BtnPay));
    EXPECT_TRUE(Active(page->m_TxtAlert));
    // The missing 50 experience are shown as 0.5, so 100 experience stand for one unit of money.
    EXPECT_EQ(page->m_TxtAlert->text, "再充0.5元成为二级");
    EXPECT_EQ(page->m_ImgsNum[0]->sprite.name, "num1");
    EXPECT_FALSE(Active(page->m_ImgsNum[1]));

    // The pay button waits for the commerce window, which the shops provide; without them a tap
    // asks nothing, with them it asks for the recharge tab.
    auto& openCommerceWindow = RoleScreenSeams::Instance().openCommerceWindow;
    EXPECT_EQ(openCommerceWindow.Of(), Provider::Shops);
    // This local override hides the one SetUp uses under the same name, for the rest of this test.
    SeamOverride seams;
    seams.Set(openCommerceWindow, {});
    // The click must reach the button even though the seam is empty; this separates a tap that
    // asks nothing from a tap that missed.
    ASSERT_TRUE(host::UiDriver::Click(page->m_BtnPay->GetGameObject().Path()).reached);
    std::vector<std::int32_t> asked;
    seams.Set(openCommerceWindow, [&](std::int32_t tab) { asked.push_back(tab); });
    ASSERT_TRUE(host::UiDriver::Click(page->m_BtnPay->GetGameObject().Path()).reached);
    // A single entry also shows that one tap asks once.
    EXPECT_EQ(asked, (std::vector<std::int32_t>{4}));
}

TEST_F(VipPageTest, ABoughtLevelHasNoBuyButtonAndBuyingOneHidesItsButton) {
    VIPPanel* page = OpenAt(1250, {});
    ASSERT_NE(page, nullptr);
    vip->RequestBuy(3);
    // Waits for the second update, the answer to the purchase; the first came while the page was
    // opened.
    ASSERT_TRUE(Heard("OnUpdateVipInfo", 2));
    Frames(3);
    // The page opens scrolled to level 12, so level 3 has no row until the list is moved.
    VipCellItem* bought = ShowLevel(*page, 3);
    ASSERT_NE(bought, nullptr);
    EXPECT_FALSE(Active(bought->m_BtnGet));
    // The price is written even on a bought level, where the button itself is hidden.
    EXPECT_EQ(bought->m_TxtBtnGet->text, "30");
    EXPECT_EQ(bought->m_TxtDesc->text, "<color=red>3</color>");
    EXPECT_EQ(bought->m_VipBg->sprite.name, "vip3");
    // Its two gifts fill the first two item cells; the others stay hidden.
    EXPECT_TRUE(bought->m_Items[0]->ActiveSelf());
    EXPECT_TRUE(bought->m_Items[1]->ActiveSelf());
    EXPECT_FALSE(bought->m_Items[2]->ActiveSelf());
    EXPECT_NE(std::find(filled.begin(), filled.end(), Filled{"Item0", 2001, 5, false}), filled.end());
    EXPECT_NE(std::find(filled.begin(), filled.end(), Filled{"Item1", 2002, 1, false}), filled.end());

    // Level 5: a buy button; its malformed gift entry is passed over.
    VipCellItem* open = Cell(*page, 5);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(Active(open->m_BtnGet));
    EXPECT_TRUE(open->m_Items[0]->ActiveSelf());
    EXPECT_FALSE(open->m_Items[1]->ActiveSelf());
    ASSERT_TRUE(Tap(open->m_BtnGet->GetGameObject()));
    // Checks the exact message the tap sent to the realm, before waiting for the answer that
    // changes the page.
    ASSERT_TRUE(RealmReads({0x00, 0x00, 0x00, 0x06, 0x63, 0x44, 0x05, 0x00, 0x00, 0x00}, 0));
    ASSERT_TRUE(Heard("OnUpdateVipInfo", 3));
    Frames(3);
    // The bought levels are held as text, in the order they were bought.
    EXPECT_EQ(vip->StateB(), (std::vector<std::string>{"3", "5"}));
    // The row is looked up again, because a redraw may give the level to another item of the list.
    open = Cell(*page, 5);
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(Active(open->m_BtnGet));
    // The neighbouring level keeps its button, so the purchase changed only its own row.
    EXPECT_TRUE(Active(Cell(*page, 4)->m_BtnGet));
}

TEST_F(VipPageTest, ASecondAnnouncementOfTheHeldPageChangesNothing) {
    VIPPanel* page = OpenAt(150, {});
    ASSERT_NE(page, nullptr);
    const auto list = page->m_Dl->GetDataProvider();
    host::GameObject* object = &page->GetGameObject();
    facade->SendNotification("OPEN_VIP", object);
    Frames(2);
    // The same list object shows that the page wasn't filled anew. One listener shows that the
    // button wasn't wired twice, which would make one tap ask for the window twice.
    EXPECT_EQ(page->m_Dl->GetDataProvider(), list);
    EXPECT_EQ(page->m_BtnPay->onClick.ListenerCount(), 1u);

    // Once the held page is gone, the next page the commerce window loads is taken and filled.
    host::Engine::Destroy(page->GetGameObject());
    Frames(2);
    host::GameObject& layer = UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject();
    VIPPanel* next = UIViewLoader::LoadUIView<VIPPanel>(VIPPanel::kPath, &layer);
    ASSERT_NE(next, nullptr);
    host::GameObject* nextObject = &next->GetGameObject();
    facade->SendNotification("OPEN_VIP", nextObject);
    Frames(4);
    auto* mediator = dynamic_cast<VIPMediator*>(facade->RetrieveMediator(VIPMediator::NAME));
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->Page(), next);
    // No new request is sent to the realm: the second page is filled from the level already held,
    // again 150 experience.
    EXPECT_EQ(next->m_TxtBar->text, "50/100");
}

TEST_F(VipPageTest, AnAnnouncementWithoutAPageIsLoggedAndHoldsNothing) {
    realm::RoleAnswers::State state;
    state.vipExp = 150;
    Start<VIPMediator>(state);
    auto* mediator = dynamic_cast<VIPMediator*>(facade->RetrieveMediator(VIPMediator::NAME));
    ASSERT_NE(mediator, nullptr);
    host::GameObject* bare = &host::GameObject::Create("NotAPage");
    // Two kinds of wrong body, an object without a VIPPanel and a plain number. Both must end in
    // the same log line, hence the count of 2.
    facade->SendNotification("OPEN_VIP", bare);
    facade->SendNotification("OPEN_VIP", 5);
    EXPECT_EQ(mediator->Page(), nullptr);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "OPEN_VIP: the body is not a VIP page"), 2);
    // An update with no page held draws nothing and fails nothing.
    vip->RequestInfo();
    EXPECT_TRUE(Heard("OnUpdateVipInfo"));
    EXPECT_EQ(mediator->Page(), nullptr);
}

TEST_F(VipPageTest, ACellBuildsTheSamePartsInTheSameOrderWithAndWithoutALayout) {
    host::GameObject& bare = host::GameObject::Create("VipCellItem");
    VipCellItem& cell = bare.AddComponent<VipCellItem>();
    cell.Bind();
    // The second Bind must add nothing; the outline below lists each part once.
    cell.Bind();
    EXPECT_EQ(test::Outline(bare),
              "VipCellItem(m_VipBg:Image m_ImgNums:r(Num0:Image Num1:Image) m_TxtDesc:Text "
              "m_BtnGet:Button,Image(m_TxtBtnGet:Text) m_LayoutGroup:r(Item0:r Item1:r Item2:r "
              "Item3:r))");
    EXPECT_FALSE(cell.m_TxtBtnGet->raycastTarget);
    // The item cells must be children of the layout group, not of the row itself.
    EXPECT_EQ(cell.m_Items[3]->Parent(), &cell.m_LayoutGroup->GetGameObject());

    // A layout with some of the parts keeps them, in its order, and gets the others after them.
    host::GameObject& laid = host::GameObject::Create("VipCellItem");
    // The laid-out parts are put in an unusual order on purpose: the grid before the button, and
    // Item1 as the grid's only cell.
    host::GameObject& grid = host::GameObject::Create("m_LayoutGroup", &laid);
    host::GameObject& second = host::GameObject::Create("Item1", &grid);
    host::Button& buy = host::GameObject::Create("m_BtnGet", &laid).AddComponent<host::Button>();
    VipCellItem& shaped = laid.AddComponent<VipCellItem>();
    shaped.Bind();
    // Bind finds parts by name. Item1 stays the grid's first child while Item0, Item2 and Item3
    // follow it, and the existing button keeps its own components, so it gets no Image.
    EXPECT_EQ(test::Outline(laid),
              "VipCellItem(m_LayoutGroup(Item1 Item0:r Item2:r Item3:r) "
              "m_BtnGet:Button(m_TxtBtnGet:Text) m_VipBg:Image m_ImgNums:r(Num0:Image Num1:Image) "
              "m_TxtDesc:Text)");
    EXPECT_EQ(shaped.m_BtnGet, &buy);
    // The array index follows the name, not the place among the children: Item1 is m_Items[1]
    // although it comes first.
    EXPECT_EQ(shaped.m_Items[1], &second);
    host::Engine::Destroy(bare);
    host::Engine::Destroy(laid);
}

TEST(VipGiftText, AnEntryIsAnItemAndACount) {
    using Gift = VipCellItem::Gift;
    // Exactly two integers with one bar between them are accepted. The range isn't checked, so
    // "-1|0" passes, but 99999999999 doesn't fit 32 bits and gives no gift.
    EXPECT_EQ(VipCellItem::ParseGift("2001|5"), (Gift{2001, 5}));
    EXPECT_EQ(VipCellItem::ParseGift("-1|0"), (Gift{-1, 0}));
    for (const char* bad : {"", "2001", "2001|", "|5", "a|5", "2001|5|6", "99999999999|1"})
        EXPECT_EQ(VipCellItem::ParseGift(bad), std::nullopt) << bad;
}

}  // namespace

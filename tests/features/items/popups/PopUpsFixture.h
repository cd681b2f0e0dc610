/*
 * Builds the bag window's screens over small tables and gives the tests short ways to drive and
 * observe them. SetUp() only writes the tables; a test then calls Facade(), which registers the
 * proxies and mediators, and the helpers that reach for those work only after that. Tests send
 * notifications or tap controls, wait with Shows() or Closed() because pop-ups come and go over
 * several frames, and read what was sent from the facade's heard list through BodiesOf() and
 * Count().
 */
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/ItemVO.h"
#include "features/items/bag/BagPackMediator.h"
#include "features/items/bag/BagPopUpMediator.h"
#include "features/items/bag/BagPopUpView.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/bag/SellOrDecomposeMediator.h"
#include "features/items/bag/SellOrDecomposeView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/StoveProxy.h"
#include "host/mvc/Facade.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "settings/novice/NoviceProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"

namespace popups_test {

using N = NotificationConstant;

// The item table's columns, named once in its first row.
constexpr const char* kItemColumns =
    R"(<R id="9999" name="" type="0" subType="0" packTab="0" quality="0" icon="" recoverPrice="0"/>)";

// The bag window with its bag page, the pop-ups and the sell-or-decompose panel on the screens'
// engine, over tables of the test's own: four cell prices, three stove rows, copper, and
// equipment of every quality with their recover prices.
class PopUpsTest : public role_screens_test::RoleScreensTest {
protected:
    // The facade is left to the test, so that it can first rewrite a table, as the bad price list
    // does, or choose the role's level.
    void SetUp() override {
        RoleScreensTest::SetUp();
        // Some rows exist for their edge cases: the third stove row costs 0, which makes the shown
        // price fall back to the first row, and item 23 is a white piece with a recover price of
        // 0.
        WriteTables(
            {{"NewItem",
              std::string(kItemColumns) +
                  R"(<R id="100002" name="铜钱" type="3" subType="2" packTab="0" quality="2" icon="item_100002" recoverPrice="0"/>)"
                  R"(<R id="1" name="药" type="1" subType="47" packTab="2" quality="2" icon="" recoverPrice="0"/>)"
                  R"(<R id="21" name="白剑" type="2" subType="1" packTab="1" quality="1" icon="" recoverPrice="10"/>)"
                  R"(<R id="22" name="白衣" type="2" subType="2" packTab="1" quality="1" icon="" recoverPrice="20"/>)"
                  R"(<R id="23" name="白裤" type="2" subType="3" packTab="1" quality="1" icon="" recoverPrice="0"/>)"
                  R"(<R id="31" name="绿剑" type="2" subType="1" packTab="1" quality="2" icon="" recoverPrice="50"/>)"
                  R"(<R id="41" name="蓝剑" type="2" subType="1" packTab="1" quality="3" icon="" recoverPrice="70"/>)"},
             {"SystemParam", R"(<R id="1" name="" param="100|200|300|400"/>)"},
             {"Stove", R"(<R id="1" lv="1" maxLv="29" roundAward="1|1" resetCost="500"/>)"
                       R"(<R id="2" lv="30" maxLv="49" roundAward="1|1" resetCost="800"/>)"
                       R"(<R id="3" lv="50" maxLv="99" roundAward="1|1" resetCost="0"/>)"},
             {"Newbie", R"(<R id="1" newbie_group="3" newbie_step="1" triggering="28"/>)"}});
    }
    // The default level, 40, lies in the second stove row (30-49), whose reset costs 800.
    void Facade(std::int32_t level = 40) {
        // The last argument names the notifications that the tests look for in heard.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<StoveProxy>());
                f.RegisterProxy(std::make_unique<NoviceProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<BagPackMediator>());
                f.RegisterMediator(std::make_unique<ParcelMediator>());
                f.RegisterMediator(std::make_unique<BagPopUpMediator>());
                f.RegisterMediator(std::make_unique<SellOrDecomposeMediator>());
            },
            {N::SEND_ITEM_CELL_UNLOCK, N::SEND_WAREHOUSE_CELL_UNLOCK, N::SEND_RESET_OPEN_MATERIAL,
             N::DELETE_ITEM, N::SEND_BREAK_ITEM, N::OPEN_PE_SILVER, N::START_DO_NOVICE});
        // Set after MakeFacade(), since the proxy that holds the level is registered by it.
        RoleInfoProxy::Current()->roleBaseInfo().level = level;
    }
    static ItemProxy& Items() { return *ItemProxy::Current(); }
    static BagPopUpMediator& PopUp() {
        return *host::Facade::Current()->RetrieveMediator<BagPopUpMediator>(BagPopUpMediator::NAME);
    }
    static SellOrDecomposeMediator& SellPanel() {
        return *host::Facade::Current()->RetrieveMediator<SellOrDecomposeMediator>(
            SellOrDecomposeMediator::NAME);
    }
    // 100002 is the copper's id, the same as its row in the item table above.
    static void Copper(std::int32_t held) { ResourcePointProxy::Current()->SetNumById(100002, held, held); }
    // Calls the click listener directly, without a position on the screen, so a tap does not prove
    // that the control is visible. Tests wait for Shows() first.
    static void Tap(host::GameObject& control) {
        host::PointerEventData tap;
        PointerClickListener::Get(control).OnPointerClick(tap);
    }
    template <class Control>
    static void Tap(Control* control) {
        // A fatal assertion leaves only this function: the test is marked as failed, but its next
        // lines still run.
        ASSERT_NE(control, nullptr);
        Tap(control->GetGameObject());
    }
    // The panel of the pop-up shown once it has loaded, or nullptr.
    bool Shows(BagPopUpView::Panel panel) {
        // The view is fetched anew in each frame, as it is null until the pop-up has loaded. Being
        // active is not enough: the panel asked for must also be the one shown.
        return FramesUntil([&] {
            BagPopUpView* view = PopUp().View();
            return view && view->GetGameObject().ActiveInHierarchy() && view->Shown() == &view->Of(panel);
        });
    }
    bool Closed() {
        // Waits for both the mediator to let go of its view and the UIManager to lose the asset,
        // so that the next opening in a test does not meet a leftover of the last.
        return FramesUntil([] { return !PopUp().View() && !UIManager::GetUI(BagPopUpView::kAssetName); });
    }
    // Returns copies in the order they were heard. A pointer taken from a body with any_cast lives
    // only as long as the returned vector, so callers keep it in a variable.
    std::vector<std::any> BodiesOf(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) bodies.push_back(h.body);
        return bodies;
    }
    std::size_t Count(const std::string& name) const { return BodiesOf(name).size(); }
    // Makes a loose record that is not put into the ItemProxy. itemId should be a row of the item
    // table and packTab should match it: item 1 is in tab 2, while the default 1 suits the
    // equipment.
    static ItemVOPtr Item(std::int32_t index, std::int32_t itemId, std::int32_t num = 1,
                          std::int32_t packTab = 1) {
        auto item = std::make_shared<ItemVO>();
        item->index = index;
        item->itemId = itemId;
        item->num = num;
        item->packTab = packTab;
        return item;
    }
};

}  // namespace popups_test

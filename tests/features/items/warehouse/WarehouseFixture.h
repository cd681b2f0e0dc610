#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/records/ItemVO.h"
#include "features/items/bag/BagPackMediator.h"
#include "features/items/bag/WarehouseGridCell.h"
#include "features/items/bag/WarehouseMediator.h"
#include "features/items/bag/WarehouseView.h"
#include "features/items/model/ItemCommand.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LoopScrollRect.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"

namespace warehouse_test {

using N = NotificationConstant;

// The item table's columns, named once in its first row.
constexpr const char* kItemColumns =
    R"(<R id="9999" name="" type="0" subType="0" packTab="0" career="0" lv="0" quality="0" icon="")"
    R"( descrip="" itemIndex="0" recoverPrice="0"/>)";

inline ItemVOPtr Item(std::int32_t index, std::int32_t itemId, std::int32_t num = 1,
                      std::int32_t packTab = 2) {
    auto item = std::make_shared<ItemVO>();
    item->index = index;
    item->itemId = itemId;
    item->num = num;
    item->packTab = packTab;
    return item;
}

// The bag window with its warehouse page on the screens' engine: the frame, the page and the item
// requests of the page, the tables the test's own. The tabs are opened through the frame as the
// player's tab taps do.
class WarehouseTest : public role_screens_test::RoleScreensTest {
protected:
    static constexpr const char* kPage = "UIRoot/CanvasLayers/Game/BagPackView/Bg/WarehouseView";

    void SetUp() override {
        RoleScreensTest::SetUp();
        Tables("10|20|30");
    }
    // The cell prices of system parameter 1; the item table's rows are fixed.
    void Tables(const std::string& prices) {
        WriteTables(
            {{"NewItem", std::string(kItemColumns) +
                             R"(<R id="200011" name="金创药" type="1" subType="11" packTab="2" quality="1"/>)"
                             R"(<R id="200099" name="杂物" type="1" subType="99" packTab="3" quality="1"/>)"
                             R"(<R id="300201" name="布衣" type="2" subType="2" packTab="1" quality="2"/>)"},
             {"SystemParam", R"(<R id="1" name="" param=")" + prices + R"("/>)"}});
    }
    // The facade; `ears` hears these names besides the page's requests and the guide.
    void Facade(std::vector<std::string> ears = {}) {
        for (const char* name :
             {N::SEND_IN_WAREHOUSE, N::SEND_REMOVE_WAREHOUSE, N::SEND_SORTPARCE, N::SEND_SORTWAREHOUSE,
              N::SHOW_IN_WAREHOUSE, N::SHOW_REMOVE_WAREHOUSE, N::WAREHOURSE_ITEM_CELL_UNLOCK,
              N::ITEM_CELL_UNLOCK, N::START_DO_NOVICE, N::WAREHOUSE_OPEN})
            ears.emplace_back(name);
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<BagPackMediator>());
                f.RegisterMediator(std::make_unique<WarehouseMediator>());
                for (const char* name : {N::SEND_IN_WAREHOUSE, N::SEND_REMOVE_WAREHOUSE, N::SEND_SORTPARCE,
                                         N::SEND_SORTWAREHOUSE, N::SEND_WAREHOUSE_CELL_UNLOCK})
                    f.RegisterCommand<ItemCommand>(name);
            },
            std::move(ears));
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
    }
    static ItemProxy& Items() { return *ItemProxy::Current(); }
    static WarehouseMediator& Page() {
        return *host::Facade::Current()->RetrieveMediator<WarehouseMediator>(WarehouseMediator::NAME);
    }
    static BagPackMediator& Window() {
        return *host::Facade::Current()->RetrieveMediator<BagPackMediator>(BagPackMediator::NAME);
    }
    // Opens the bag window and switches to its warehouse tab, as the player does.
    bool OpenWarehouse() {
        Say(N::BAGPACK_OPEN);
        if (!FramesUntil([] { return Window().View() && Window().lastIndex == 0; })) return false;
        Window().BagPackTabOnClick(1);
        return FramesUntil([] { return Page().View() && Page().View()->IsShown(); });
    }
    std::vector<std::any> BodiesOf(const std::string& name) const {
        std::vector<std::any> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) bodies.push_back(h.body);
        return bodies;
    }
    std::size_t Count(const std::string& name) const { return BodiesOf(name).size(); }
    // The cell bodies of the requests heard under the name.
    std::vector<std::int32_t> Cells(const std::string& name) const {
        std::vector<std::int32_t> cells;
        for (const std::any& body : BodiesOf(name)) cells.push_back(std::any_cast<std::int32_t>(body));
        return cells;
    }
    static host::LoopScrollRect& BagGrid() { return *Page().View()->ParcelGrid(); }
    static host::LoopScrollRect& StoreGrid() { return *Page().View()->WarehouseGrid(); }
    // The cells of a grid that show a record, with its place number.
    static std::vector<std::int32_t> Shown(host::LoopScrollRect& grid) {
        std::vector<std::int32_t> places;
        for (host::GameObject* cell : grid.Cells())
            if (const auto* shown = cell->GetComponent<WarehouseGridCell>(); shown && shown->Record())
                places.push_back(shown->Record()->index);
        return places;
    }
    static std::int32_t LockedCells(host::LoopScrollRect& grid) {
        std::int32_t locked = 0;
        for (host::GameObject* cell : grid.Cells())
            locked += cell->GetComponent<ItemCellView>()->itemCellState == ItemCellView::LOCKED_ITEM_CELL;
        return locked;
    }
    static std::string BagCellPath(std::int32_t itemId) {
        return std::string(kPage) + "/ParcelModular/BagItemScroll View/Content/" + std::to_string(itemId);
    }
    // The first cell of the warehouse grid, which shows the warehouse's first record.
    static std::string FirstStoreCellPath() {
        return std::string(kPage) + "/WarehouseModular/WarehouseItemScroll View/Content/warehouseLoopItem";
    }
    static std::string TipButtonPath() {
        return "UIRoot/CanvasLayers/Overlay/PropTip/Scroll View-Right/ExtBtn/BtnCenter/Btn";
    }
};

}  // namespace warehouse_test

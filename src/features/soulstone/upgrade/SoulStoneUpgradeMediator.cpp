/*
 * Drives the soul-stone upgrade tab: it draws the cells, the cost and the level digits, and sends
 * the upgrade request. OnOpen takes the tab from the notification, binds it and draws both sides.
 * ReadCost fills the cust fields, which the material count, the item tip and the checks in
 * OnUpgrade then read, so it has to run before them. A bag change refreshes only the material,
 * while a finished upgrade redraws the right side and the one cell that went up.
 */
#include "features/soulstone/upgrade/SoulStoneUpgradeMediator.h"

#include <any>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "features/soulstone/cells/SoulStoneCell.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
constexpr const char* kHelpKey = "每升一级可使随机绝学格的属性提高";
constexpr const char* kHelpRate = "30%";

// Null parts are skipped, so a layout lacking one does not stop the rest from being drawn.
template <class W>
void ShowUpgradePart(W* widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}
void ShowUpgradePart(host::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Write(host::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// Strips spaces and tabs at both ends. For a space, "12" and a tab, first is 1 and the last kept
// position is 2, so two characters are taken. Text made only of blanks returns early, which keeps
// the second search from failing.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A part that is absent or not a number counts as 0.
std::int32_t IntAt(const std::vector<std::string>& parts, std::size_t i) {
    return i < parts.size() ? StringUtil::TryParseInt(Trim(parts[i])).value_or(0) : 0;
}

}  // namespace

SoulStoneUpgradeMediator::SoulStoneUpgradeMediator()
    : TableMediator(NAME), self_(std::make_shared<SoulStoneUpgradeMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        resourceProxy = facade->RetrieveProxy<ResourcePointProxy>();
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
        itemProxy = facade->RetrieveProxy<ItemProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<SoulStoneUpgradeView>(SoulStoneUpgradeView::kAssetName,
                                                     {SoulStoneUpgradeView::kAssetName});
}

// Click handlers hold self_ weakly and also test the pointer inside it, so a tap after this point
// does nothing.
SoulStoneUpgradeMediator::~SoulStoneUpgradeMediator() { *self_ = nullptr; }

host::InterestTable<SoulStoneUpgradeMediator> SoulStoneUpgradeMediator::Interests() {
    using M = SoulStoneUpgradeMediator;
    return {
        {N::OPEN_SOULSTONE_UPGRADE, &M::OnOpen},
        {N::UPDATE_PARCEL_ITEM, &M::OnBag},
        {N::SOULSTONE_UPGRADE_SUC, &M::OnUpgraded},
    };
}

// Reads the cell number that follows the prefix in an object's name: the prefix followed by 3
// gives 3. A different prefix, a name that is too short or a tail that is not a number gives 0.
std::int32_t SoulStoneUpgradeMediator::CellIdOfName(const std::string& name) {
    const std::string prefix = SoulStoneUpgradeView::kCellPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    return StringUtil::TryParseInt(Trim(name.substr(prefix.size()))).value_or(0);
}

void SoulStoneUpgradeMediator::OnOpen(const host::Notification& n) {
    if (!view()) {
        // any_cast matches the exact type, so the sender must pass a BaseUIView* and not a pointer
        // to the derived view; the dynamic_cast then checks which view it is. The body is looked
        // at only while no view is held.
        auto* const* body = std::any_cast<BaseUIView*>(&n.Body());
        auto* tab = body ? dynamic_cast<SoulStoneUpgradeView*>(*body) : nullptr;
        if (!tab) {
            host::Log::Error("soul-stone upgrade: the tab opened without its screen");
            return;
        }
        soulStoneUpgradeView = tab;
    }
    // Has to come before bindEvent, which uses the tab's widgets.
    view()->BindParts();
    bindEvent();
    DrawCells();
    DrawRight();
}

void SoulStoneUpgradeMediator::bindEvent() {
    SoulStoneUpgradeView* tab = view();
    std::weak_ptr<SoulStoneUpgradeMediator*> weak = self_;
    // The action is a plain function pointer, so the lambdas passed in cannot capture and receive
    // the mediator as an argument instead. It is called only if the weak pointer still locks and
    // the slot is not null.
    const auto bind = [weak](host::Button* button, void (*action)(SoulStoneUpgradeMediator&)) {
        PointerClickListener::Bind(host::Handle<host::Button>(button), nullptr, [weak, action] {
            if (const auto m = weak.lock(); m && *m) action(**m);
        });
    };
    using M = SoulStoneUpgradeMediator;
    bind(tab->Btn_Upgrade, [](M& m) { m.OnUpgrade(); });
    // The material id is read at the tap, so the button follows the latest cost without being
    // bound again.
    bind(tab->AddMaterialBtn, [](M& m) {
        m.SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{m.custMaterail, 1});
    });
    bind(tab->Btn_Sprite, [](M& m) { m.SendNotification(N::ELFVIEW_OPEN); });
    bind(tab->InfoBtn, [](M& m) { ShowUpgradePart(m.view()->InfoView, true); });
    bind(tab->CloseInfoBtn, [](M& m) { ShowUpgradePart(m.view()->InfoView, false); });
    tab->itemCell->SetOnClickAction([weak](const ItemCellView::ClickTarget&) {
        const auto m = weak.lock();
        if (!m || !*m || !(*m)->view()) return;
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>((*m)->custMaterail);
        if (!row) return;
        host::GameObject* anchor = (*m)->view()->TipsRect;
        PropTip::Show(*row, anchor ? anchor->GetComponent<host::RectTransform>() : nullptr);
    });
}

// The cell id comes from the object's name and not from its place in the list, so renaming an
// object changes which stone it shows.
void SoulStoneUpgradeMediator::DrawCells() {
    for (SoulStoneCell* cell : view()->SoulStoneCellBtnList) {
        const std::int32_t cellId = CellIdOfName(cell->GetGameObject().Name());
        const ItemVOPtr worn = itemProxy ? itemProxy->getEquip_SoulStoneByType(cellId) : nullptr;
        cell->UpdateCell(worn, cellId, static_cast<std::int32_t>(SoulStoneUpgradeView::kCells));
    }
}

// Loads the price of the next upgrade into the cust fields. They are cleared first, so a missing
// proxy or row leaves zeros and not the previous cost.
void SoulStoneUpgradeMediator::ReadCost() {
    custMaterail = custCount = custPriceType = custPriceNum = 0;
    custPriceText.clear();
    if (!soulStoneProxy) return;
    const std::int32_t total = soulStoneProxy->SoulStoneCellLevel();
    const std::int32_t cap = soulStoneProxy->MaxLeveUp();
    // The cost sits in the row of the level to be reached: total 5 with cap 60 reads row 6. At the
    // cap there is no next level, and the cap's own row is read.
    const std::int32_t rowId = total < cap ? total + 1 : cap;
    const NewLvConfigPo* row = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(rowId);
    if (!row) {
        host::Log::Error("soul-stone upgrade: no level row " + std::to_string(rowId) + " for the cost");
        return;
    }
    // The text holds two pairs, material then price. For example, "1001|20,3|500" gives material
    // 1001, count 20, price type 3 and amount 500.
    const std::vector<std::string> pairs = StringUtil::Split(row->soulStoneSeatLvupCost, ',');
    const std::vector<std::string> material =
        pairs.empty() ? std::vector<std::string>{} : StringUtil::Split(pairs[0], '|');
    const std::vector<std::string> price =
        pairs.size() < 2 ? std::vector<std::string>{} : StringUtil::Split(pairs[1], '|');
    custMaterail = IntAt(material, 0);
    custCount = IntAt(material, 1);
    custPriceType = IntAt(price, 0);
    custPriceNum = IntAt(price, 1);
    // Kept as written in the row for display, while custPriceNum is the number compared with the
    // balance.
    custPriceText = price.size() > 1 ? price[1] : "";
}

// Shows the held amount against the needed one, with the add button only while there is too
// little. It relies on the last ReadCost.
void SoulStoneUpgradeMediator::DrawMaterial() {
    SoulStoneUpgradeView* tab = view();
    const std::int32_t held = itemProxy ? itemProxy->GetParcelItemNumByID(custMaterail) : 0;
    ShowUpgradePart(tab->AddMaterialBtn, held < custCount);
    Write(tab->Num, "<color=#17334b>" + std::to_string(held) + "</color>/" + std::to_string(custCount));
}

void SoulStoneUpgradeMediator::DrawRight() {
    SoulStoneUpgradeView* tab = view();
    Write(tab->InfoText2, LocalizationText::GetText(kHelpKey) + "<color=#017c15>" + kHelpRate + "</color>");
    ReadCost();
    // An id without an item row, such as after a failed ReadCost, leaves the cell as it was.
    if (tab->itemCell && StaticDataManager::Instance().GetStaticData<NewItemPo>(custMaterail))
        tab->itemCell->UpdateItemCellView(custMaterail);
    DrawMaterial();
    Write(tab->Num2, std::to_string(soulStoneProxy ? soulStoneProxy->SoulStoneCellUpgradeCount() : 0));
    Write(tab->Price, custPriceText);
    DrawDigits();
}

// Draws the current total in Level1 and Level2 and the next one in Level3 and Level4, tens before
// ones. At the cap both numbers are the same.
void SoulStoneUpgradeMediator::DrawDigits() {
    SoulStoneUpgradeView* tab = view();
    const std::int32_t total = soulStoneProxy ? soulStoneProxy->SoulStoneCellLevel() : 0;
    const std::int32_t cap = soulStoneProxy ? soulStoneProxy->MaxLeveUp() : 0;
    const std::int32_t next = total < cap ? total + 1 : total;
    const auto digit = [](host::Image* image, std::int32_t value) {
        if (image) image->sprite = screen_parts::Sprite(kDigitAtlas, kDigitPrefix + std::to_string(value));
    };
    digit(tab->Level2, total % 10);
    ShowUpgradePart(tab->Level1, total >= 10);
    if (total >= 10) digit(tab->Level1, total / 10);
    digit(tab->Level4, next % 10);
    // The next level reaches two digits one step earlier than the current one. With total 9 and a
    // higher cap, next is 10: Level3 shows 1 and Level4 shows 0, while Level1 stays hidden.
    ShowUpgradePart(tab->Level3, total >= 9);
    if (total >= 9) digit(tab->Level3, next / 10);
}

// Checks material, then currency, then the cap, and the first that fails gives its tip. Holding
// exactly the cost is enough. Nothing is deducted here; the display changes when the bag or
// upgrade notifications arrive.
void SoulStoneUpgradeMediator::OnUpgrade() {
    const std::int32_t held = itemProxy ? itemProxy->GetParcelItemNumByID(custMaterail) : 0;
    if (held < custCount) {
        PopTips::ShowPopTips("材料不足");
        return;
    }
    const std::int32_t balance = resourceProxy ? resourceProxy->getPoint(custPriceType) : 0;
    if (balance < custPriceNum) {
        PopTips::ShowPopTips("货币不足");
        return;
    }
    if (!soulStoneProxy || soulStoneProxy->SoulStoneCellLevel() >= soulStoneProxy->MaxLeveUp()) {
        PopTips::ShowPopTips("绝学格已经升满");
        return;
    }
    soulStoneProxy->SendUpgradeRequest();
}

// The cost depends on the level and not on the bag, so only the held amount is drawn again.
void SoulStoneUpgradeMediator::OnBag() {
    if (view()) DrawMaterial();
}

void SoulStoneUpgradeMediator::OnUpgraded(std::int32_t cellId) {
    if (!view()) return;
    // Done before the id is checked, so the totals and the next cost are refreshed even when the
    // answer names an unknown cell.
    DrawRight();
    if (cellId < 1 || cellId > static_cast<std::int32_t>(SoulStoneUpgradeView::kCells)) {
        host::Log::Error("soul-stone upgrade: the answer names cell " + std::to_string(cellId));
        return;
    }
    // Cell ids start at 1 and the list at 0, so cell 1 is element 0; the range check above keeps
    // the index within the list.
    SoulStoneCell* cell = view()->SoulStoneCellBtnList[static_cast<std::size_t>(cellId - 1)];
    cell->RefreshBgFrame(soulStoneProxy, cellId, static_cast<std::int32_t>(SoulStoneUpgradeView::kCells));
    cell->PlayEffect();
    // The cust fields already describe the following upgrade, because DrawRight has read the cost
    // again.
    host::UserLines::Say("soulstone: cell " + std::to_string(cellId) + " went up, upgrades " +
                         (view()->Num2 ? view()->Num2->text : "") + ", the next costs " +
                         std::to_string(custCount) + " of item " + std::to_string(custMaterail) + " and " +
                         custPriceText);
}

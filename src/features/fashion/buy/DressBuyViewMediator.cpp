/*
 * Runs the confirm step for unlocking or renewing a fashion piece. OnOpen checks the notification,
 * opens the popup and stores the record, origin and period; these pick one cost string, which
 * drives both the drawing and the checks on confirming. FillView also leaves behind the item id,
 * the copper verdict and the shortfall that the buttons read later, so it has to run before them
 * and again when items change. OnSure tests the cost's conditions, then the copper, and only then
 * sends the request and closes.
 */
#include "features/fashion/buy/DressBuyViewMediator.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec4.hpp>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DressPo.h"
#include "core/records/NewItemPo.h"
#include "features/fashion/buy/DressBuyView.h"
#include "features/fashion/model/DressViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "settings/novice/NoviceConstants.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kRed{1, 0, 0, 1};

// Reads one field of a condition as a number; a missing or unreadable field gives 0. For "4|30",
// index 1 gives 30 and index 2 gives 0.
std::int32_t Field(const std::vector<std::string>& fields, std::size_t index) {
    if (index >= fields.size()) return 0;
    return StringUtil::TryParseInt(fields[index]).value_or(0);
}

std::int32_t Copper() {
    const ResourcePointProxy* points = host::Registered<ResourcePointProxy>();
    return points ? points->getPoint(ResourcePointType::COPPER) : 0;
}

// Wording for the log lines only; 3 and any other value read as "ever".
const char* PeriodWord(std::int32_t period) {
    switch (period) {
        case 1:
            return "a week";
        case 2:
            return "a month";
        default:
            return "ever";
    }
}

std::int32_t BagCount(std::int32_t item) {
    const ItemProxy* items = host::Registered<ItemProxy>();
    return items ? items->GetParcelItemNumByID(item) : 0;
}

}  // namespace

DressBuyViewMediator::DressBuyViewMediator()
    : TableMediator(NAME), self_(std::make_shared<DressBuyViewMediator*>(this)) {
    UIViewLoader::RegisterView<DressBuyView>(DressBuyView::kAssetName, {DressBuyView::kAssetName});
}

// Empties the shared cell, so a callback that still gets hold of it finds null instead of a
// destroyed mediator. Callbacks therefore test both the lock and the pointer inside.
DressBuyViewMediator::~DressBuyViewMediator() { *self_ = nullptr; }

host::InterestTable<DressBuyViewMediator> DressBuyViewMediator::Interests() {
    using M = DressBuyViewMediator;
    return {
        {N::DRESS_BUY_VIEW_OPEN, &M::OnOpen},
        {N::GET_ITEM_ZAD, &M::FillView},
    };
}

void DressBuyViewMediator::OnOpen(const host::Notification& n) {
    // any_cast matches exact types, so the body must be a vector of two anys, a DressVOPtr and
    // then a DressFrom. The period travels as text in the notification's type, for example "2" for
    // a month.
    const auto* body = std::any_cast<std::vector<std::any>>(&n.Body());
    const DressVOPtr* record = body && body->size() == 2 ? std::any_cast<DressVOPtr>(&(*body)[0]) : nullptr;
    const DressFrom* from = body && body->size() == 2 ? std::any_cast<DressFrom>(&(*body)[1]) : nullptr;
    const auto period = n.Type() ? StringUtil::TryParseInt(*n.Type()) : std::nullopt;
    if (!record || !*record || !from || !period) {
        host::Log::Error(
            "DressBuyViewMediator: DRESS_BUY_VIEW_OPEN without a record, an origin and a period");
        return;
    }
    // Copied because the pointers above reach into the notification's body, which the screen
    // callback must not depend on.
    DressVOPtr shown = *record;
    const DressFrom origin = *from;
    const std::int32_t chosen = *period;
    std::weak_ptr<DressBuyViewMediator*> self = self_;
    OpenScreenFor<DressBuyView>(
        self_, DressBuyView::kPath, {CanvasLayerOption::Game, false, true, false},
        [self, shown, origin, chosen](DressBuyViewMediator& m, DressBuyView& popup) {
            // Compared before view_ is overwritten: a request for the popup already held keeps its
            // click bindings and only swaps the record, origin and period. Close() drops view_, so
            // the next opening binds again.
            const bool bound = m.view_.Get() == &popup;
            m.view_ = &popup;
            m.proxy = host::Registered<DressViewProxy>();
            m.vo = shown;
            m.camefrom = origin;
            m.chooseType = chosen;
            if (!bound) {
                BindClick(popup.closeBtn, self, &DressBuyViewMediator::Close);
                BindClick(popup.maskBtn, self, &DressBuyViewMediator::Close);
                BindClick(popup.cancelBtn, self, &DressBuyViewMediator::Close);
                BindClick(popup.addItemBtn, self, &DressBuyViewMediator::OnAddItem);
                BindClick(popup.icon, self, &DressBuyViewMediator::OnIcon);
                BindClick(popup.sureBtn, self, &DressBuyViewMediator::OnSure);
            }
            // Has to follow the assignments above, since the cost is worked out from vo and
            // chooseType and read through proxy.
            m.FillView();
            host::UserLines::Say(
                "fashion: " + std::string(origin == DressFrom::refee ? "renew " : "unlock ") +
                (shown->po ? shown->po->name : std::to_string(shown->dressId)) + " for " +
                PeriodWord(chosen) + ", " + std::to_string(m.proxy ? m.proxy->getMoneyCount(m.Cost()) : 0) +
                " copper");
            if (m.IsCloth())
                m.SendNotification(N::START_DO_NOVICE, std::int32_t{NoviceTrigger::OnSureViewOpen});
        });
}

// Periods 1, 2 and 3 choose the matching unlock condition of the config row. A missing record, a
// missing row or another period gives an empty string.
std::string DressBuyViewMediator::Cost() const {
    if (!vo || !vo->po) return {};
    switch (chooseType) {
        case 1:
            return vo->po->unlockCondition1;
        case 2:
            return vo->po->unlockCondition2;
        case 3:
            return vo->po->unlockCondition3;
        default:
            return {};
    }
}

// Gates the novice triggers sent on opening and closing the popup; the one sent after an unlock
// goes out for every type.
bool DressBuyViewMediator::IsCloth() const {
    return vo && vo->po && vo->po->type == static_cast<std::int32_t>(DressType::CLOTH);
}

void DressBuyViewMediator::FillView() {
    DressBuyView* popup = view();
    if (!popup || !proxy) return;
    const std::string c = Cost();
    const std::string item = proxy->getItemId(c);
    const auto itemId = StringUtil::TryParseInt(item);
    if (!itemId) {
        // needId 0 marks a cost without an item, and OnAddItem and OnIcon do nothing on it.
        needId = 0;
        if (popup->ItemRoot) popup->ItemRoot->GetGameObject().SetActive(false);
    } else {
        needId = *itemId;
        if (popup->ItemRoot) popup->ItemRoot->GetGameObject().SetActive(true);
        const std::int32_t count = proxy->getItemCount(c);
        // The add button shows only while the bag falls short: 2 held of 5 shows it, 5 of 5 hides
        // it.
        if (popup->addItemBtn) popup->addItemBtn->GetGameObject().SetActive(BagCount(needId) < count);
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(needId);
        if (popup->name) popup->name->text = KitLite::GetItemName(row, nullptr);
        // Without a config row or a loaded sprite, the icon and the frame keep the picture they
        // had.
        if (row && popup->icon)
            if (auto sprite = row->GetItemIcon()) popup->icon->sprite = *sprite;
        if (row && popup->quality)
            if (auto frame = row->GetQualityIconSprite()) popup->quality->sprite = *frame;
        if (popup->needNum) popup->needNum->text = std::to_string(count);
    }
    const std::int32_t price = proxy->getMoneyCount(c);
    if (popup->money) popup->money->text = std::to_string(price);
    isMoneyEnough = proxy->getMoneyEnough(c);
    if (popup->money) popup->money->color = isMoneyEnough ? kWhite : kRed;
    // The shortfall for the silver popup: a price of 500 with 120 copper gives 380. It is zero or
    // negative when the copper suffices, so OnSure reads it only if isMoneyEnough is false.
    lackMoney = price - Copper();
}

// Stops at the first unmet condition, so the player sees one tip at a time, in the order of the
// cost string.
void DressBuyViewMediator::OnSure() {
    if (!view() || !proxy || !vo) return;
    std::string c = Cost();
    // Neither "-1" nor "0" is a kind tested below, so an empty cost passes the loop without a
    // condition.
    if (c.empty()) c = "-1,0";
    // Commas part the conditions and bars their fields, the kind first: "4|30,5|10" asks for a
    // total equipment level of 30 and then a weapon level of 10. A kind not listed here is passed
    // over.
    for (const std::string& entry : StringUtil::Split(c, ',')) {
        const std::vector<std::string> fields = StringUtil::Split(entry, '|');
        const std::string kind = fields.empty() ? std::string() : fields[0];
        if (kind == "1") {
            if (fields.size() < 3) {
                host::Log::Error("costStr" + c + "  1   类型配置出错");
                return;
            }
            // Id and count are taken from the whole cost string, as in FillView, so the check
            // agrees with the item drawn.
            if (const auto id = StringUtil::TryParseInt(proxy->getItemId(c));
                id && BagCount(*id) < proxy->getItemCount(c)) {
                PopTips::ShowPopTips("道具数量不足");
                return;
            }
        } else if (kind == "2") {
            if (!proxy->checkOpenDress(Field(fields, 1))) {
                PopTips::ShowPopTips("为解锁前置外观");
                return;
            }
        } else if (kind == "4") {
            if (proxy->getAllEquipLevel() < Field(fields, 1)) {
                PopTips::ShowPopTips("装备总升级等级不足！");
                return;
            }
        } else if (kind == "5") {
            if (proxy->getWeaponLevel() < Field(fields, 1)) {
                PopTips::ShowPopTips("武器总等级不足！");
                return;
            }
        } else if (kind == "6") {
            if (proxy->getGemAllLevel() < Field(fields, 1)) {
                PopTips::ShowPopTips("宝石总等级不足！");
                return;
            }
        } else if (kind == "7") {
            // The model gets the whole entry to do its counting, and the number required is in
            // field 3, not field 1 as for the level conditions.
            if (proxy->getConditionWeaponCount(entry) < Field(fields, 3)) {
                PopTips::ShowPopTips("装备数量不足");
                return;
            }
        }
    }
    // Both the verdict and the shortfall date from the last FillView, so the callback runs it
    // again. No request is sent on this path; the player has to confirm once more.
    if (!isMoneyEnough) {
        std::weak_ptr<DressBuyViewMediator*> self = self_;
        SendNotification(N::OPEN_PE_SILVER, std::vector<std::any>{lackMoney, std::function<void()>([self] {
                                                                      if (const auto m = self.lock(); m && *m)
                                                                          (**m).FillView();
                                                                  })});
        return;
    }
    host::UserLines::Say("fashion: confirmed for " + std::string(PeriodWord(chooseType)));
    // The popup closes right after either request, without waiting for a reply.
    if (camefrom == DressFrom::refee) {
        proxy->reFeeDress(vo->dressId, chooseType);
    } else {
        proxy->unlockDress(vo->dressId, chooseType);
        SendNotification(N::START_DO_NOVICE, std::int32_t{NoviceTrigger::Dress417});
    }
    Close();
}

void DressBuyViewMediator::OnAddItem() {
    if (needId != 0) Util_ZAD::SHOW_GET_WAY_VIEW(needId, 1);
}

void DressBuyViewMediator::OnIcon() {
    if (needId == 0) return;
    if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(needId))
        PropTip::Show(*row);
}

// Reached from cancelling and from confirming alike, so the closing trigger for clothing does not
// mean that anything was bought. The record stays set; dropping view_ is what makes FillView and
// OnSure idle until the next opening.
void DressBuyViewMediator::Close() {
    const bool cloth = IsCloth();
    if (view()) UIManager::HideUI(DressBuyView::kAssetName, true, false);
    view_ = nullptr;
    if (cloth) SendNotification(N::START_DO_NOVICE, std::int32_t{NoviceTrigger::OnSureClicked1});
}

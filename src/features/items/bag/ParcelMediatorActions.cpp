// The bag page's actions on the chosen record: the use or equip button and the secondary buttons
// behind the more button. Each one is a request through the item command, a confirmation pop-up,
// another feature's window, or a tip that says why not.
#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/CommonEnum.h"
#include "core/records/NewItemPo.h"
#include "core/records/SchoolPo.h"
#include "core/records/SchoolSkillPo.h"
#include "core/records/UserItemVo.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/bag/ParcelMediator.h"
#include "features/items/bag/ParcelView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/model/ItemSeams.h"
#include "features/items/model/PlantRoad.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;
using Sub = CommonEnum::PropSubType;

namespace {

// The two system ids are asked of SharedFactsSeams::SystemOpen before a role page tab is opened.
// While the system is closed, the click ends in kClosedTip and no notification goes out.
constexpr std::int32_t kSystemRolePowerUp = 5231;
constexpr std::int32_t kSystemMedicine = 5282;
constexpr std::int32_t kRoleTabMedicine = 1;
constexpr std::int32_t kRoleTabStrengthen = 3;
constexpr std::int32_t kSkillsGenrePage = 5;
constexpr const char* kClosedTip = "功能未开启！";
constexpr const char* kLockedTip = "该物品已上锁，无法执行该操作";

// Puts value in place of every "{0}". The search resumes behind the inserted text, so a value that
// itself holds "{0}" is not expanded again and the loop ends. With "30", "需要等级{0}级才可使用" becomes
// "需要等级30级才可使用".
std::string Fill(std::string format, const std::string& value) {
    const std::string mark = "{0}";
    for (std::size_t at = format.find(mark); at != std::string::npos;
         at = format.find(mark, at + value.size()))
        format.replace(at, mark.size(), value);
    return format;
}

// Shows the text as it stands. LocalTip below looks its argument up as a localization key first,
// and kClosedTip and kLockedTip go that way with the Chinese sentence as the key.
void Tip(const std::string& text) { PopTips::ShowPopTips(text); }
void LocalTip(const std::string& key) { PopTips::ShowPopTips(LocalizationText::GetText(key)); }

// Dereferences the record, so a caller checks itemVo first.
std::string Cell(const ItemVOPtr& record) { return std::to_string(record->index); }

// The scene id of a parameter row's text; none (logged) when the row is missing or no number.
}  // namespace

// Null has two causes here: nothing is chosen, or the item table has no row for the chosen id.
// Callers that need both the record and the row test both and give up quietly.
const NewItemPo* ParcelMediator::ChosenRow() const {
    return itemVo ? StaticDataManager::Instance().GetStaticData<NewItemPo>(itemVo->itemId) : nullptr;
}

// Names one unit of the chosen record by item id and cell, however large the stack is. With
// nothing chosen, the record comes back with its defaults.
UserItemVo ParcelMediator::UseRecord() const {
    UserItemVo use;
    if (!itemVo) return use;
    use.itemID = itemVo->itemId;
    use.index = itemVo->index;
    use.userCount = 1;
    return use;
}

// The count is reset before the view is looked at, so it is zero even when no view is up.
void ParcelMediator::clearPropBtns() {
    PropBtnCount = 0;
    ParcelView* view = View();
    if (!view) return;
    host::GameObject& parent = view->propBtnParent->GetGameObject();
    while (parent.ChildCount() > 0) {
        host::GameObject& old = parent.GetChild(parent.ChildCount() - 1);
        // Detaching is what lowers ChildCount and ends the loop. Without it the loop would depend
        // on when Destroy really removes the object.
        old.SetParent(nullptr, false);
        host::Engine::Destroy(old);
    }
}

// Rebuilds the secondary buttons for the chosen record, dropping those of the record before. The
// buttons are made first and parented later, because BtnMore expects the more button as child 0
// and every other child to be one it can fold.
void ParcelMediator::createPropBtns(const NewItemPo& po) {
    clearPropBtns();
    ParcelView* view = View();
    if (!view || !itemVo) return;
    host::GameObject& parent = view->propBtnParent->GetGameObject();
    ItemProxy* items = Items();
    const bool equipment = po.type == NewItemPo::kEquipmentType;
    using Action = void (ParcelMediator::*)();
    struct Row {
        const char* caption;
        bool shown;
        Action action;
    };
    // The row order is the order of the buttons, and each caption serves as both object name and
    // localization key. Some conditions exclude each other: equipment of quality 1 gets the sale
    // button and quality 2 or more gets decompose, while locked 0 offers the lock and locked 1 the
    // unlock.
    const Row rows[] = {
        {"BtnMerge", !equipment && items && items->CanMerge(itemVo->itemId) && po.max != 1,
         &ParcelMediator::BtnMerge},
        {"BtnSynthesis", po.isMaterial == 1, &ParcelMediator::BtnSynthesis},
        {"BtnChambersale", po.commercePrice > 0, &ParcelMediator::BtnChambersale},
        {"BtnStallsale", po.auctionPrice > 0 && itemVo->bind == 0, &ParcelMediator::BtnStallsale},
        {"BtnDiscard", po.canDiscard == 1, &ParcelMediator::BtnDiscard},
        {"BtnDecompose", equipment && po.quality > 1, &ParcelMediator::BtnDecompose},
        {"BtnSale", equipment && po.quality == 1, &ParcelMediator::BtnSale},
        {"BtnLock", equipment && po.canLock == 1 && itemVo->locked == 0, &ParcelMediator::BtnLock},
        {"BtnUnLock", equipment && po.canLock == 1 && itemVo->locked == 1, &ParcelMediator::BtnUnLock},
    };
    // The click bindings get a weak pointer, so a button does not keep self_ alive.
    std::weak_ptr<ParcelMediator*> self = self_;
    std::vector<host::GameObject*> made;
    for (const Row& row : rows) {
        if (!row.shown) continue;
        host::GameObject& button = ParcelView::MakePropButton();
        button.SetName(row.caption);
        button.FindChild("Text")->GetComponent<host::Text>()->text = LocalizationText::GetText(row.caption);
        BindClick(&button, self, row.action);
        made.push_back(&button);
        ++PropBtnCount;
    }
    // With no action to offer there is no more button either, and the parent stays empty.
    // PropBtnCount counts the actions only, not the more button.
    if (PropBtnCount == 0) return;
    host::GameObject& more = ParcelView::MakePropButton();
    more.SetName("BtnMore");
    more.FindChild("Text")->GetComponent<host::Text>()->text = LocalizationText::GetText("BtnMore");
    more.FindChild("Image")->SetActive(true);
    BindClick(&more, self, &ParcelMediator::BtnMore);
    more.SetParent(&parent, false);
    // The action buttons join behind the more button and start hidden, so the row opens folded.
    for (host::GameObject* button : made) {
        button->SetParent(&parent, false);
        button->SetActive(false);
    }
    view->PlacePropButtons();
}

// Folds or unfolds the action buttons. Each child from 1 on flips its own state. They all start
// hidden and are only flipped together, so they stay in step.
void ParcelMediator::BtnMore() {
    ParcelView* view = View();
    if (!view) return;
    host::GameObject& parent = view->propBtnParent->GetGameObject();
    if (parent.ChildCount() == 0) return;
    if (host::GameObject* arrow = parent.GetChild(0).FindChild("Image")) {
        host::Transform& turned = arrow->GetTransform();
        // Each call adds a half turn about z to the present rotation, so the arrow is back where
        // it started after two calls.
        turned.SetLocalRotation(turned.LocalRotation() *
                                glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
    }
    for (std::size_t i = 1; i < parent.ChildCount(); ++i) {
        host::GameObject& button = parent.GetChild(i);
        button.SetActive(!button.ActiveSelf());
    }
}

// Hands over the whole record, where the discard and decompose confirmations get only the cell
// index.
void ParcelMediator::BtnMerge() {
    if (!itemVo) return;
    host::UserLines::Say("bag: merge asks for confirmation, cell " + Cell(itemVo));
    NotifyFacade(N::MERGE_CONFIRM_VIEW, itemVo);
}

void ParcelMediator::BtnSynthesis() {
    if (!itemVo) return;
    host::UserLines::Say("bag: compose window for item " + std::to_string(itemVo->itemId));
    BagItemFuctionViewProxy::OpenFor(itemVo->itemId);
}

void ParcelMediator::BtnChambersale() {
    if (!itemVo) return;
    NotifyFacade(N::COMMERCETOTALVIEW_OPEN, std::vector<std::int32_t>{1, 1, itemVo->itemId});
}

// The notification carries no item. The check on itemVo only keeps a click without a chosen record
// from opening the window.
void ParcelMediator::BtnStallsale() {
    if (!itemVo) return;
    NotifyFacade(N::STALL_SHELVESVIEW_OPEN);
}

void ParcelMediator::BtnDiscard() {
    if (!itemVo) return;
    host::UserLines::Say("bag: discard asks for confirmation, cell " + Cell(itemVo));
    NotifyFacade(N::DISCARD_CONFIRM_VIEW, itemVo->index);
}

// A locked record is refused before anything is sent. Quality 4 and up goes through a
// confirmation. Quality 2 and 3, the rest of what createPropBtns offers this button for, is
// requested at once.
void ParcelMediator::BtnDecompose() {
    const NewItemPo* po = ChosenRow();
    if (!itemVo || !po) return;
    if (itemVo->locked == 1) return LocalTip(kLockedTip);
    if (po->quality > 3) {
        host::UserLines::Say("bag: decompose asks for confirmation, cell " + Cell(itemVo));
        NotifyFacade(N::DECOMPOSESCARD_CONFIRM_VIEW, itemVo->index);
        return;
    }
    host::UserLines::Say("bag: decompose request for cell " + Cell(itemVo));
    NotifyFacade(N::SEND_BREAK_ITEM, itemVo->index);
}

// Sent without a confirmation. createPropBtns offers it only for equipment of quality 1.
void ParcelMediator::BtnSale() {
    if (!itemVo) return;
    host::UserLines::Say("bag: sale request for cell " + Cell(itemVo));
    NotifyFacade(N::SEND_SELL_ITEM, itemVo->index);
}

void ParcelMediator::BtnLock() {
    if (!itemVo) return;
    // The index is copied first, so the log line and the request name the same cell whatever
    // happens to itemVo in between. BtnMore then folds the row, which is open when this button can
    // be clicked.
    const std::int32_t index = itemVo->index;
    BtnMore();
    host::UserLines::Say("bag: lock request for cell " + std::to_string(index));
    NotifyFacade(N::SEND_EQUIPMENT_LOCK, index);
}

void ParcelMediator::BtnUnLock() {
    if (!itemVo) return;
    const std::int32_t index = itemVo->index;
    BtnMore();
    host::UserLines::Say("bag: unlock request for cell " + std::to_string(index));
    NotifyFacade(N::SEND_EQUIPMENT_UNLOCK, index);
}

// Chooses by the row's sub type what the use button means. Only the pet case and the default send
// a use request from here. The others open a role page tab or hand over to UseCheats or UsePlant.
void ParcelMediator::BtnUserOnClick() {
    const NewItemPo* po = ChosenRow();
    if (!itemVo || !po) return;
    RoleInfoProxy* role = roleInfoProxy;
    // Without a role proxy the level counts as 0, so any positive level limit refuses the item.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    switch (static_cast<Sub>(po->subType)) {
        case Sub::StrengtheningStone:
            if (!SharedFactsSeams::SystemOpen(kSystemRolePowerUp)) return LocalTip(kClosedTip);
            NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW, kRoleTabStrengthen);
            return;
        case Sub::Bloodreturningdrugs:
        case Sub::Bloodpoolmedicine:
            // A medicine goes into the medicine slots; it is not used from the bag.
            if (!SharedFactsSeams::SystemOpen(kSystemMedicine)) return LocalTip(kClosedTip);
            host::UserLines::Say("bag: the medicine slots for cell " + Cell(itemVo));
            NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW, kRoleTabMedicine);
            return;
        case Sub::Pet: {
            // The level is tested before the room for another one, so a player who fails both is
            // told about the level.
            if (level < po->useLimitLevel)
                return LocalTip(Fill("需要等级{0}级才可使用", std::to_string(po->useLimitLevel)));
            const auto& canTake = ItemSeams::Instance().IsUseTovanItem;
            if (!canTake()) return Tip("Tovan已满无法使用");
            host::UserLines::Say("bag: use request for cell " + Cell(itemVo));
            NotifyFacade(N::SEND_USER_ITEM, UseRecord());
            NotifyFacade(N::OPEN_TOVANGAINPANEL, *po);
            NotifyFacade(N::USE_TOVAN_ITEM);
            return;
        }
        case Sub::Cheats:
            return UseCheats(*po);
        case Sub::Plant:
            return UsePlant();
        default:
            host::UserLines::Say("bag: use request for cell " + Cell(itemVo));
            NotifyFacade(N::SEND_USER_ITEM, UseRecord());
            return;
    }
}

// A genre book is not used up here: after the checks it opens the skills window on the book. The
// player's level must reach the lowest unlock level among the genres of the clan. If those are 30
// and 45, a player of level 28 is told 30.
void ParcelMediator::UseCheats(const NewItemPo& po) {
    const std::int32_t clan = roleInfoProxy ? roleInfoProxy->roleBaseInfo().clan : 0;
    const std::int32_t level = roleInfoProxy ? roleInfoProxy->roleBaseInfo().level : 0;
    // Stays empty until a genre of the clan is found, which keeps "no such genre" apart from an
    // unlock level of 0. For the first match value_or supplies the row's own level, so min returns
    // it.
    std::optional<std::int32_t> lowest;
    for (const SchoolPo& genre : StaticDataManager::Instance().GetStaticData<SchoolPo>())
        if (genre.career == clan) lowest = std::min(lowest.value_or(genre.unlockLv), genre.unlockLv);
    if (!lowest) {
        // The genre table names no genre of this clan: a book of no genre to open.
        host::Log::Warning("genre book " + std::to_string(po.id) + ": no genre row of clan " +
                           std::to_string(clan));
        return;
    }
    if (level < *lowest) return Tip("需要等级达到" + std::to_string(*lowest) + "解锁流派");
    // The book's useValue is the key of a skill row, and that row's type is the key of its genre.
    // A missing skill row ends the click silently, while a missing genre row gets the same tip as
    // a genre of another clan.
    const SchoolSkillPo* skill = StaticDataManager::Instance().GetStaticData<SchoolSkillPo>(po.useValue);
    if (!skill) return;
    const SchoolPo* genre = StaticDataManager::Instance().GetStaticData<SchoolPo>(skill->type);
    if (!genre || genre->career != clan) return Tip("非本职业无法使用");
    NotifyFacade(N::SHOW_SKILLS_UI, std::vector<std::int32_t>{kSkillsGenrePage, po.id});
}

// Needs a chosen record, which BtnUserOnClick has checked. The log line is written only when
// WalkToPlantPoint reports true.
void ParcelMediator::UsePlant() {
    if (WalkToPlantPoint(UseRecord()))
        host::UserLines::Say("bag: walking to the plant point with cell " + Cell(itemVo));
}

// Career 0 fits every clan. Without a role proxy the clan is 0, so only such pieces pass. The
// refusal tip is shown here, so the caller just returns.
bool ParcelMediator::DoEquipCheck(const NewItemPo& po) const {
    const std::int32_t clan = roleInfoProxy ? roleInfoProxy->roleBaseInfo().clan : 0;
    if (po.career == 0 || po.career == clan) return true;
    LocalTip("N_CantEquip");
    return false;
}

void ParcelMediator::BtnEquipOnClick() {
    const NewItemPo* po = ChosenRow();
    if (!itemVo || !po) return;
    // Soul stones leave for their own window before DoEquipCheck, so no career check is made for
    // them here.
    if (po->type == static_cast<std::int32_t>(CommonEnum::ItemType::SoulStone)) {
        NotifyFacade(N::OPEN_SOULSTONE_SOMEONE_TAB, std::vector<std::any>{std::int32_t{0}, std::any()});
        return;
    }
    if (!DoEquipCheck(*po)) return;
    // Read before the bag is told to close, so the last notification does not depend on itemVo
    // still being set by then.
    const std::int32_t slot = itemVo->subType;
    host::UserLines::Say("bag: equip " + po->name + " from cell " + Cell(itemVo) + ", the list of slot " +
                         std::to_string(slot));
    // No equip request is sent. The bag closes, the role page opens, and then the equipment list
    // opens for this slot.
    NotifyFacade(N::BAGPACK_CLOSE);
    NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW);
    NotifyFacade(N::EQUIPMENT_LIST_OPEN_TYPE, slot);
}

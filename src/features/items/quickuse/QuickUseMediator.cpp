/*
 * Keeps a queue of received items worth using and drives one pop-up for the front of it. A gain
 * passes the level, career and power checks of GetItems; Show then copies the front into
 * curUseItemVo and opens the screen, and OnViewReady fills the view and ties its actions to Hide
 * and Use. The shown offer stays in the queue until it is used, deleted or replaced, after which
 * the next one is shown or the pop-up closes.
 */
#include "features/items/quickuse/QuickUseMediator.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/CommonEnum.h"
#include "core/records/NewItemPo.h"
#include "core/records/UserItemVo.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/model/ItemSeams.h"
#include "features/items/model/PlantRoad.h"
#include "features/items/quickuse/QuickUseSeams.h"
#include "features/items/quickuse/QuickUseUIPaths.h"
#include "features/items/quickuse/QuickUseView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "role/PowerProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/cd/GameCDMgr.h"

using N = NotificationConstant;

namespace {

constexpr std::int32_t kEquipment = 2;
// The plant field's scene is parameter 168; path-finding kind 4 plants on arrival.

const NewItemPo* RowOf(const ItemVO& record) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(record.itemId);
}

PowerProxy* Power() { return host::Registered<PowerProxy>(); }

// A missing record or a missing power proxy counts as 0, so an empty slot loses to a piece of
// positive power.
std::int32_t PowerOf(const ItemVO* record) {
    const PowerProxy* power = Power();
    return record && power ? power->getEquipmentPower(*record) : 0;
}

// What the player reads of an item in the pop-up's lines.
std::string NameOf(const ItemVO& record) {
    const NewItemPo* row = RowOf(record);
    return row ? row->name : std::to_string(record.itemId);
}

}  // namespace

// self_ is a shared cell holding this mediator's address. The view's actions look through the cell
// instead of keeping the address, and the destructor nulls it, so a late click finds nothing to
// call.
QuickUseMediator::QuickUseMediator() : TableMediator(NAME), self_(std::make_shared<QuickUseMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
        tovanProxy = facade->RetrieveProxy("TovanProxy");
    }
    UIViewLoader::RegisterView<QuickUseView>(QuickUseView::kAssetName);
}

QuickUseMediator::~QuickUseMediator() {
    *self_ = nullptr;
    // The view can still exist when the mediator goes, so its countdown is taken off the loop and
    // the actions that lead back here are emptied.
    if (QuickUseView* view = View()) {
        view->StopCountdown();
        view->hideAction = {};
        view->useAction = {};
    }
}

host::InterestTable<QuickUseMediator> QuickUseMediator::Interests() {
    using M = QuickUseMediator;
    return {
        {N::GET_ITEMS, &M::OnGetItems},
        {N::HIDE_QUICK_USE_VIEW, &M::OnHide},
        {N::MAIN_UI_ANIM, &M::OnMainUIAnim},
        {N::OPEN_NPCDIALOGPANEL_STATE, &M::OnNpcDialogState},
        {N::DELETE_PARCEL_ITEM_SUC, &M::OnDeleteParcelItem},
    };
}

void QuickUseMediator::OnGetItems(const host::Notification& notification) {
    const auto* gain = notification.BodyAs<std::pair<ItemVOPtr, std::int32_t>>();
    if (!gain || !gain->first) {
        DebugUtil::log("GET_ITEMS without a bag record and an amount", DebugUtil::WARNING);
        return;
    }
    // The main UI or a dialogue may have made the pop-up transparent; a new gain makes it visible
    // again.
    if (View()) SetAlpha(true);
    // The counter is raised before it is read, so serials start at 1 and the default 0 of
    // GetItemVo matches no queued offer.
    GetItems(GetItemVo{gain->first, gain->second, ++serials_});
}

void QuickUseMediator::OnHide() { Hide(); }

void QuickUseMediator::OnMainUIAnim(bool show) { SetAlpha(show); }

// The flag is inverted because an open dialogue hides the pop-up. Only the alpha changes; the
// queue stays as it is.
void QuickUseMediator::OnNpcDialogState(bool open) { SetAlpha(!open); }

void QuickUseMediator::OnDeleteParcelItem(const host::Notification& notification) {
    QuickUseView* view = View();
    if (!view || !view->GetGameObject().ActiveInHierarchy()) return;
    // The deleted record may arrive as a shared pointer or as a plain value, and both forms lead
    // to the same handling.
    if (const auto* deleted = notification.BodyAs<ItemVOPtr>(); deleted && *deleted)
        OnItemDroppedCallback(**deleted);
    else if (const auto* plain = notification.BodyAs<ItemVO>())
        OnItemDroppedCallback(*plain);
}

void QuickUseMediator::SetAlpha(bool show) {
    if (QuickUseView* view = View()) view->setAlpha(show);
}

// The offer must carry a record, which OnGetItems has checked before the call. Without role data
// the level counts as 0, so only rows with no level limit get past the first test.
void QuickUseMediator::GetItems(GetItemVo offer) {
    const ItemVO& record = *offer.itemVo;
    const NewItemPo* row = RowOf(record);
    if (!row) return;
    const RoleBaseInfoVO* role = roleInfoProxy ? &roleInfoProxy->roleBaseInfo() : nullptr;
    const std::int32_t level = role ? role->level : 0;
    if (level < row->useLimitLevel) return;
    if (row->type == kEquipment) {
        // Career 0 fits every clan. Any other career must equal the player's clan, and with no
        // role data it cannot match.
        if (row->career != 0 && (!role || row->career != role->clan)) return;
        const ItemProxy* items = ItemProxy::Current();
        const ItemVOPtr worn =
            items ? items->getRoleEquipByType(static_cast<CommonEnum::EquipmentSubType>(record.subType))
                  : nullptr;
        const std::int32_t power = PowerOf(&record);
        // Equal power is not an improvement: with 500 worn, a new piece of 500 is dropped and one
        // of 501 goes on to the next check.
        if (PowerOf(worn.get()) >= power) return;
        if (level < row->lv) return;
        // A stronger piece for the same slot takes the place of the first one waiting.
        const auto same = std::find_if(getItems.begin(), getItems.end(), [row](const GetItemVo& queued) {
            const NewItemPo* queuedRow = RowOf(*queued.itemVo);
            return queuedRow && queuedRow->subType == row->subType;
        });
        // Only the first waiting piece of the subtype is compared. If it has 300, a new piece of
        // 350 removes it and joins at the back, while a new piece of 250 leaves it alone and
        // queues behind it.
        if (same != getItems.end() && power >= PowerOf(same->itemVo.get())) getItems.erase(same);
    } else if (row->useType == 10 || row->useType == 21 || row->quickUse == 0) {
        return;
    }
    getItems.push_back(std::move(offer));
    // A size of 1 means nothing else is waiting, or the only waiting piece was just replaced; both
    // need the pop-up filled. With more entries the new offer waits for its turn.
    if (getItems.size() == 1) Show();
}

void QuickUseMediator::Show() {
    if (getItems.empty()) return;
    // The copy is made before the screen opens because OnViewReady reads it. It also keeps the
    // shown offer intact when its queue entry is erased.
    curUseItemVo = getItems.front();
    OpenScreenFor<QuickUseView>(self_, UIType::QuickUse, {CanvasLayerOption::Game, false, true, false},
                                &QuickUseMediator::OnViewReady);
}

void QuickUseMediator::OnViewReady(QuickUseView& view) {
    if (!view_) view_ = &view;
    QuickUseView& shown = *view_;
    shown.Init();
    // Hide may have reset the offer between the opening and this call, and the cooldown after a
    // dungeon also refuses the pop-up. view_ has to be set by now, since Hide returns at once
    // without a view.
    if (!curUseItemVo || GameCDMgr::getInstance().checkGameCD(GameCDMgr::dungeonEndDelayCD)) return Hide();
    std::weak_ptr<QuickUseMediator*> self = self_;
    shown.hideAction = [self] {
        if (const auto m = self.lock(); m && *m) (*m)->Hide();
    };
    shown.useAction = [self] {
        if (const auto m = self.lock(); m && *m) (*m)->Use();
    };
    shown.UpdateView(*curUseItemVo);
    const NewItemPo* row = RowOf(*curUseItemVo->itemVo);
    if (row && row->subType == static_cast<std::int32_t>(CommonEnum::PropSubType::Pet))
        QuickUseSeams::Instance().requestHeroList();
}

void QuickUseMediator::Use() {
    if (!curUseItemVo) return;
    // A local copy, because Hide resets curUseItemVo in some branches below while record must stay
    // valid to the end.
    const GetItemVo offer = *curUseItemVo;
    const ItemVO& record = *offer.itemVo;
    const NewItemPo* row = RowOf(record);
    if (!row) return;
    const ItemProxy* items = ItemProxy::Current();
    // The use names the item's first bag record, the one the item requests use it from.
    const UserItemVo use{record.itemId, offer.getItemNum,
                         items ? items->GetParcelIndexByID(record.itemId) : ItemProxy::kNoIndex};
    const std::int32_t level = roleInfoProxy ? roleInfoProxy->roleBaseInfo().level : 0;
    // Returning here skips OnItemUseCallback, so the offer stays in the queue and on screen.
    if (level < row->useLimitLevel) {
        PopTips::ShowPopTips("需要" + std::to_string(row->useLimitLevel) + "级才可以使用该道具");
        return;
    }
    using Sub = CommonEnum::PropSubType;
    if (row->type == kEquipment) {
        host::UserLines::Say("quick use: wear " + NameOf(record));
        // Equipment is named by the bag index of this very record, not by item id, since two
        // pieces with the same id can differ.
        SendNotification(N::SEND_ITEM_EQUIP, record.index);
    } else {
        switch (static_cast<Sub>(row->subType)) {
            case Sub::MaterialScience:
                BagItemFuctionViewProxy::OpenFor(record.itemId);
                // Hide clears the queue and the current offer, so no further offer is shown when
                // OnItemUseCallback runs at the end.
                Hide();
                break;
            case Sub::Pet: {
                const auto& tovan = ItemSeams::Instance().IsUseTovanItem;
                // When no companion can be taken only the tip appears, yet the offer still leaves
                // the queue through OnItemUseCallback.
                if (tovan()) {
                    SendNotification(N::SEND_USER_ITEM, use);
                    SendNotification(N::OPEN_TOVANGAINPANEL, *row);
                } else {
                    PopTips::ShowPopTips("Tovan已满无法使用");
                }
                break;
            }
            case Sub::FashionMaterial:
                SendNotification(N::SEND_USER_ITEM, use);
                Hide();
                break;
            case Sub::Cheats: {
                const auto& fits = QuickUseSeams::Instance().skillBookFits;
                // Unlike the companion case, a book that does not fit returns early and keeps its
                // offer on screen.
                if (!fits(row->useValue, row->useValue2)) {
                    PopTips::ShowPopTips("技能等级上限不符");
                    return;
                }
                QuickUseSeams::Instance().startComprehension(record.itemId, use.index);
                break;
            }
            case Sub::Plant:
                // The result is not needed: the pop-up closes whether or not a walk began, and
                // WalkToPlantPoint shows its own tips.
                WalkToPlantPoint(use);
                Hide();
                break;
            default:
                host::UserLines::Say("quick use: use " + std::to_string(use.userCount) + " " +
                                     NameOf(record));
                SendNotification(N::SEND_USER_ITEM, use);
                break;
        }
    }
    if (row->subType == static_cast<std::int32_t>(Sub::Consumables))
        SendNotification(N::START_DO_NOVICE, std::int32_t{51});
    OnItemUseCallback();
}

void QuickUseMediator::OnItemUseCallback() {
    // The shown offer always leaves the queue, whatever deletions came before.
    if (curUseItemVo) {
        // The search goes by serial because two offers can share one bag record. Finding nothing
        // is normal when a stronger piece or a deletion already removed the entry; the next offer
        // is shown all the same.
        const std::uint64_t serial = curUseItemVo->serial;
        const auto shown = std::find_if(getItems.begin(), getItems.end(), [serial](const GetItemVo& queued) {
            return queued.serial == serial;
        });
        if (shown != getItems.end()) getItems.erase(shown);
        if (!getItems.empty()) return Show();
    }
    Hide();
}

void QuickUseMediator::OnItemDroppedCallback(const ItemVO& deleted) {
    // Searching from the back removes the latest offer of that bag index, and only that one.
    const auto from = std::find_if(getItems.rbegin(), getItems.rend(), [&deleted](const GetItemVo& queued) {
        return queued.itemVo && queued.itemVo->index == deleted.index;
    });
    // A reverse iterator's base lies one element further on, so it is advanced first. For a match
    // at position 1 of 3, from.base() is position 2 and std::next(from).base() is position 1.
    if (from != getItems.rend()) getItems.erase(std::next(from).base());
    if (getItems.empty())
        Hide();
    else
        Show();
}

// Without a view nothing happens and the queue stays. Otherwise the whole queue is dropped, not
// just the shown offer.
void QuickUseMediator::Hide() {
    QuickUseView* view = View();
    if (!view) return;
    curUseItemVo.reset();
    // The shown offer is normally still queued here, so closing the pop-up on a better piece wears
    // that piece too. The queue may be cleared only after this loop.
    if (const PowerProxy* power = Power())
        for (const GetItemVo& queued : getItems)
            if (queued.itemVo && power->isEquipBetter(*queued.itemVo)) {
                host::UserLines::Say("quick use: wear " + NameOf(*queued.itemVo) + " on closing");
                SendNotification(N::SEND_ITEM_EQUIP, queued.itemVo->index);
            }
    getItems.clear();
    view->StopCountdown();
    view->StopTimedActions();
    // With no offer in the view, a later setAlpha or end of the show animation cannot start a
    // novice step for an old item.
    view->useItemVo.reset();
    if (view->GetGameObject().ActiveSelf()) host::UserLines::Say("quick use: the pop-up closes");
    UIManager::HideUI(QuickUseView::kAssetName, false, true);
}

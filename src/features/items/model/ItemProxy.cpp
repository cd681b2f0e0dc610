/*
 * Keeps the player's items as the server reports them and answers other features' questions about
 * them. cells_ maps a cell index to its record, and the range of the index decides which place
 * list shares that record: bag, temporary bag, warehouse, worn pieces or soul stones. UpateItem,
 * DeleteItem and Reset keep the map and the lists in step, and the first two also notify the
 * views. The queries filter the lists, often joining the item table's row by item id. Most checks
 * end in a plain false when a model or row they need is missing.
 */
#include "features/items/model/ItemProxy.h"

#include <algorithm>
#include <any>
#include <limits>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/AffinagePo.h"
#include "core/records/AttributePairText.h"
#include "core/records/NewItemPo.h"
#include "core/records/OpenSystemPo.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "features/chat/ChatItemVO.h"
#include "features/chat/ChatProxy.h"
#include "features/items/model/ChuanjiabaoPo.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemSeams.h"
#include "features/temperament/GrowUpProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/PowerProxy.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/VipProxy.h"
#include "ui/tips/PopTips.h"
#include "world/effects/TweenEffectController.h"

namespace {

using ItemList = ItemProxy::ItemList;
using N = NotificationConstant;

const NewItemPo* ItemRowOf(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

// The new record takes the replaced one's position, else it is appended.
void PlaceItem(ItemList& list, const ItemVOPtr& replaced, const ItemVOPtr& item) {
    // Records are matched by pointer, so another stack of the same item is not taken for the
    // replaced one. When the replaced record is not in this list, for example because it sat in
    // another tab, the new one goes to the end.
    if (replaced) {
        const auto held = std::find(list.begin(), list.end(), replaced);
        if (held != list.end()) {
            *held = item;
            return;
        }
    }
    list.push_back(item);
}

// Does nothing when the record is not in the list, so DeleteItem can call it without first knowing
// the place.
void Remove(ItemList& list, const ItemVOPtr& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}

// The result is a new list in the same order, but it shares its records with the model: changing
// an item through it changes the held item.
template <class Keep>
ItemList Filter(const ItemList& list, Keep keep) {
    ItemList kept;
    for (const ItemVOPtr& item : list)
        if (keep(*item)) kept.push_back(item);
    return kept;
}

// Level 0 stands for a missing role model, so level requirements above 0 fail.
std::int32_t RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

constexpr const char* kBagFullTip = "包裹已满，请先清理包裹。";

}  // namespace

ItemProxy::ItemProxy() : host::Proxy(NAME) {
    // The three tabs exist from the start because UpateItem only looks tabs up and does not add
    // them. Reset has to build the same three again.
    parcel_itemDic = {{"1", {}}, {"2", {}}, {"3", {}}};
    DataModelManager::RegisterDataModel(this);
}

ItemProxy* ItemProxy::Current() { return host::Registered<ItemProxy>(); }

void ItemProxy::checkGrowUp() const {
    if (GrowUpProxy* growUp = GrowUpProxy::Current()) growUp->CheckNumPoint();
}

// Works in two passes: it first stores the records and marks the places touched, then notifies
// once for each marked place. Thirty bag records in one batch thus cause one bag update.
void ItemProxy::UpateItem(const ItemList& mitemList) {
    std::int32_t wornSubType = 0;
    for (const ItemVOPtr& item : mitemList) {
        if (!item) continue;
        const std::int32_t index = item->index;
        ItemVOPtr& cell = cells_[index];
        // The lookup above adds an empty entry for a new index, so replaced is null for a cell
        // that was free.
        const ItemVOPtr replaced = std::exchange(cell, item);
        PlaceItem(m_itemList, replaced, item);
        // The tests run through the index ranges in rising order and need the bounds to stay
        // ascending. An index above kWornLast counts as a soul stone.
        if (index <= kBagLast) {
            PlaceItem(parcel_itemList, replaced, item);
            // The record goes into its own tab's list; the replaced record's tab list stays as it
            // is until that cell's delete arrives.
            const auto tab = parcel_itemDic.find(std::to_string(item->packTab));
            // A record of another tab is kept in parcel_itemList and m_itemList but in no tab
            // list.
            if (tab != parcel_itemDic.end()) PlaceItem(tab->second, replaced, item);
            Toggle[4] = true;
        } else if (index <= kTempBagLast) {
            PlaceItem(m_itemListTemp, replaced, item);
            Toggle[0] = true;
        } else if (index <= kWarehouseLast) {
            PlaceItem(warehours_itemList, replaced, item);
            Toggle[1] = true;
        } else if (index <= kWornLast) {
            PlaceItem(role_equipmentList, replaced, item);
            // One notification serves all worn pieces of the batch, and it carries the subtype of
            // the last one.
            wornSubType = item->subType;
            Toggle[2] = true;
        } else {
            PlaceItem(equip_soulStoneList, replaced, item);
            Toggle[3] = true;
        }
    }
    for (std::size_t flag = 0; flag < Toggle.size(); ++flag) {
        if (!Toggle[flag]) continue;
        // Lowered before sending, so that a listener that causes another update does not find this
        // flag still raised.
        Toggle[flag] = false;
        switch (flag) {
            case 0:
                SendNotification(N::UPDATE_TEMP_ITEM);
                break;
            case 1:
                SendNotification(N::UPDATE_WAREHOUSE_ITEM);
                break;
            case 2:
                SendNotification(N::UPDATE_ROELEQUIPMENT_ITEM, wornSubType);
                break;
            case 3:
                SendNotification(N::UPDATE_ROEL_SOULSTONE_ITEM);
                break;
            default:
                // IsRefresh holds back only the view update; the growth check runs for each batch
                // that touches the bag.
                if (IsRefresh) SendNotification(N::UPDATE_PARCEL_ITEM);
                checkGrowUp();
                break;
        }
    }
}

void ItemProxy::DeleteItem(std::int32_t index) {
    const auto found = cells_.find(index);
    if (found == cells_.end()) return;
    // This copy keeps the record alive after the map and the lists drop it, since the
    // notifications below still use it.
    const ItemVOPtr item = found->second;
    cells_.erase(found);
    Remove(m_itemList, item);
    Remove(parcel_itemList, item);
    if (index <= kBagLast) {
        // A record without a tab list (tabs other than 1, 2 and 3) only leaves the bag list.
        const auto tab = parcel_itemDic.find(std::to_string(item->packTab));
        if (tab == parcel_itemDic.end()) return;
        Remove(tab->second, item);
        // The bodies differ by place: the bag sends the record, the temporary bag and the
        // warehouse send the index, worn pieces the subtype, and soul stones send nothing.
        SendNotification(N::DELETE_PARCEL_ITEM_SUC, item);
        if (IsRefresh) SendNotification(N::UPDATE_PARCEL_ITEM);
        checkGrowUp();
    } else if (index <= kTempBagLast) {
        Remove(m_itemListTemp, item);
        SendNotification(N::DELETE_TEMPBAG_ITEM_SUC, index);
    } else if (index <= kWarehouseLast) {
        Remove(warehours_itemList, item);
        SendNotification(N::DELETE_WAREHOUSE_ITEM_SUC, index);
    } else if (index <= kWornLast) {
        Remove(role_equipmentList, item);
        SendNotification(N::UPDATE_ROELEQUIPMENT_ITEM, item->subType);
        SendNotification(N::DELETE_ROLEEQUIPMENT_ITEM_SUC, item->subType);
    } else {
        Remove(equip_soulStoneList, item);
    }
}

// Announces a gain in a held cell through tips, notifications, the flying icon and chat. Neither
// the count nor the lists change here.
void ItemProxy::GetItem(std::int32_t index, std::int32_t itemCount) {
    ItemVOPtr gained = GetItemByIndex(index);
    if (!gained) return;
    // For a gain in the temporary bag the first held record with the same item id is announced
    // instead, which may lie in another place. The bag test further down still uses the original
    // index.
    if (index > kBagLast && index <= kTempBagLast) {
        if (ItemVOPtr first = GetItemById(gained->itemId)) gained = first;
    }
    const ItemVOPtr r = gained;
    PopTips::ShowItems(r->itemId, itemCount);
    SendNotification(N::GET_ITEM, ItemRowOf(r->itemId));
    // With bagNum at 0 an empty bag would otherwise compare as full, 0 against 0.
    if (bagNum != 0 && bagNum == static_cast<std::int32_t>(parcel_itemList.size()))
        PopTips::ShowPopTips("背包已经放满，请及时清理");
    if (TweenEffectController* tweens = TweenEffectController::instance()) tweens->addFlyIconList(r->itemId);
    if (index >= 1 && index <= kBagLast) {
        SendNotification(N::GET_ITEMS, std::pair<ItemVOPtr, std::int32_t>{r, itemCount});
        const auto& tovan = ItemSeams::Instance().IsUseTovanItem;
        if (r->subType == static_cast<std::int32_t>(CommonEnum::PropSubType::Pet) && tovan()) {
            // ItemCommand turns this into SendUseItem. It casts the body to exactly UserItemVo, so
            // the body must keep that type.
            SendNotification(N::SEND_USER_ITEM, UserItemVo{r->itemId, 1, r->index});
            SendNotification(N::USE_TOVAN_ITEM);
        }
    }
    if (ChatProxy* chat = ChatProxy::Current()) chat->receiveGetItemChat(*r, itemCount);
}

void ItemProxy::ItemAuto(std::int32_t type, std::int32_t toggle) {
    // Any toggle other than 0 switches on; a type other than 0, 1 or 2 changes nothing.
    const bool on = toggle != 0;
    switch (type) {
        case 0:
            itemSettingVo.WhiteAutoSell = on;
            break;
        case 1:
            itemSettingVo.GreenAutoDecompose = on;
            break;
        case 2:
            itemSettingVo.BlueAutoDecompose = on;
            break;
        default:
            break;
    }
}

void ItemProxy::UseritemResponse(bool result, std::int32_t targetItemId) {
    // The body holds the result and then the item id: a successful use of item 3001 sends {1,
    // 3001}.
    SendNotification(N::USER_ITEM_RESPONSE, std::vector<std::int32_t>{result ? 1 : 0, targetItemId});
}

// Replaces the base and recast attribute lists of an heirloom with the table's values for the
// player's school and level. It returns false and leaves the record alone when the item, school or
// level has no row.
bool ItemProxy::getCJBItemVo(ItemVO* vo) {
    // The index is built on the first call, even one with a null record, and kept. It holds
    // pointers into the static table, so the table's rows must stay where they are.
    if (!cjbBuilt) {
        cjbBuilt = true;
        for (const ChuanjiabaoPo& row : StaticDataManager::Instance().GetStaticData<ChuanjiabaoPo>())
            CJBDic[row.equipId][row.liuPai].emplace(row.lv, &row);  // the first row of a triple wins
    }
    if (!vo) return false;
    const auto item = CJBDic.find(vo->itemId);
    if (item == CJBDic.end()) return false;
    const auto& genre = ItemSeams::Instance().curGenreId;
    const std::optional<std::int32_t> school = genre();
    if (!school) return false;
    const auto bySchool = item->second.find(*school);
    if (bySchool == item->second.end()) return false;
    // The level must match a row exactly, with no fallback to a lower one. Roles above the cap use
    // the cap's row.
    const auto byLevel = bySchool->second.find(std::min(RoleLevel(), kHeirloomLevelCap));
    if (byLevel == bySchool->second.end()) return false;
    const ChuanjiabaoPo& row = *byLevel->second;
    try {
        // Both lists are parsed into locals and moved into the record only after the last pair has
        // parsed, so an error cannot leave it half replaced.
        std::vector<EquipmentAttributeVO> base;
        const IdValueVO<int, int> attr1 = ParseAttributePair(row.attr1, "ChuanjiabaoPo.attr1");
        base.push_back({attr1.id, attr1.value, 0});
        std::vector<EquipmentAttributeVO> recast;
        std::size_t start = 0;
        // Cuts the text at commas: two pairs take two rounds, the second running to the end. An
        // empty attr2 skips the loop, and the empty list then replaces the recast list.
        while (!row.attr2.empty() && start <= row.attr2.size()) {
            const std::size_t comma = row.attr2.find(',', start);
            const std::string piece =
                row.attr2.substr(start, comma == std::string::npos ? comma : comma - start);
            const IdValueVO<int, int> pair = ParseAttributePair(piece, "ChuanjiabaoPo.attr2");
            recast.push_back({pair.id, pair.value, 0});
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        vo->equipmentAttrList = std::move(base);
        vo->equipmentRecastAttrList = std::move(recast);
    } catch (const std::invalid_argument& error) {
        // A broken row leaves the record as the server sent it.
        host::Log::Error(error.what());
        return false;
    }
    return true;
}

ItemVOPtr ItemProxy::GetItemByIndex(std::int32_t index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second;
}

// Searches all places, so the result can be a worn piece or one in the warehouse.
// GetParcelItemVOByID looks in the bag only.
ItemVOPtr ItemProxy::GetItemById(std::int32_t id) const {
    for (const ItemVOPtr& item : m_itemList)
        if (item->itemId == id) return item;
    return nullptr;
}

std::int32_t ItemProxy::GetIndexByID(std::int32_t id) const {
    const ItemVOPtr item = GetItemById(id);
    return item ? item->index : kNoIndex;
}

ItemVOPtr ItemProxy::GetParcelItemVOByID(std::int32_t id) const {
    for (const ItemVOPtr& item : parcel_itemList)
        if (item->itemId == id) return item;
    return nullptr;
}

std::int32_t ItemProxy::GetParcelIndexByID(std::int32_t id) const {
    const ItemVOPtr item = GetParcelItemVOByID(id);
    return item ? item->index : kNoIndex;
}

std::int32_t ItemProxy::GetParcelItemNumByID(std::int32_t id) const {
    // Summed wide: stacks the server sends near int32's bound would overflow the count.
    std::int64_t total = 0;
    for (const ItemVOPtr& item : parcel_itemList)
        if (item->itemId == id) total += item->num;
    // Two stacks of 2000000000 sum to 4000000000 and are returned as 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

ItemList* ItemProxy::GetparcelItemListByType(std::int32_t type) {
    // The range test also keeps the lookup below from adding a tab for an unknown type. The
    // pointer leads to the live list, not to a copy.
    if (type < 1 || type > 3) return nullptr;
    return &parcel_itemDic[std::to_string(type)];
}

ItemList& ItemProxy::getParcelEquip() { return parcel_itemDic["1"]; }

ItemList ItemProxy::GetParcelItemsBySubType(std::int32_t subType) const {
    return Filter(parcel_itemList, [subType](const ItemVO& item) { return item.subType == subType; });
}

ItemList ItemProxy::getParcelCanUseGemstone() const {
    return Filter(parcel_itemList, [](const ItemVO& item) {
        const NewItemPo* row = ItemRowOf(item.itemId);
        // The subtype comes from the record and the gem level from the table row; a gem of level
        // 14 still counts, one of level 15 does not.
        return item.subType == static_cast<std::int32_t>(CommonEnum::PropSubType::gemstone) && row &&
               row->gemLv <= 14;
    });
}

ItemList ItemProxy::getSoulStonList(std::int32_t Index) const {
    return Filter(parcel_itemList, [Index](const ItemVO& item) {
        const NewItemPo* row = ItemRowOf(item.itemId);
        return row && row->type == static_cast<std::int32_t>(CommonEnum::ItemType::SoulStone) &&
               row->subType == Index;
    });
}

ItemVOPtr ItemProxy::getRoleEquipByType(CommonEnum::EquipmentSubType type) const {
    for (const ItemVOPtr& item : role_equipmentList)
        if (item->subType == static_cast<std::int32_t>(type)) return item;
    return nullptr;
}

bool ItemProxy::getRoleEquipById(std::int32_t id) const {
    return std::any_of(role_equipmentList.begin(), role_equipmentList.end(),
                       [id](const ItemVOPtr& item) { return item->itemId == id; });
}

ItemVOPtr ItemProxy::getEquip_SoulStoneByType(std::int32_t Id) const {
    // The parameter is a slot number counted from the end of the worn range: slot 1 is the cell
    // kWornLast + 1.
    for (const ItemVOPtr& item : equip_soulStoneList)
        if (item->index == Id + kWornLast) return item;
    return nullptr;
}

ItemList ItemProxy::GetEquipByLevelAndQuality(std::int32_t level, std::int32_t quality) const {
    return Filter(role_equipmentList, [level, quality](const ItemVO& item) {
        const NewItemPo* row = ItemRowOf(item.itemId);
        return row && row->lv >= level && row->quality >= quality;
    });
}

ItemList ItemProxy::GetUnEquipByLevelAndQuality(std::int32_t level, std::int32_t quality) const {
    return Filter(parcel_itemList, [level, quality](const ItemVO& item) {
        const NewItemPo* row = ItemRowOf(item.itemId);
        return row && row->type == NewItemPo::kEquipmentType && row->lv >= level && row->quality >= quality;
    });
}

// Unlike the search without a position, this one leaves out locked pieces. The unnamed last
// parameter has no effect.
ItemList ItemProxy::GetUnEquipByLevelAndQualityAndPosition(std::int32_t level, std::int32_t quality,
                                                           std::int32_t position, std::int32_t) const {
    return Filter(parcel_itemList, [level, quality, position](const ItemVO& item) {
        const NewItemPo* row = ItemRowOf(item.itemId);
        return row && row->type == NewItemPo::kEquipmentType && row->lv >= level && row->quality >= quality &&
               row->subType == position && item.locked == 0;
    });
}

// A new list with the worn pieces first and the bag after them.
ItemList ItemProxy::getChatShowItemList() const {
    ItemList list = role_equipmentList;
    list.insert(list.end(), parcel_itemList.begin(), parcel_itemList.end());
    return list;
}

ItemList ItemProxy::GetCanShelvesPropList() const {
    // The listing time is in whole seconds of the server clock.
    const std::int64_t now = GameApp::getServerTime() / 1000;
    return Filter(parcel_itemList, [now](const ItemVO& item) {
        const NewItemPo* row = ItemRowOf(item.itemId);
        // The clock must be past the listing time: with sellDttm at 1000 an item is left out at
        // second 1000 and listed from 1001.
        return row && row->auctionPrice > 0 && item.bind == 0 && item.locked == 0 && now - item.sellDttm > 0;
    });
}

// Merging needs two stacks that are not full. With a maximum of 99, stacks of 99, 40 and 10 give
// true, while 99 and 40 give false.
bool ItemProxy::CanMerge(std::int32_t itemId) const {
    const NewItemPo* row = ItemRowOf(itemId);
    if (!row) return false;
    std::int32_t stacks = 0;
    for (const ItemVOPtr& item : parcel_itemList)
        if (item->itemId == itemId && item->num != row->max) ++stacks;
    return stacks > 1;
}

// More than a query: it shows the tip when no cell is free. While bagNum is 0 the bag counts as
// full.
bool ItemProxy::canPutinBackpack() const {
    const auto count = static_cast<std::int32_t>(parcel_itemList.size());
    if (count >= bagNum) PopTips::ShowPopTips(LocalizationText::GetText(kBagFullTip));
    return count < bagNum;
}

bool ItemProxy::canPutinBackpack(std::int32_t number) const {
    // Counted in 64 bits so that adding a large number cannot overflow. With 48 of 50 cells
    // filled, 2 more fit, while 3 bring the tip and false.
    const auto count = static_cast<std::int64_t>(parcel_itemList.size());
    if (count >= bagNum || count + number > bagNum)
        PopTips::ShowPopTips(LocalizationText::GetText(kBagFullTip));
    return count + number <= bagNum;
}

std::int32_t ItemProxy::CellPriceCount() {
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(1);
    // The prices are separated by bars, so there is one more price than bars: "10|20|30" gives 3.
    // A missing row gives 0.
    return param ? static_cast<std::int32_t>(std::count(param->param.begin(), param->param.end(), '|')) + 1
                 : 0;
}

bool ItemProxy::getCanUnlockCell(bool showAlert) const {
    const std::int32_t prices = CellPriceCount();
    std::int32_t vipExtra = 0;
    if (VipProxy* vip = host::Registered<VipProxy>()) {
        std::int32_t extra = 0;
        // The VIP figure counts only when VipDetect returns true; showAlert is handed on to it.
        if (vip->VipDetect(kVipBagMaxCount, extra, showAlert)) vipExtra = extra;
    }
    // The limit is 25 cells plus 5 for each price and each VIP extra. Ten prices and 2 extras give
    // 25 + 5 * 12 = 85, so a bag of 80 can grow and one of 85 cannot.
    return bagNum < 25 + 5 * (prices + vipExtra);
}

// Checks one refining step of a piece: the row for its current refine level, the piece's level and
// quality, the copper, and a second piece to use up.
bool ItemProxy::IsCanRefine(const ItemVO& vo, std::int32_t copper) const {
    const AffinagePo* refine = nullptr;
    for (const AffinagePo& row : StaticDataManager::Instance().GetStaticData<AffinagePo>()) {
        if (row.affinageLevel == vo.refineLv) {
            refine = &row;
            break;
        }
    }
    const NewItemPo* item = ItemRowOf(vo.itemId);
    if (!refine || !item || item->lv < 60 || item->quality < refine->itemQuality || refine->cost > copper)
        return false;
    // The second piece must be unlocked, in the bag, of the same subtype, at least the piece's
    // level and at least the quality the row needs.
    const ItemList fodder =
        GetUnEquipByLevelAndQualityAndPosition(item->lv, refine->needQuality, vo.subType, 0);
    // The piece itself can lie in the bag and match the search, so its own cell is excluded.
    return std::any_of(fodder.begin(), fodder.end(),
                       [&vo](const ItemVOPtr& other) { return other->index != vo.index; });
}

// With a record it answers for that piece, with null for the worn pieces as a whole. The system's
// opening level is checked before either.
bool ItemProxy::IsCanRefineAtRoleEquip(const ItemVO* itemVO) const {
    if (!RoleInfoProxy::Current()) return false;
    const OpenSystemPo* open = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(kRefineSystem);
    if (!open || RoleLevel() < open->openLv) return false;
    const std::vector<AffinagePo>& refines = StaticDataManager::Instance().GetStaticData<AffinagePo>();
    if (refines.empty()) return false;
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Without a resource model the copper is 0, so only a step that costs nothing could pass.
    const std::int32_t copper = points ? points->getPoint(100002) : 0;
    // Takes the last row as the highest refine level, so the table has to end with it. A piece
    // already at that level is turned down before IsCanRefine runs.
    const std::int32_t top = refines.back().affinageLevel;
    if (itemVO) return itemVO->refineLv < top && IsCanRefine(*itemVO, copper);
    return std::any_of(role_equipmentList.begin(), role_equipmentList.end(), [&](const ItemVOPtr& worn) {
        return worn->refineLv < top && IsCanRefine(*worn, copper);
    });
}

// Tells whether an equipment piece would make the player stronger if worn. A career of 0 fits
// every clan; another value must equal the player's clan.
bool ItemProxy::PowerUp(const ItemVO& itemvo) const {
    const NewItemPo* row = ItemRowOf(itemvo.itemId);
    if (!row || row->type != NewItemPo::kEquipmentType) return false;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (row->career != 0 && (!role || row->career != role->roleBaseInfo().clan)) return false;
    const PowerProxy* power = host::Registered<PowerProxy>();
    if (!power) return false;
    const std::int32_t p = power->getEquipmentPower(itemvo);
    for (const ItemVOPtr& worn : role_equipmentList) {
        const NewItemPo* wornRow = ItemRowOf(worn->itemId);
        // The first worn piece of the same subtype decides, and equal power is no gain: 500
        // against a worn 500 gives false. With nothing worn in that slot the answer is true.
        if (wornRow && wornRow->subType == row->subType) return power->getEquipmentPower(*worn) < p;
    }
    return true;
}

std::string ItemProxy::toJasonStrByItemVo(const ItemVO& itemVo) const {
    return ChatItemVO::buildChatItemVoByItemVo(itemVo).ToJson();
}

ItemVOPtr ItemProxy::toItemVoByJson(const std::string& jsonStr) const {
    const std::optional<ChatItemVO> record = ChatItemVO::FromJson(jsonStr);
    // A text that gives no record returns null without a log line here; only the unknown item
    // below is logged.
    if (!record) return nullptr;
    // Another player's record of an item this client does not know opens nothing.
    if (!ItemRowOf(record->itemId)) {
        host::Log::Error("chat item record refused: item " + std::to_string(record->itemId) +
                         " is not in the item table");
        return nullptr;
    }
    return std::make_shared<ItemVO>(record->toItemVO());
}

ItemVOPtr ItemProxy::buildItemVoByByteArray(ByteArray& byteArray) {
    // An item id without a table row throws UnknownItemError, which passes through to the caller.
    return Message::ItemMessage::ReadItem(byteArray, Message::ItemMessage::Form::DropBroadcast);
}

ItemVOPtr ItemProxy::buildEquipedData(ByteArray& byteArray) {
    return Message::ItemMessage::ReadEquipedData(byteArray);
}

// Empties the map and the lists together, since a list left filled would show records that
// DeleteItem can no longer reach. No notification is sent, and CJBDic stays because it comes from
// a static table.
void ItemProxy::Reset() {
    cells_.clear();
    m_itemList.clear();
    parcel_itemList.clear();
    parcel_itemDic = {{"1", {}}, {"2", {}}, {"3", {}}};
    m_itemListTemp.clear();
    warehours_itemList.clear();
    role_equipmentList.clear();
    equip_soulStoneList.clear();
    Toggle = {};
    itemSettingVo = {};
    // Bag updates are sent again until the server switches them off.
    IsRefresh = true;
}

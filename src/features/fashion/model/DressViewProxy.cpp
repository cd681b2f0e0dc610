/*
 * Holds the player's appearances, the treasure-point level and the look now worn, and answers the
 * screen's questions about them. Requests go out through NetMgr; the answers arrive in the Receive
 * methods, which update the records before they notify the facade, so listeners read the new
 * state. The full list and the lists by type and group share their records, and putData rebuilds
 * both together. A look for another role that arrives while the screen is open is held until
 * RunPendingAction. The cost and condition helpers parse their text afresh on each call and
 * compare it with the bag and the copper.
 */
#include "features/fashion/model/DressViewProxy.h"

#include <algorithm>
#include <limits>

#include "base/math/BoundedInt.h"
#include "combat/entity/CharacterWrap.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/TreasurePointPo.h"
#include "core/wire/ByteArray.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/fashion/FashionSeams.h"
#include "features/fashion/model/DressCondition.h"
#include "features/items/model/ItemProxy.h"
#include "host/anim/Animator.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/tips/PopTips.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

void SendPeriod(std::int32_t command, std::int32_t dressId, std::int32_t period) {
    NetMgr::Instance().SendRequest(wire::Outgoing(command, Message::DressPeriodRecord{dressId, period}));
}

void SendId(std::int32_t command, std::int32_t dressId) {
    NetMgr::Instance().SendRequest(wire::Outgoing(command, Message::DressIdRecord{dressId}));
}

Hero* DressSceneHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

// Without the item model the count is 0, so a cost that asks for at least one item counts as
// unmet.
std::int32_t BagCount(std::int32_t itemId) {
    const ItemProxy* items = ItemProxy::Current();
    return items ? items->GetParcelItemNumByID(itemId) : 0;
}

std::int32_t Copper() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(DressViewProxy::kCopper) : 0;
}

// The first kind-1 entry naming an item (not copper), or none.
std::optional<DressCondition::Entry> ItemEntry(const std::string& str) {
    // An unreadable entry has kind 0 and is passed over. The entry is returned by value because
    // the parsed list ends with the loop. For example, "1|500|3" asks for 3 of item 500, provided
    // 500 is not kCopper.
    for (const DressCondition::Entry& entry : DressCondition::Entries(str))
        if (DressCondition::Kind(entry) == 1 && entry.size() >= 3 && entry[1] != DressViewProxy::kCopper)
            return entry;
    return std::nullopt;
}

// The counterpart of ItemEntry: same kind and length, but the id must be kCopper, and the third
// field is the amount.
std::optional<DressCondition::Entry> CopperEntry(const std::string& str) {
    for (const DressCondition::Entry& entry : DressCondition::Entries(str))
        if (DressCondition::Kind(entry) == 1 && entry.size() >= 3 && entry[1] == DressViewProxy::kCopper)
            return entry;
    return std::nullopt;
}

bool AllOfKindOne(const std::vector<DressCondition::Entry>& entries) {
    // The empty test is needed because all_of is true for an empty list. The length test lets
    // callers read fields 1 and 2 unchecked.
    return !entries.empty() &&
           std::all_of(entries.begin(), entries.end(), [](const DressCondition::Entry& e) {
               return DressCondition::Kind(e) == 1 && e.size() >= 3;
           });
}

// The slot of DressNow a type's resource goes to; none for another type.
std::int32_t* NowSlot(DressNow& now, std::int32_t type) {
    // The type comes from a table and may lie outside the enum. It then matches no case and ends
    // at the null return, which callers must test.
    switch (static_cast<DressType>(type)) {
        case DressType::CLOTH:
            return &now.modelAvatar;
        case DressType::RIDE:
            return &now.horseId;
        case DressType::WING:
            return &now.wingAvatar;
        case DressType::WEAPON:
            return &now.weaponAvatar;
    }
    return nullptr;
}

}  // namespace

DressViewProxy::DressViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

// The manager was given a raw pointer in the constructor, so it has to be withdrawn before this
// object is gone.
DressViewProxy::~DressViewProxy() { DataModelManager::UnregisterDataModel(this); }

DressViewProxy* DressViewProxy::Current() { return host::Registered<DressViewProxy>(); }

// The level is raised here without waiting for an answer, and only when the table has a next row;
// the request is sent either way. The points stay as they are. The next 12001 or 12002 message
// overwrites both with the server's numbers.
void DressViewProxy::LevelUpTreasurePoint() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_DRESS_TREASURE_POINT_LEVEL_UP));
    if (!HasNextTreasureLevel()) return;
    ++treasurePoint.level;
    NotifyFacade(N::TREASURE_POINT_LEVEL_UP);
}

// Here and in reFeeDress, type is the period bought (1 to 3), not a DressType.
void DressViewProxy::unlockDress(std::int32_t dressId, std::int32_t type) {
    SendPeriod(ProtocolIn::CMD_DRESS_UNLOCK_ONE, dressId, type);
}

// Only sends the request. The records change when the answer reaches ReceiveDressOn; the
// lower-case dressOn is the one that edits them directly.
void DressViewProxy::DressOn(std::int32_t dressId) { SendId(ProtocolIn::CMD_DRESS_DRESS_CURRENT, dressId); }

void DressViewProxy::UnDress(std::int32_t dressId) { SendId(ProtocolIn::CMD_DRESS_DRESS_DOWN, dressId); }

void DressViewProxy::GetCurrentDressInfo() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_DRESS_CURRENT_INFO));
}

void DressViewProxy::reFeeDress(std::int32_t dressId, std::int32_t type) {
    SendPeriod(ProtocolIn::CMD_DRESS_DRESS_REFEE, dressId, type);
}

void DressViewProxy::ReceiveAllDress(const Message::DressListRecord& record) {
    treasurePoint.level = record.level;
    treasurePoint.pointNum = record.pointNum;
    std::vector<DressVOPtr> list;
    list.reserve(record.list.size());
    // New records are made for each list, so a DressVOPtr kept from an earlier list no longer
    // follows later changes.
    for (const Message::DressEntryRecord& entry : record.list) {
        auto vo = std::make_shared<DressVO>();
        vo->dressId = entry.dressId;
        vo->dressState = entry.dressState;
        vo->dressLockState = entry.dressLockState;
        vo->deadLine = entry.deadLine;
        list.push_back(std::move(vo));
    }
    putData(std::move(list));
    NotifyFacade(N::DRESS_VIEW_UPDATE);
}

// Rows must be attached before parseData, which skips records without one. Such a record still
// goes into dataList, so getDressByID finds it although it is in no group.
void DressViewProxy::putData(std::vector<DressVOPtr> list) {
    dataList.clear();
    dressMap.clear();
    for (const DressVOPtr& vo : list)
        if (const DressPo* row = StaticDataManager::Instance().GetStaticData<DressPo>(vo->dressId))
            vo->po = *row;
    parseData(list);
    dataList = std::move(list);
}

void DressViewProxy::parseData(const std::vector<DressVOPtr>& list) {
    for (const DressVOPtr& vo : list) {
        if (!vo->po) continue;
        const DressPo& row = *vo->po;
        // Only worn records write to dressNow, so a type with nothing worn in this list leaves its
        // slot untouched.
        if (vo->Worn())
            if (std::int32_t* slot = NowSlot(dressNow, row.type)) *slot = row.resourceId;
        if (vo->Unlocked() && row.type == static_cast<std::int32_t>(DressType::RIDE)) ReportMountTrigger();
        // This test comes after the worn and mount steps on purpose of order: a record with isOpen
        // 1 still sets the look and reports the mount, but is not listed in a group.
        if (row.isOpen == 1) continue;
        // The inner maps and lists are created on first use, and a group keeps the order of the
        // server's list. A record of type 3 and group 12 lands in dressMap[3][12].
        dressMap[row.type][row.groupid].push_back(vo);
    }
}

void DressViewProxy::ReportMountTrigger() {
    if (SystemOpenProxy* open = SystemOpenProxy::Current())
        open->saveSystemOpenStateByType(SystemOpenTriggerType::GET_HORSE, 0);
}

void DressViewProxy::ReceiveTreasurePoint(const Message::TreasurePointRecord& record) {
    treasurePoint.level = record.level;
    treasurePoint.pointNum = record.pointNum;
    NotifyFacade(N::TREASURE_POINT_VIEW_UPDATE);
}

void DressViewProxy::SetWorn(std::int32_t id, std::int32_t state) {
    // -1 is the server's "none". An id that is not in the list is ignored as well.
    if (id == -1) return;
    if (const DressVOPtr vo = getDressByID(id)) vo->dressState = state;
}

void DressViewProxy::ReceiveDressOn(const Message::DressOnRecord& record) {
    dressNow.fromback = true;
    SetWorn(record.idOn, 1);
    SetWorn(record.idOff, 0);
    // Must follow both SetWorn calls, because it picks the look from the worn flags. With idOn 301
    // and idOff 305 of one type, running it earlier could still take the resource of 305.
    checkUnlockInfo();
    NotifyFacade(N::DRESS_ON_ONE);
}

// Changes the worn flags but does not recompute the resource ids in dressNow; ApplyOwnLook sets
// all four when the role's look arrives.
void DressViewProxy::ReceiveDressOff(const Message::DressOffRecord& record) {
    dressNow.fromback = true;
    SetWorn(record.idOff, 0);
    SetWorn(record.idOn, 1);
    NotifyFacade(N::DRESS_OFF_CURRENT);
}

// Copies the worn records' resource ids into dressNow and, when there is a hero, their dress ids
// into the hero's record. It walks dataList and not the groups, so worn records with isOpen 1
// count too. If two records of one type are worn, the later one wins.
void DressViewProxy::checkUnlockInfo() {
    Hero* hero = DressSceneHero();
    CharacterVo* record = hero ? hero->characterVo.get() : nullptr;
    for (const DressVOPtr& vo : dataList) {
        if (!vo->Worn() || !vo->po) continue;
        const DressPo& row = *vo->po;
        switch (static_cast<DressType>(row.type)) {
            case DressType::CLOTH:
                dressNow.modelAvatar = row.resourceId;
                if (record) record->bodyDressId = vo->dressId;
                break;
            case DressType::WING:
                dressNow.wingAvatar = row.resourceId;
                if (record) record->wingDressId = vo->dressId;
                break;
            case DressType::WEAPON:
                dressNow.weaponAvatar = row.resourceId;
                if (record) record->weaponDressId = vo->dressId;
                break;
            case DressType::RIDE:
                dressNow.horseId = row.resourceId;
                ReportMountTrigger();
                break;
        }
    }
}

// The player's own look is applied at once, even with the screen open. For another role it depends
// on the screen: open, the look is held; closed, it is applied directly.
void DressViewProxy::ReceiveCurrentDress(const Message::CurrentDressRecord& record) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (role && record.roleId == role->roleBaseInfo().roleid) {
        ApplyOwnLook(record);
        return;
    }
    if (m_isViewOpen) {
        // There is room for one held look, so a newer one replaces it.
        action = record;
        return;
    }
    ApplyOtherLook(record, true);
}

// The record carries two sets of ids: bodyId, horseId, wingId and weaponId are model resources,
// while the dress-prefixed fields are rows of the dress table. dressNow and the mount flag are set
// before the hero is looked up, so they are current even without a scene.
void DressViewProxy::ApplyOwnLook(const Message::CurrentDressRecord& record) {
    dressNow.horseId = record.horseId;
    dressNow.modelAvatar = record.bodyId;
    dressNow.wingAvatar = record.wingId;
    dressNow.weaponAvatar = record.weaponId;
    isChooseOnHorse = record.dressHorseId > 0;
    FashionSeams::Instance().changeDress(record);
    Hero* hero = DressSceneHero();
    if (!hero || !hero->characterVo) return;
    CharacterVo& vo = *hero->characterVo;
    vo.setCurrentDress(record.dressBodyId, record.dressHorseId, record.dressWingId, record.dressWeaponId);
    // Takes resource ids in the order body, weapon, wing, horse, whereas setCurrentDress takes
    // dress ids in the order body, horse, wing, weapon. All are plain integers, so the compiler
    // will not catch a swap.
    hero->updateAvatar(record.bodyId, record.weaponId, record.wingId, record.horseId, false);
    vo.modelAvatar = record.bodyId;
    vo.wingAvatar = record.wingId;
    vo.weaponAvatar = record.weaponId;
}

// Does nothing when the role is not in the scene or its character is not a Player. The flag direct
// is true for a look applied on arrival and also sets the animator's Idle; a look that was held
// passes false and leaves the animator alone.
void DressViewProxy::ApplyOtherLook(const Message::CurrentDressRecord& record, bool direct) {
    SceneController* scene = SceneController::instance();
    Character* character = scene ? scene->getCharacterByRoleId(record.roleId) : nullptr;
    auto* player = dynamic_cast<Player*>(character);
    if (!player || !player->characterVo) return;
    CharacterVo& vo = *player->characterVo;
    vo.setCurrentDress(record.dressBodyId, record.dressHorseId, record.dressWingId, record.dressWeaponId);
    player->updateAvatar(record.bodyId, record.weaponId, record.wingId, record.horseId, false);
    vo.modelAvatar = record.bodyId;
    vo.horseResourceId = record.horseId;
    vo.wingAvatar = record.wingId;
    vo.weaponAvatar = record.weaponId;
    if (direct && player->animator) player->animator->SetBool("Idle", true);
}

void DressViewProxy::RunPendingAction() {
    if (!action) return;
    // The held look is copied out and cleared before it is applied, so one look runs once and a
    // second call does nothing.
    const Message::CurrentDressRecord held = *action;
    action.reset();
    ApplyOtherLook(held, false);
}

void DressViewProxy::ReceiveUnlock(const Message::DressUnlockRecord& record) {
    // The record is changed in place, so the group lists show the new period too. The notification
    // goes out even when the id is not in the list.
    if (const DressVOPtr vo = getDressByID(record.dressId)) {
        vo->dressLockState = record.dressLockState;
        vo->deadLine = record.deadLine;
    }
    NotifyFacade(N::DRESS_UNLOCK_ONE);
}

void DressViewProxy::ReceiveBackToIdle(std::int64_t roleId) {
    SceneController* scene = SceneController::instance();
    if (!scene) return;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const bool own = role && roleId == role->roleBaseInfo().roleid;
    // The own character is taken from the scene's hero, the others are found by role id. Without
    // the role model even the own id goes through the lookup.
    Character* character = own ? scene->hero() : scene->getCharacterByRoleId(roleId);
    if (!character) return;
    // The cast gives null for a missing wrap or one of another class, and the message then has no
    // effect.
    if (auto* wrap = dynamic_cast<CharacterWrap*>(character->characterWrap.Get())) wrap->ToIdleState();
}

void DressViewProxy::ReceiveUnlockSuccess(std::int32_t dressId) {
    // The name comes from the table and not from dataList, so the tip also shows for an appearance
    // that is not listed. The lock state is not touched here; ReceiveUnlock does that.
    const DressPo* row = StaticDataManager::Instance().GetStaticData<DressPo>(dressId);
    if (row) PopTips::ShowPopTips("成功解锁外观：" + row->name);
}

std::int32_t DressViewProxy::getHorse() const {
    const Hero* hero = DressSceneHero();
    return hero && hero->characterVo ? hero->characterVo->horseDressId : 0;
}

// Returns the shared record itself, so what a caller changes shows in every list holding it. Null
// when the id is not listed; the first match wins.
DressVOPtr DressViewProxy::getDressByID(std::int32_t id) const {
    for (const DressVOPtr& vo : dataList)
        if (vo->dressId == id) return vo;
    return nullptr;
}

// The pointer leads into a record of dataList. Do not keep it across putData or Reset, which may
// free that record.
const DressPo* DressViewProxy::getDressPoByResourceId(std::int32_t resId) const {
    for (const DressVOPtr& vo : dataList)
        if (vo->po && vo->po->resourceId == resId) return &*vo->po;
    return nullptr;
}

bool DressViewProxy::HasNextTreasureLevel() const {
    // The level is the server's: at the largest number there is no next one to look up.
    return treasurePoint.level < std::numeric_limits<std::int32_t>::max() &&
           StaticDataManager::Instance().GetStaticData<TreasurePointPo>(treasurePoint.level + 1) != nullptr;
}

// Checks in turn that a next level exists, that the points suffice, and that the bag and the
// copper cover the cost. Treasure costs have no kind in front: "500|3" means 3 of item 500, where
// an unlock condition would write "1|500|3".
bool DressViewProxy::CheckDressIfCanLevelUp() const {
    StaticDataManager& tables = StaticDataManager::Instance();
    if (!HasNextTreasureLevel()) return false;
    const TreasurePointPo* row = tables.GetStaticData<TreasurePointPo>(treasurePoint.level);
    if (!row || treasurePoint.pointNum < row->nextLevelNeed) return false;
    const std::vector<DressCondition::Entry> cost = DressCondition::Entries(row->cost);
    for (const DressCondition::Entry& entry : cost) {
        if (entry.size() < 2 || entry[0] == kCopper) continue;
        if (BagCount(entry[0]) < entry[1]) return false;
        // Only the first readable entry that is not copper is compared with the bag; later ones
        // are not looked at.
        break;
    }
    const std::int32_t copper = getMoney(row->cost);
    // getMoney gives 0 when the cost names no copper, which passes without asking for the balance.
    return copper < 1 || Copper() >= copper;
}

// False only while the screen is open on the ride type.
bool DressViewProxy::CheckIfCanChangeZoom() const {
    return !(m_isViewOpen && m_dressType == DressType::RIDE);
}

DressVOPtr DressViewProxy::getDressVoByType(DressType type) const {
    for (const DressVOPtr& vo : dataList)
        if (vo->po && vo->po->type == static_cast<std::int32_t>(type) && vo->dressState >= 1) return vo;
    return nullptr;
}

// Points into dressMap, so it is good only until putData or Reset clears the map. Null when the
// type has no listed group.
const DressViewProxy::GroupMap* DressViewProxy::getDataByType(DressType type) const {
    const auto it = dressMap.find(static_cast<std::int32_t>(type));
    return it == dressMap.end() ? nullptr : &it->second;
}

// Returns the group that the given appearance belongs to. The list is a copy and can outlive a
// rebuild, but its records are still the shared ones.
std::vector<DressVOPtr> DressViewProxy::getDressList(std::int32_t id) const {
    const DressVOPtr vo = getDressByID(id);
    if (!vo || !vo->po) return {};
    const auto type = dressMap.find(vo->po->type);
    if (type == dressMap.end()) return {};
    const auto group = type->second.find(vo->po->groupid);
    return group == type->second.end() ? std::vector<DressVOPtr>{} : group->second;
}

// Turns the hero's mount from a dress id into a model resource id; 0 stands for no mount as well
// as for a missing row.
std::int32_t DressViewProxy::getHorseResourceId() const {
    const std::int32_t horse = getHorse();
    if (horse == 0) return 0;
    const DressPo* row = StaticDataManager::Instance().GetStaticData<DressPo>(horse);
    return row ? row->resourceId : 0;
}

bool DressViewProxy::checkOpenDress(std::int32_t id) const {
    const DressVOPtr vo = getDressByID(id);
    return vo && vo->Unlocked();
}

std::int32_t DressViewProxy::getAllEquipLevel() {
    const StrengthenViewProxy* strengthen = StrengthenViewProxy::Current();
    if (!strengthen) return 0;
    // Summed in 64 bits and clamped at the end: two levels of 2000000000 make 4000000000, which an
    // int32 cannot hold.
    std::int64_t sum = 0;
    for (const auto& [slot, level] : strengthen->Dic_Slot_LV) sum += level;
    return bounded::Clamp(sum);
}

std::int32_t DressViewProxy::getWeaponLevel() {
    const StrengthenViewProxy* strengthen = StrengthenViewProxy::Current();
    return strengthen ? strengthen->LevelOf(1) : 0;
}

std::int32_t DressViewProxy::getGemAllLevel() {
    const GemProxy* gems = GemProxy::Current();
    return gems ? gems->allGemLevel() : 0;
}

// Reads the first entry only, as "7|level|quality", and counts the role's equipment that reaches
// both. For "7|40|3" an item of level 45 and quality 3 counts, one of level 45 and quality 2 does
// not. A missing field reads as 0 and so sets no real bound.
std::int32_t DressViewProxy::getConditionWeaponCount(const std::string& str) {
    const std::vector<DressCondition::Entry> entries = DressCondition::Entries(str);
    if (entries.empty() || DressCondition::Kind(entries.front()) != 7) return 0;
    const std::int32_t level = DressCondition::Field(entries.front(), 1);
    const std::int32_t quality = DressCondition::Field(entries.front(), 2);
    ItemProxy* items = ItemProxy::Current();
    if (!items) return 0;
    std::int32_t count = 0;
    StaticDataManager& tables = StaticDataManager::Instance();
    for (const ItemVOPtr& item : items->getRoleEquip()) {
        if (!item) continue;
        const NewItemPo* row = tables.GetStaticData<NewItemPo>(item->itemId);
        if (row && row->quality >= quality && row->lv >= level) ++count;
    }
    return count;
}

// Edits the local records only: nothing is sent, no one is notified and dressNow stays as it is.
// Ids not in the list are skipped.
void DressViewProxy::dressOn(std::int32_t idOn, std::int32_t idOff) {
    if (const DressVOPtr on = getDressByID(idOn)) on->dressState = 1;
    if (const DressVOPtr off = getDressByID(idOff)) off->dressState = 0;
}

std::string DressViewProxy::getItemId(const std::string& str) {
    const std::optional<DressCondition::Entry> entry = ItemEntry(str);
    return entry ? std::to_string((*entry)[1]) : std::string();
}

// False when the text names no item at all, unlike getMoneyEnough, which is true when no copper is
// asked for.
bool DressViewProxy::checkContainItem(const std::string& str) {
    const std::optional<DressCondition::Entry> entry = ItemEntry(str);
    return entry && BagCount((*entry)[1]) >= (*entry)[2];
}

std::int32_t DressViewProxy::getItemCount(const std::string& str) {
    const std::optional<DressCondition::Entry> entry = ItemEntry(str);
    // Without an item entry the count is 1, not 0, so a result of 1 does not prove that an item is
    // required.
    return entry ? (*entry)[2] : 1;
}

std::int32_t DressViewProxy::getMoneyCount(const std::string& str) {
    const std::optional<DressCondition::Entry> entry = CopperEntry(str);
    return entry ? (*entry)[2] : 0;
}

bool DressViewProxy::getMoneyEnough(const std::string& str) {
    const std::optional<DressCondition::Entry> entry = CopperEntry(str);
    return !entry || Copper() >= (*entry)[2];
}

// Copper entries pass as well, since only the kind and the number of fields are tested. One
// unreadable entry makes the result false.
bool DressViewProxy::checkOnlyItem(const std::string& str) {
    return AllOfKindOne(DressCondition::Entries(str));
}

bool DressViewProxy::checkOnlyItemEnough(const std::string& str) {
    const std::vector<DressCondition::Entry> entries = DressCondition::Entries(str);
    // True when the bag holds fewer than the first entry asks for: with "1|500|3", 2 in the bag
    // gives true and 3 gives false. AllOfKindOne has to come first, as it guarantees that the
    // first entry and its fields exist.
    return AllOfKindOne(entries) && BagCount(entries.front()[1]) < entries.front()[2];
}

// Reads treasure costs, where the id is the first field. -1 means that no item is named.
std::int32_t DressViewProxy::getItemIdTreas(const std::string& str) {
    for (const DressCondition::Entry& entry : DressCondition::Entries(str))
        if (entry.size() >= 2 && entry[0] != kCopper && entry[0] != 0) return entry[0];
    return -1;
}

std::int32_t DressViewProxy::getMoney(const std::string& str) {
    for (const DressCondition::Entry& entry : DressCondition::Entries(str))
        if (entry.size() >= 2 && entry[0] == kCopper) return entry[1];
    return 0;
}

// Drops this model's hold on the records; one that is still held elsewhere lives on through its
// shared pointer.
void DressViewProxy::Reset() {
    dataList.clear();
    dressMap.clear();
    clickHorse = false;
    isChooseOnHorse = false;
}

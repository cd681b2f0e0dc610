/*
 * Keeps the medicine state the server reports and sends the player's requests. The handlers called
 * by the decoders store the new values before they notify, so a listener that reads the model sees
 * them. Wield and unwield requests change nothing here; a slot changes when the server's answer
 * comes in. The auto-recover rate takes another path: it lives in the preferences under a key per
 * role, and Reset leaves it alone.
 */
#include "features/items/medicine/MedicamentProxy.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/SystemParamPo.h"
#include "core/records/UserItemVo.h"
#include "core/wire/ByteArray.h"
#include "features/items/medicine/MedicamentMessage.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreenSeams.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kWield = 1;
constexpr std::int32_t kUnWield = 2;

void Send(const ByteArray& request) { NetMgr::Instance().SendRequest(request); }

}  // namespace

MedicamentProxy::MedicamentProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

MedicamentProxy* MedicamentProxy::Current() { return host::Registered<MedicamentProxy>(); }

// The role id goes in front, so roles on one device keep separate rates: role 42 gives
// "42autoRecoverKey". Without a role model the id counts as 0, which is a different key from the
// role's own.
std::string MedicamentProxy::StoredKey() const {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int64_t roleId = role ? role->roleBaseInfo().roleid : 0;
    return std::to_string(roleId) + autoRecoverKey;
}

// Looks the rate up again on each call and refreshes autoRecoverRate with it. A missing parameter
// row or text that is no number gives 0.
float MedicamentProxy::getAutoRecoverRate() {
    const std::string key = StoredKey();
    if (host::Prefs::HasKey(key)) {
        autoRecoverRate = static_cast<float>(host::Prefs::GetFloat(key));
    } else {
        const SystemParamPo* row =
            StaticDataManager::Instance().GetStaticData<SystemParamPo>(kAutoRecoverParam);
        autoRecoverRate = row ? StringUtil::TryParseFloat(row->param).value_or(0.0f) : 0.0f;
    }
    return autoRecoverRate;
}

// Writes the preferences alone; the autoRecoverRate field follows at the next getAutoRecoverRate.
void MedicamentProxy::setAutoRecoverRate(float rate) {
    host::Prefs::SetFloat(StoredKey(), rate);
    host::Prefs::Save();
}

bool MedicamentProxy::medicineEquiped() const {
    for (const std::int32_t id : List_Drug_Equipped)
        if (id != 0) return true;
    return false;
}

bool MedicamentProxy::isOnlyOneHPPoint() const {
    const ItemProxy* items = ItemProxy::Current();
    if (List_Drug_Equipped.empty() || !items) return false;
    std::int64_t total = 0;
    for (const std::int32_t id : List_Drug_Equipped)
        if (id != 0) total += items->GetParcelItemNumByID(id);
    return total == 1;
}

bool MedicamentProxy::ifOpen() { return SharedFactsSeams::SystemOpen(kMedicineSystem); }

void MedicamentProxy::OnDrugOpen(std::int32_t slot1, std::int32_t slot2, std::int32_t slot3, std::int32_t hp,
                                 std::map<std::int32_t, std::int32_t> counts) {
    // Reset leaves the list empty, and the indexed writes below need all three entries.
    if (List_Drug_Equipped.size() != kSlots) List_Drug_Equipped.assign(kSlots, 0);
    List_Drug_Equipped[0] = slot1;
    List_Drug_Equipped[1] = slot2;
    List_Drug_Equipped[2] = slot3;
    mHP = hp;
    Dic_Drug_Num = std::move(counts);
    SendNotification(N::MEDICAMENTVIEW_CMD_DRUG_OPNE);
}

void MedicamentProxy::OnDrugEquip(std::int32_t slot, std::int32_t itemId) {
    // The wire counts slots from 1 and the list from 0, so slot 3 writes entry 2. A slot outside 1
    // to 3 is dropped before it can index past the list, and no listener hears of it.
    if (slot < 1 || slot > static_cast<std::int32_t>(kSlots)) {
        DebugUtil::log("位置大于3 slot:" + std::to_string(slot));
        return;
    }
    // Before the first 9000 after a logout the list has no entries yet.
    if (List_Drug_Equipped.size() != kSlots) List_Drug_Equipped.assign(kSlots, 0);
    List_Drug_Equipped[static_cast<std::size_t>(slot - 1)] = itemId;
    SendNotification(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP, std::vector<std::int32_t>{slot, itemId});
}

void MedicamentProxy::OnDrugHpPool(std::int32_t hp) {
    mHP = hp;
    SendNotification(N::MEDICAMENTVIEW_CMD_DRUG_HPPOOL, hp);
}

void MedicamentProxy::SendGetData() { Send(ByteArray::Create(ProtocolIn::CMD_DRUG_OPNE)); }

bool MedicamentProxy::SendWield(std::int32_t itemId) {
    // A list cut to nothing by Reset counts as having room. Otherwise one 0 is enough: {11, 0, 13}
    // sends the request, {11, 12, 13} shows the tip. The request names no slot, so the one filled
    // is known from the server's answer.
    bool free = List_Drug_Equipped.size() < kSlots;
    for (const std::int32_t id : List_Drug_Equipped) free = free || id == 0;
    if (!free) {
        PopTips::ShowPopTips(LocalizationText::GetText("MEDICAMENT_FULL"));
        return false;
    }
    Send(wire::Outgoing(ProtocolIn::CMD_DRUG_EQUIP, Message::DrugWieldRequest{itemId, kWield}));
    return true;
}

void MedicamentProxy::SendUnWield(std::int32_t itemId) {
    Send(wire::Outgoing(ProtocolIn::CMD_DRUG_EQUIP, Message::DrugWieldRequest{itemId, kUnWield}));
}

void MedicamentProxy::SenUse(std::int32_t place) {
    ItemProxy* items = ItemProxy::Current();
    const ItemVOPtr record = items ? items->GetItemByIndex(place) : nullptr;
    // A place that holds nothing names no item: nothing to ask the server for.
    if (!record) {
        DebugUtil::log("药剂使用的格子没有道具：" + std::to_string(place));
        return;
    }
    // The count is 1 per call, and the place goes along with the id found there.
    items->useItem(UserItemVo{record->itemId, 1, place});
}

// The list is emptied, not zeroed: its size tells the other methods that no slot data has come
// since. medicineEquiped and isOnlyOneHPPoint both answer false on an empty list.
void MedicamentProxy::Reset() {
    List_Drug_Equipped.clear();
    Dic_Drug_Num.clear();
    mHP = 0;
}

void MedicamentProxy::InstallSeams() {
    // ifOpen is static, so the seam holds no pointer to a proxy and works before one exists.
    RoleScreenSeams::Instance().medicamentIfOpen = [] { return ifOpen(); };
}

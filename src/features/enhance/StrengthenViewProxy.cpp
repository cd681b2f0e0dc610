/*
 * Keeps the level of each slot and answers what the next strengthening costs and whether the bag
 * covers it. Init loads the table, whose row position is the level, derives the awakening lists
 * from it and gives every slot a level. Those lists are static and shared by all instances, while
 * the rows and levels belong to the proxy. Cost and awakening texts both go through PairsOf, which
 * keeps an empty text apart from a malformed one.
 */
#include "features/enhance/StrengthenViewProxy.h"

#include <optional>
#include <string>

#include "base/singleton/TestReset.h"
#include <stdexcept>
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/util/Util_ZAD.h"

namespace {

// The constant exists for its initializer, which files the reset function at program start.
[[maybe_unused]] const bool kStrengthenViewProxyResetFiled = TestReset::File(&StrengthenViewProxy::ResetForTests);

// "id|value"; none for a text of another shape.
std::optional<StrengthenViewProxy::AttrPair> AttrOf(const std::string& text) {
    const std::optional<std::vector<StrengthenViewProxy::AttrPair>> pairs = StrengthenViewProxy::PairsOf(text);
    // An empty text parses to zero pairs and so also counts as no attribute here.
    if (!pairs || pairs->size() != 1) return std::nullopt;
    return pairs->front();
}

}  // namespace

StrengthenViewProxy::StrengthenViewProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

StrengthenViewProxy* StrengthenViewProxy::Current() { return host::Registered<StrengthenViewProxy>(); }

// A function-local static is built on first use, so it is ready whatever the initialization order
// of other files.
std::map<std::int32_t, std::vector<StrengthenViewProxy::AttrPair>>& StrengthenViewProxy::AwakeTable() {
    static std::map<std::int32_t, std::vector<AttrPair>> table;
    return table;
}

bool& StrengthenViewProxy::AwakeBuilt() {
    static bool built = false;
    return built;
}

void StrengthenViewProxy::ResetForTests() {
    AwakeTable().clear();
    AwakeBuilt() = false;
}

void StrengthenViewProxy::Init() {
    if (!m_BInit) return;
    m_BInit = false;
    List_EquipPowerPo = StaticDataManager::Instance().GetStaticData<EquipPowerPo>();
    // The flag is shared like the table. A second proxy still loads its own rows but must not
    // append the same stages again.
    if (!AwakeBuilt()) {
        AwakeBuilt() = true;
        auto& table = AwakeTable();
        // Creates each slot's list up front, so a table too short for any stage gives empty lists.
        for (std::int32_t slot = 1; slot <= kSlots; ++slot) table[slot];
        for (std::size_t p = 0; p < List_EquipPowerPo.size(); ++p) {
            // Row 5 becomes entry 0 and row 10 entry 1. Row 0 needs its own test because 0 % 5 is
            // also 0.
            if (p == 0 || p % kStepsPerStage != 0) continue;
            for (std::int32_t slot = 1; slot <= kSlots; ++slot) {
                // A malformed awakening text keeps its place, as nothing: the entries stay one per stage.
                const std::optional<AttrPair> attr = AttrOf(List_EquipPowerPo[p].AwakeAtb(slot));
                table[slot].push_back(attr.value_or(AttrPair{0, 0}));
            }
        }
    }
    // try_emplace leaves a level that is already present untouched.
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) Dic_Slot_LV.try_emplace(slot, 0);
}

const std::vector<StrengthenViewProxy::AttrPair>* StrengthenViewProxy::GetAwakeAttr(std::int32_t slot) {
    if (slot < 1 || slot > kSlots || !AwakeBuilt()) return nullptr;
    return &AwakeTable()[slot];
}

std::optional<std::vector<StrengthenViewProxy::AttrPair>> StrengthenViewProxy::PairsOf(const std::string& text) {
    // An empty cost means nothing is needed, which callers must be able to tell from a text that
    // cannot be read.
    if (text.empty()) return std::vector<AttrPair>{};
    try {
        return Util_ZAD::GetList_KeyValueToString(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

const EquipPowerPo* StrengthenViewProxy::RowOf(std::int32_t level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= List_EquipPowerPo.size()) return nullptr;
    return &List_EquipPowerPo[static_cast<std::size_t>(level)];
}

// A slot not in the map counts as level 0, so callers that care about the difference must look in
// the map.
std::int32_t StrengthenViewProxy::LevelOf(std::int32_t slot) const {
    const auto it = Dic_Slot_LV.find(slot);
    return it == Dic_Slot_LV.end() ? 0 : it->second;
}

bool StrengthenViewProxy::ShowRedPoint() const {
    const ItemProxy* items = ItemProxy::Current();
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) {
        const std::int32_t level = LevelOf(slot);
        if (level == kTopLevel) continue;
        const EquipPowerPo* row = RowOf(level);
        if (!row) return false;
        // A cost text the table garbled is no way to strengthen.
        const auto costs = PairsOf(row->costItem);
        if (!costs) continue;
        // Stays true for an empty cost, so a free step raises the red point.
        bool affordable = true;
        // Each slot is measured against the whole bag. Two slots needing 3 of an item both pass
        // with 3 in the bag, and one affordable slot is enough.
        for (const auto& [itemId, count] : *costs) {
            if ((items ? items->GetParcelItemNumByID(itemId) : 0) < count) {
                affordable = false;
                break;
            }
        }
        if (affordable) return true;
    }
    return false;
}

void StrengthenViewProxy::RequestOneKeyReinforce() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_EQUIP_ONKEY_REINFORCE));
}

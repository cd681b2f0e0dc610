#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/EquipPowerPo.h"
#include "host/mvc/Proxy.h"

// The strengthening level of each equipment slot (it belongs to the slot, not to the item in it),
// the strengthening table and the awakening attributes it grants, and the red-point rule.
class StrengthenViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "StrengthenViewProxy";
    static constexpr std::int32_t kSlots = 8;
    static constexpr std::int32_t kTopLevel = 100;
    static constexpr std::int32_t kStepsPerStage = 5;

    using AttrPair = std::pair<std::int32_t, std::int32_t>;

    StrengthenViewProxy();

    static StrengthenViewProxy* Current();

    // Builds the tables and the eight levels once; later calls do nothing. The 7016 decoder calls it.
    void Init();

    // The awakening list of a slot 1 to 8 (entry k from the row of level 5 × (k + 1)); nullptr
    // for another slot or before the table was built.
    static const std::vector<AttrPair>* GetAwakeAttr(std::int32_t slot);

    // Whether some slot below the top can be strengthened now with what the bag holds. A level
    // the table lacks ends the scan with false.
    bool ShowRedPoint() const;

    // The pairs of a cost or awakening text ("id|count" joined by ","): an empty text is an empty
    // list, a malformed one none.
    static std::optional<std::vector<AttrPair>> PairsOf(const std::string& text);

    // Request 7027, the one-key strengthening; the new levels arrive in the slot message, the
    // outcome in the 7027 reply.
    void RequestOneKeyReinforce();

    // The row of a level, or nullptr.
    const EquipPowerPo* RowOf(std::int32_t level) const;
    std::int32_t LevelOf(std::int32_t slot) const;

    static std::int32_t Stage(std::int32_t level) { return level / kStepsPerStage; }
    static std::int32_t Step(std::int32_t level) { return level % kStepsPerStage; }

    std::vector<EquipPowerPo> List_EquipPowerPo;
    // Slot (1 to 8) to its level: one map, updated in place, never replaced once built.
    std::map<std::int32_t, std::int32_t> Dic_Slot_LV;
    bool m_BInit = true;

    // The levels belong to the slots, not to the login: a return to role selection keeps them,
    // and the next role's first slot message overwrites all eight.
    void Reset() override {}

    static void ResetForTests();

private:
    static std::map<std::int32_t, std::vector<AttrPair>>& AwakeTable();
    static bool& AwakeBuilt();
};

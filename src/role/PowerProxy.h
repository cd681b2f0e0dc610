#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

struct AttributePo;
struct ItemVO;

// The battle power of equipment, worked out by the client only to compare items: which of two is
// stronger, whether a bag item beats the worn one, what a strengthening step adds, and the power of
// the role's advancement. It keeps no state: it reads the role's school and level, the item and
// enhancement tables, and the gems and strengthen levels of the slots. Single-precision throughout,
// truncated toward zero at the end.
class PowerProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "PowerProxy";

    PowerProxy();

    // 0 (logged) for an item that is not equipment or has no item row.
    std::int32_t getEquipmentPower(const ItemVO& item) const;
    // The same at the slot's next strengthen level.
    std::int32_t getPlayerPower(const ItemVO& item) const;
    // The factor of the slot's strengthen level (1 without a row), and of the level after it.
    static float getStrengthen(std::int32_t subType);
    static float getNetstrengthen(std::int32_t subType);
    // The school's weight of an attribute: entry clanId - 1 of the attribute row's battle-power
    // weights; 0 without a row or an entry. A weight that is not a number throws
    // std::invalid_argument naming the attribute.
    static float getClanPlus(std::int32_t AttributeId, std::int32_t clanId);
    // The same over one attribute row.
    static float ClanWeight(const AttributePo& row, std::int32_t clanId);
    float AdvancePower() const;
    // Whether the player may wear the item and it beats the item worn in its slot.
    bool isEquipBetter(const ItemVO& item) const;

    // Nothing to reset: the proxy keeps no state.
    void Reset() override {}

private:
    std::int32_t Power(const ItemVO& item, bool nextStrengthen) const;
};

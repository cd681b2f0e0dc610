#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "role/screens/equipment/RoleEquipmentToggle.h"

// The column of the eight worn-equipment slots beside the role model. Each slot's parts are
// found under the column by name; a layout that lacks one gets a plain one, so that the column
// can be operated without its art.
class RoleEquipListView : public host::Component {
public:
    struct Slot {
        std::int32_t type;
        std::string_view name;
    };
    static constexpr std::array<Slot, 8> kSlots{{{1, "Weapon"},
                                                 {2, "Clothes"},
                                                 {3, "Pants"},
                                                 {4, "Helmet"},
                                                 {5, "Wrist"},
                                                 {6, "Ring"},
                                                 {7, "Accessory"},
                                                 {8, "Necklace"}}};
    static constexpr double kEffectSeconds = 1.0;

    // None until first built.
    std::optional<std::map<std::int32_t, RoleEquipmentToggle>> TogEquipList;
    // The wear effect, the child "chuandaiEffect" when the column has one.
    host::Handle<host::GameObject> chuandaiEffect;

    // The eight slot records, built anew.
    void InitPanel();
    // Plays the wear effect on a slot: shown at its toggle, hidden 1 s later.
    void showEffect(std::int32_t subType);
    // Stops a pending hide of the wear effect.
    void clearEffect();

protected:
    void Update() override;

private:
    std::optional<double> hideEffectAt_;
};

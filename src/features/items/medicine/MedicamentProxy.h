#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The client's copy of the medicine slots: the drug in each of the three slots, the HP pool and
// the bag counts the server last listed, and the stored auto-recover rate the HUD's bottle follows.
class MedicamentProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "MedicamentProxy";
    // The feature of the medicine slots.
    static constexpr std::int32_t kMedicineSystem = 5282;
    // The parameter of the default auto-recover rate.
    static constexpr std::int32_t kAutoRecoverParam = 330;
    static constexpr std::size_t kSlots = 3;

    MedicamentProxy();

    // The proxy of the current facade; nullptr without one.
    static MedicamentProxy* Current();

    // Item id in slot 1, 2, 3 (0: empty); no entries at all after a logout until the next 9000.
    std::vector<std::int32_t> List_Drug_Equipped = std::vector<std::int32_t>(kSlots, 0);
    // Item id to count as the last 9000 listed them; only the keys are read.
    std::map<std::int32_t, std::int32_t> Dic_Drug_Num;
    std::int32_t mHP = 0;
    float autoRecoverRate = 0;
    const std::string autoRecoverKey = "autoRecoverKey";

    // The stored rate of this role, else parameter 330's.
    float getAutoRecoverRate();
    void setAutoRecoverRate(float rate);
    bool medicineEquiped() const;
    // Whether the slotted drugs add up to exactly one item in the bag.
    bool isOnlyOneHPPoint() const;
    static bool ifOpen();

    // Called by the decoders.
    void OnDrugOpen(std::int32_t slot1, std::int32_t slot2, std::int32_t slot3, std::int32_t hp,
                    std::map<std::int32_t, std::int32_t> counts);
    void OnDrugEquip(std::int32_t slot, std::int32_t itemId);
    void OnDrugHpPool(std::int32_t hp);

    // Requests.
    void SendGetData();
    // False (with the "MEDICAMENT_FULL" tip) when every slot is taken.
    bool SendWield(std::int32_t itemId);
    void SendUnWield(std::int32_t itemId);
    void SenUse(std::int32_t place);

    void Reset() override;

    // Fills what the role window asks of the medicine model (the HUD, above the items, reads the
    // model at its own start-up).
    static void InstallSeams();

private:
    std::string StoredKey() const;
};

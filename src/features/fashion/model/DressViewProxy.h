#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/fashion/model/DressVO.h"
#include "host/mvc/Proxy.h"

// Stand-in of the fashion model: only what the unlock panel, the popup and the level-up screen
// ask, until the model itself lands.
class DressViewProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "DressViewProxy";
    DressViewProxy() : host::Proxy(NAME) {}

    std::vector<DressVOPtr> dataList;
    TreasurePointVO treasurePoint;

    void LevelUpTreasurePoint();
    void unlockDress(std::int32_t dressId, std::int32_t type);
    void reFeeDress(std::int32_t dressId, std::int32_t type);
    void DressOn(std::int32_t dressId);
    void UnDress(std::int32_t dressId);

    bool checkOpenDress(std::int32_t id) const;
    std::int32_t getAllEquipLevel() const { return 0; }
    std::int32_t getWeaponLevel() const { return 0; }
    std::int32_t getGemAllLevel() const { return 0; }
    std::int32_t getConditionWeaponCount(const std::string&) const { return 0; }
    std::string getItemId(const std::string& str) const;
    std::int32_t getItemCount(const std::string& str) const;
    std::int32_t getMoneyCount(const std::string& str) const;
    bool getMoneyEnough(const std::string& str) const;
    bool checkOnlyItem(const std::string& str) const;
    bool checkOnlyItemEnough(const std::string& str) const;
};

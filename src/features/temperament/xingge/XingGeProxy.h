#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/temperament/xingge/XingGeBuffVO.h"
#include "host/mvc/Proxy.h"

// The player's temperament as the server tells it: one signed value per trait of the trait table
// (positive leans to the good pole), the verdict from their sum, and every buff of the buff table
// with whether it is unlocked and equipped. The client never changes a value itself; it only asks
// to equip or take off a buff and to reset a trait.
class XingGeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "XingGeProxy";

    XingGeProxy();
    static XingGeProxy* Current();

    // One value per row of the trait table, in table order, all 0 until the server speaks.
    std::vector<std::int32_t>& XingGeData();
    // One record per row of the buff table, in the order of the last sort.
    std::vector<XingGeBuffVO>& XingGeBuffList();

    // The value of trait id (1 to N); 0 for an id without a trait.
    std::int32_t GetXingGeValue(std::int32_t id);
    // The pole name that fits the value: the good pole's from 1 up, the evil pole's otherwise;
    // empty for a trait without that name.
    std::string GetXingGeName(std::int32_t type, std::int32_t value) const;
    // Good when the traits sum to 0 or more.
    bool GetShan_E();
    std::vector<XingGeBuffVO> GetEquipBuff();
    // Equipped first, then unlocked, both in their current order, then the locked ones by id.
    void SortedList();
    // Whether the traits meet every need of the buff's row; a row without needs or an unknown id
    // is not met.
    bool BuffIsActivity(std::int32_t id);
    void RefreshBuffActivity(bool needTip);
    void SendEquipBuff(std::int32_t id, std::int32_t activity);
    void SnedResetXingGe(std::int32_t id);
    void Reset() override;

    // What the messages bring, each raising its notifications.
    void SetXingGeData(const std::vector<std::int32_t>& values);
    void ChangeXingGeData(const std::vector<std::int32_t>& changes);
    void SetEquipBuffs(const std::vector<std::int32_t>& ids);
    void SetActivityBuffs(const std::vector<std::int32_t>& ids);
    void AddActivityBuff(std::int32_t id);

    // The buff of the id in the list, or nullptr.
    XingGeBuffVO* FindBuff(std::int32_t id);
    // The ids of a list text ("3,7"): none for a piece that is no whole number; empty for a text
    // of white space only.
    static std::optional<std::vector<std::int32_t>> ParseIdList(const std::string& text);

    std::vector<XingGeBuffVO> tempBuffList;

private:
    std::vector<std::int32_t> data_;
    std::vector<XingGeBuffVO> buffs_;
    bool dataBuilt_ = false;
    bool buffsBuilt_ = false;
};

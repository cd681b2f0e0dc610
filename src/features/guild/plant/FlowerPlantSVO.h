#pragma once

#include <cstdint>
#include <string>

struct GuildplantPo;

// One planted flower as the server reports it. The flower map of the guild model owns it; the
// plant points only point at it.
class FlowerPlantSVO {
public:
    std::int64_t RoleID = 0;
    // The plant point, 0 to 49 (point 1 is index 0).
    std::int32_t Index = 0;
    // The planting second while it grows; 0 once it is ripe.
    std::int32_t StartDttm = 0;
    // Waterings it still needs.
    std::int32_t WaterStatus = 0;
    // "thief id|...", entries joined by ",".
    std::string StealInfo;
    // Waterers' role ids joined by ",".
    std::string WaterInfo;

    std::int32_t SeedID() const { return seedId_; }
    // Looks the seed row up; a seed the table does not hold is malformed (WireFormatError
    // "guildplant xml error    " and the id).
    void SeedID(std::int32_t id);
    const GuildplantPo* PO() const { return po_; }

    void Update(const FlowerPlantSVO& target);
    // Whether the role stole from it: the first field of an entry equals the role id.
    bool HasStealInfo(std::int64_t roleID) const;
    bool HasWaterInfo(std::int64_t roleID) const;

private:
    std::int32_t seedId_ = 0;
    const GuildplantPo* po_ = nullptr;
};

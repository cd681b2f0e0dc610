/*
 * Keeps a planted flower's seed id together with its table row and answers whether a role appears
 * in its theft or watering lists. Both lists stay in their text form and are split anew on each
 * question.
 */
#include "features/guild/plant/FlowerPlantSVO.h"

#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/wire/WireErrors.h"
#include "features/guild/plant/GuildplantPo.h"
#include "util/string/StringUtil.h"

void FlowerPlantSVO::SeedID(std::int32_t id) {
    const GuildplantPo* row = StaticDataManager::Instance().GetStaticData<GuildplantPo>(id);
    // Thrown before either member is assigned, so a failed lookup leaves the former id and row
    // paired.
    if (!row) throw WireFormatError("guildplant xml error    " + std::to_string(id));
    seedId_ = id;
    po_ = row;
}

// Copies into the existing object, so pointers to it see the new state; id and row are taken
// together, without another lookup.
void FlowerPlantSVO::Update(const FlowerPlantSVO& target) {
    RoleID = target.RoleID;
    Index = target.Index;
    seedId_ = target.seedId_;
    po_ = target.po_;
    StartDttm = target.StartDttm;
    WaterInfo = target.WaterInfo;
    WaterStatus = target.WaterStatus;
    StealInfo = target.StealInfo;
}

bool FlowerPlantSVO::HasStealInfo(std::int64_t roleID) const {
    const std::string wanted = std::to_string(roleID);
    // With "12|3,57|1", role 57 matches the second entry; role 5 matches none, as whole fields are
    // compared.
    for (const std::string& entry : StringUtil::Split(StealInfo, ',')) {
        const std::vector<std::string> fields = StringUtil::Split(entry, '|');
        if (!fields.empty() && fields[0] == wanted) return true;
    }
    return false;
}

bool FlowerPlantSVO::HasWaterInfo(std::int64_t roleID) const {
    const std::string wanted = std::to_string(roleID);
    for (const std::string& part : StringUtil::Split(WaterInfo, ','))
        if (part == wanted) return true;
    return false;
}

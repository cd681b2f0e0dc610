#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/dungeons/dreamland/DreamlandRecords.h"
#include "host/mvc/Proxy.h"

// The dreamland's points and those of the ring-quest pass layer, as the server last sent them,
// and the challenge rows split for the menu. Logging out forgets the rows and both points; the
// burning counts stay until the next answer.
class DreamlandProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "DreamlandProxy";
    static constexpr std::int32_t kRingQuestActivity = 5102;
    static constexpr std::int32_t kDreamlandActivity = 5103;

    DreamlandProxy();
    // The proxy of the current facade; nullptr without one.
    static DreamlandProxy* Current();

    std::vector<DreamlandOfHeavenlyHostVO> m_dreamlandVOList;
    std::int32_t m_dreamlandPoint = 0;
    std::int32_t m_wuZhengQin = 0;
    std::int32_t dreamLandBurningPoint = 0;
    std::int32_t wuZhengQinBurnningPoint = 0;

    // A points answer of 5102 or 5103; other activities are not handed here.
    void OnResponsePoint(std::int32_t activityId, std::int32_t points, std::int32_t burning);
    // The record of the row at the 1-based position; nullptr outside the list.
    const DreamlandOfHeavenlyHostVO* RecordAt(std::int32_t position) const;

    void Reset() override;
};

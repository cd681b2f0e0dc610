#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/dungeons/secretland/ShenYinMiJingVo.h"
#include "host/mvc/Proxy.h"

// The secret land as the server reports it: the current record (enemy count, map, last pick) and,
// once the picking is over, the boxes nobody took. Logging out forgets the untaken boxes only.
class ShenYinMiJingProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ShenYinMiJingProxy";
    // The enemies a wave counts out of.
    static constexpr std::int32_t kWaveEnemies = 20;

    ShenYinMiJingProxy();
    // The proxy of the current facade; nullptr without one.
    static ShenYinMiJingProxy* Current();

    ShenYinMiJingVo m_shenYinMiJingVo;
    std::optional<std::vector<ShenYinMiJingVo>> m_leftBox;

    // The pick of a box (0 to 4) on the current map with the current enemy count.
    void RequestPickBox(std::int32_t boxId) const;

    void Reset() override;
};

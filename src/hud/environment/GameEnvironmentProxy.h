#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "hud/environment/EnvironmentTimeVo.h"

class GameCD;

// The world's day and night clock, derived from the server clock alone: a cycle of 120 seconds in
// phases of 12, and day and night taking turns every 24 seconds. While the clock window is shown a
// one-second cool-down advances it and announces each change of phase.
class GameEnvironmentProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GameEnvironmentProxy";
    static constexpr std::int32_t timeInterval = 12;
    static constexpr std::int32_t dayNightChangeInterval = 24;
    static constexpr std::int32_t dayTimeNumber = 10;
    static constexpr float kCdLength = 9999999.0f;

    GameEnvironmentProxy();
    ~GameEnvironmentProxy() override;

    // The ten phase rows, made again from scratch.
    void buildEnvironmentTime();
    // The server clock's minute and second as seconds (0 to 3599), kept as the clock.
    std::int32_t getEnvironmentTime();
    // Finds the clock's phase and starts (or restarts) the one-second tick.
    void startEnvironmentTimeCD();
    void stopEnvironmentTimeCD();
    // The phase of a second: the row whose range holds the second's place in the cycle, or none.
    const EnvironmentTimeVo* getCurEnviromentTimeVo(std::int32_t seconds) const;
    static bool isNight(std::int32_t seconds);

    void Reset() override;

    // The ten phase rows, rebuilt at every refresh.
    std::vector<EnvironmentTimeVo> listEnvironmentTimes;
    // The world clock in seconds: read from the server clock at a refresh, then one more per tick.
    std::int32_t curEnvironmentTime = 0;
    // The phase the clock was last found in.
    std::optional<EnvironmentTimeVo> curEnvironmentTimeVo;

private:
    void onTick(GameCD& cd);
};

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

namespace host {
class GameObject;
class Image;
}  // namespace host
struct SystemParamPo;

// The stronghold bar of the main HUD: shown while the hero stands within range of one of the
// three strongholds of a stronghold scene, with that stronghold's capture progress (0 held by camp
// 2, the bar maximum held by camp 1), and a tip when a stronghold changes hands.
class CampPVPBar : public host::Component {
public:
    // Every this many frames the hero's stronghold is looked up again.
    static constexpr long long kPeriodFrames = 30;
    static constexpr float kFillSeconds = 0.4f;

    host::GameObject* m_GoContainer = nullptr;
    host::Image* m_Blue = nullptr;
    host::Image* m_Red = nullptr;
    std::int32_t _BarMax = 0;
    const SystemParamPo* rangeCfg = nullptr;
    const SystemParamPo* locatePosCfg = nullptr;
    std::optional<std::array<std::int32_t, 3>> scores;

    // The six scores of a camp PvP score message.
    void UpdateScore(const std::vector<std::int32_t>& values);
    void UpdateTargetInfo();
    // The capture fill of a progress; a maximum that is not above 0 fills the bar.
    static float Fill(std::int32_t progress, std::int32_t barMax);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::int32_t BarMax();
    host::TweenHandle fill_;
};

#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"

class GrowthTaskFinishView;

// The popup of a finished growth task: it slides open with the task's icon, name and description,
// stamps it finished after 1 s and closes itself 3 s after it opened.
class GrowthTaskFinishMediator : public host::TableMediator<GrowthTaskFinishMediator> {
public:
    static constexpr const char* NAME = "GrowthTaskFinishMediator";
    static constexpr float kWidth = 315;
    static constexpr float kBgSeconds = 0.8f;
    static constexpr float kContentSeconds = 1;
    static constexpr float kStampSeconds = 1;
    static constexpr float kStampAfter = 1;
    static constexpr float kCloseAfter = 3;

    GrowthTaskFinishMediator();
    ~GrowthTaskFinishMediator() override;
    static host::InterestTable<GrowthTaskFinishMediator> Interests();

    static const char* assetPath();

    // The popup while it is shown.
    host::Handle<GrowthTaskFinishView> m_myPanle;

private:
    void OnFinish(std::int32_t taskId);
    void OnLoaded(GrowthTaskFinishView& view, std::int32_t taskId);
    void Fill(GrowthTaskFinishView& view, std::int32_t taskId);
    void StartMotion(GrowthTaskFinishView& view);
    void Close();

    std::shared_ptr<GrowthTaskFinishMediator*> self_;
};

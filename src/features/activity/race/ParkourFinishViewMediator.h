#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class ParkourFinishView;

// The race's finish panel, opened once after a rewarded run, and the walk to the next checkpoint.
class ParkourFinishViewMediator : public host::TableMediator<ParkourFinishViewMediator> {
public:
    static constexpr const char* NAME = "ParkourFinishViewMediator";
    static constexpr const char* kPath = "UI/ParkourView/ParkourFinishView";
    // The reward id that stands for experience, scaled by the role level's experience factor.
    static constexpr std::int32_t kExperienceId = 100014;

    ParkourFinishViewMediator();
    ~ParkourFinishViewMediator() override;
    static host::InterestTable<ParkourFinishViewMediator> Interests();

    ParkourFinishView* view() const { return view_.Get(); }

    // The experience that `count` of the experience reward gives at the role's level; the count
    // itself when the level has no row.
    static std::int32_t ExperienceOf(std::int32_t count, std::int32_t level);
    // hh:mm:ss from an hour on, mm:ss below.
    static std::string TimeCostText(std::int32_t seconds);

private:
    void OnOpen();
    void OnMoveToNpc();
    void OnViewReady(ParkourFinishView& view);
    void Fill(ParkourFinishView& view);
    void Close();
    void Join();

    host::Handle<ParkourFinishView> view_;
    std::shared_ptr<ParkourFinishViewMediator*> self_;
};

#pragma once

#include <memory>
#include <optional>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Renderer.h"

class WelfareContinuousProxy;
class Welfare_ContinuousView;

// The seven-day login tab: asks the state each time the tab opens, draws the seven days from the
// last answer, takes a day, and shows the player on the reward mount.
class Welfare_sevenDay_Mediator : public host::TableMediator<Welfare_sevenDay_Mediator> {
public:
    static constexpr const char* NAME = "Welfare_sevenDay_Mediator";
    static constexpr const char* kMaskMaterial = "Materials/ModelShowMask";
    static constexpr const char* kPreviewAtlas = "Welfare2";

    Welfare_sevenDay_Mediator();
    ~Welfare_sevenDay_Mediator() override;
    static host::InterestTable<Welfare_sevenDay_Mediator> Interests();

    Welfare_ContinuousView* View() const { return mWelfare.Get(); }
    // The preview's mask material, once loaded.
    const std::optional<host::Material>& Mask() const { return ma; }

    void showView();
    void ShowModel();

private:
    void OnOpen(const host::Notification& notification);
    void OnUpdate();
    void OnShowModel();
    void Bind(Welfare_ContinuousView& view);

    WelfareContinuousProxy* proxy_ = nullptr;
    host::Handle<Welfare_ContinuousView> mWelfare;
    std::optional<host::Material> ma;
    std::shared_ptr<Welfare_sevenDay_Mediator*> self_;
};

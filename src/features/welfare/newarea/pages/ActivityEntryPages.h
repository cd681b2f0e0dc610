#pragma once

#include <array>
#include <optional>

#include "features/welfare/newarea/NewAreaActivitySVO.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredCell.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class Text;
}  // namespace host

// The entry-list pages of the event window: the fund (kinds 7 and 8), the consumption (kind 9)
// and the functional reward (kind 10) pages, each a recycling list of its entries under a title.
class ActivityEntryPage : public DeclaredCell<ActivityEntryPage, BaseUIView> {
public:
    DynamicInfinityListRenderer* List = nullptr;

    // Each kind of page finds its own parts (BindOwnParts) below a title of its own path.
    static std::array<WidgetRow<ActivityEntryPage>, 0> Widgets() { return {}; }

protected:
    void OnBound() override;
    virtual void BindOwnParts() {}
    // The title label's path.
    virtual const char* TitlePath() const { return "desText"; }

public:
    host::Text* Title = nullptr;
};

class ActivityFundPage : public ActivityEntryPage {
public:
    static constexpr const char* kAssetName = "ActivityFundPage";
    static constexpr const char* kPath = "UI/ActivityNotify/ActivityFundPage";

    host::Button* buyBtn = nullptr;

protected:
    void BindOwnParts() override;
};

// Its time label counts down the consumption record it was filled with, a copy of its own.
class ActivityConsumePage : public ActivityEntryPage {
public:
    static constexpr const char* kAssetName = "ActivityConsumePage";
    static constexpr const char* kPath = "UI/ActivityNotify/ActivityConsumePage";

    host::Text* AccumulativeConsume = nullptr;
    host::Button* RechargeBtn = nullptr;
    host::Text* TimeText = nullptr;
    std::optional<NewAreaActivitySVO> record;

protected:
    void BindOwnParts() override;
    const char* TitlePath() const override { return "Desc"; }
    void Update() override;
};

class ActivityFunctionalPage : public ActivityEntryPage {
public:
    static constexpr const char* kAssetName = "ActivityFunctionalPage";
    static constexpr const char* kPath = "UI/ActivityNotify/ActivityFunctionalPage";

protected:
    void BindOwnParts() override;
};

#pragma once

#include <array>
#include <optional>

#include "features/welfare/newarea/NewAreaActivitySVO.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// A recharge-total page of the event window: the amount, the time left, the title, the recharge
// button and the tier cells copied from the hidden template. Its countdown reads the record it
// was shown with, a copy of its own, so that a newer record of the server replacing the model's
// leaves it nothing stale to read.
class RechargeTotalPage : public DeclaredCell<RechargeTotalPage, BaseUIView> {
public:
    host::Text* AccumulativeMoney = nullptr;
    host::Text* Time = nullptr;
    host::Text* Desc = nullptr;
    host::Button* RechargeBtn = nullptr;
    host::GameObject* ItemParent = nullptr;
    host::GameObject* ItemTemplate = nullptr;
    std::optional<NewAreaActivitySVO> vo;

    static auto Widgets() {
        return std::array{
            Widget<&RechargeTotalPage::AccumulativeMoney>("AccumulativeMoney"),
            Widget<&RechargeTotalPage::Time>("Time"),
            Widget<&RechargeTotalPage::Desc>("Desc"),
            Widget<&RechargeTotalPage::RechargeBtn>("RechargeBtn"),
            ObjectAt<&RechargeTotalPage::ItemParent>("ItemParent"),
            ObjectAt<&RechargeTotalPage::ItemTemplate>("ItemTemplate"),
        };
    }

protected:
    // The template stays hidden.
    void OnBound() override;
    void Update() override;
};

// The four pages, one class each so that each mediator knows its own.
class AccumulativeRechargePage : public RechargeTotalPage {
public:
    static constexpr const char* kAssetName = "AccumulativeRechargePage";
    static constexpr const char* kPath = "UI/ActivityNotify/AccumulativeRechargePage";
};

class DailyCumulativeRechargePage : public RechargeTotalPage {
public:
    static constexpr const char* kAssetName = "DailyCumulativeRechargePage";
    static constexpr const char* kPath = "UI/ActivityNotify/DailyCumulativeRechargePage";
};

class SingleOrderRechargePage : public RechargeTotalPage {
public:
    static constexpr const char* kAssetName = "SingleOrderRechargePage";
    static constexpr const char* kPath = "UI/ActivityNotify/SingleOrderRechargePage";
};

class DailyRechargePage : public RechargeTotalPage {
public:
    static constexpr const char* kAssetName = "DailyRechargePage";
    static constexpr const char* kPath = "UI/ActivityNotify/DailyRechargePage";
};

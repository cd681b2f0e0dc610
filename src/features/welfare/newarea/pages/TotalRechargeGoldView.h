#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>

#include "features/welfare/newarea/NewAreaActivitySVO.h"
#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredCell.h"

class TotalRechargeTypeGoldItemView;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The total recharge gold page: the running total, the time left, the page's description, the
// tiers (made once per position from the hidden template, then redrawn in place and ordered:
// takeable first, then those still below their threshold, then the taken ones) and the button to
// the recharge page. It keeps a copy of the record it draws, which its rows and its countdown read.
class TotalRechargeGoldView : public DeclaredCell<TotalRechargeGoldView, BaseUIView> {
public:
    static constexpr const char* kAssetName = "TotalRechargeGoldPage";
    static constexpr const char* kPath = "UI/ActivityNotify/TotalRechargeGoldPage";

    host::Text* txtTotal = nullptr;
    host::Text* txtLeftTime = nullptr;
    host::GameObject* itemTemplate = nullptr;
    host::GameObject* parent = nullptr;
    host::Button* btnCharge = nullptr;
    host::Text* txtDes = nullptr;
    std::map<std::size_t, host::Handle<TotalRechargeTypeGoldItemView>> dicItemView;
    std::function<void(std::size_t)> actionTakeReward;
    std::optional<NewAreaActivitySVO> data;

    static auto Widgets() {
        return std::array{
            Widget<&TotalRechargeGoldView::txtTotal>("TxtTotal"),
            Widget<&TotalRechargeGoldView::txtLeftTime>("TxtLeftTime"),
            ObjectAt<&TotalRechargeGoldView::itemTemplate>("ItemTemplate"),
            ObjectAt<&TotalRechargeGoldView::parent>("Scroll View/Viewport/Content"),
            Widget<&TotalRechargeGoldView::btnCharge>("BtnCharge"),
            Widget<&TotalRechargeGoldView::txtDes>("TxtDes"),
        };
    }
    void setData(const NewAreaActivitySVO& record, const std::string& description);

protected:
    // The template stays hidden.
    void OnBound() override;
    void Update() override;
};

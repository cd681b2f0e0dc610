#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/LoginRewardVO.h"
#include "features/welfare/window/WelfareUIPaths.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class Welfare_LoginRewardItemView;
namespace host {
class Button;
class Text;
}  // namespace host

// The treasure-bowl tab: seven day boxes and the buy button with its price.
class Welfare_LoginRewardView : public DeclaredView<Welfare_LoginRewardView> {
public:
    static constexpr const char* kAssetName = "Welfare_LoginReward";
    static constexpr const char* kPath = UIType::Welfare_LoginReward;
    static constexpr std::int32_t kDays = 7;

    host::Button* btnBuy = nullptr;
    host::Text* txtPrice = nullptr;

    static auto Widgets() {
        using V = Welfare_LoginRewardView;
        return std::array{
            Widget<&V::btnBuy>("BtnBuy"),
            Widget<&V::txtPrice>("BtnBuy/TxtPrice"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Day number to its box, "ItemView1" to "ItemView7".
    std::map<std::int32_t, Welfare_LoginRewardItemView*> dicItemView;

    // The widgets and the seven boxes, found or built. Once.
    void BindParts();
    // Each day drawn in its box; a day without a box is skipped.
    void showView(const std::vector<LoginRewardVO>* days);
    // The buy button is there while the bowl is not bought.
    void setBtnBuyState(bool active);
    void showPrice(int type, const std::string& price);
};

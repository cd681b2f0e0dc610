#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "features/welfare/window/WelfareUIPaths.h"
#include "ui/view/DeclaredView.h"

class Welfare_OnlineAwardItem;
namespace host {
class Text;
}

// The online award tab: the online time and one reward widget per online-time threshold.
class Welfare_OnlineAwardView : public DeclaredView<Welfare_OnlineAwardView> {
public:
    static constexpr const char* kAssetName = "Welfare_OnlineAward";
    static constexpr const char* kPath = UIType::Welfare_OnlineAward;

    host::Text* text_time = nullptr;
    // The reward widgets in threshold order, found or made by BindParts.
    std::vector<Welfare_OnlineAwardItem*> listItem;

    static auto Widgets() {
        using V = Welfare_OnlineAwardView;
        return std::array{Widget<&V::text_time>("text_time")};
    }

    // Binds the reward widgets "Rewards/Item0" onwards: those of the layout, else as many as there
    // are thresholds.
    void BindParts(std::size_t thresholds);
};

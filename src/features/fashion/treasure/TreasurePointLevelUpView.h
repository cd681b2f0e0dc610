#pragma once

#include <array>
#include <cstddef>

#include "ui/view/BaseUIView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The treasure-point level-up screen: the level, the points against the need, six bonus lines
// (now and at the next level), the cost item with its count, the copper price and the button.
class TreasurePointLevelUpView : public BaseUIView {
public:
    static constexpr const char* kAssetName = "TreasurePointLevelUpView";
    static constexpr const char* kPath = "UI/DressView/TreasurePointLevelUpView";
    static constexpr std::size_t kLines = 6;

    // One bonus line: the attribute, its value now and at the next level.
    struct Line {
        host::GameObject* root = nullptr;
        host::Text* Tip = nullptr;
        host::Text* num = nullptr;
        host::Text* nextNum = nullptr;
    };

    std::array<host::Button*, 2> closeBtns{};
    host::Text* level = nullptr;
    host::Text* treasureNum = nullptr;
    std::array<Line, kLines> properItems{};
    host::Image* ItemIcon = nullptr;
    host::Button* lackObj = nullptr;
    host::Text* itemCount = nullptr;
    host::Text* money = nullptr;
    host::Button* levelUp = nullptr;

    void DeclareWidgets() override;

private:
    bool declared_ = false;
};

#pragma once

#include <array>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The codex popup: every suit by rank in a folding list on the left, one suit in detail on the
// right with its stars, its parts and the passive skills of the chosen stage.
class SoulStonePokedexView : public DeclaredView<SoulStonePokedexView> {
public:
    static constexpr const char* kAssetName = "SoulStonePokedexView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStonePokedexView";
    static constexpr std::size_t kRanks = 3;
    static constexpr std::size_t kParts = 6;
    static constexpr std::size_t kStages = 4;

    host::ScrollRect* LeftScrollView = nullptr;
    host::GameObject* LeftSuitParent = nullptr;
    host::Button* RankBtn1 = nullptr;
    host::Button* RankBtn2 = nullptr;
    host::Button* RankBtn3 = nullptr;
    host::Image* SuitIcon = nullptr;
    host::Text* SuitName = nullptr;
    host::ToggleGroup* ToggleGroup = nullptr;
    host::GameObject* SuitAttrRect = nullptr;
    host::Text* SuitAttrText = nullptr;
    host::Button* CloseBtn = nullptr;
    host::Button* SpriteBtn = nullptr;
    host::GameObject* SuitCommponentBtn = nullptr;

    // Found or made by BindParts.
    std::array<host::Button*, kRanks> RankBtns{};
    std::array<host::GameObject*, kRanks> ArrowList{};
    std::array<host::GameObject*, 3> StarList{};
    std::array<host::GameObject*, kParts> CommponentList{};
    std::array<host::Toggle*, kStages> ToggleList{};

    static auto Widgets() {
        using V = SoulStonePokedexView;
        return std::array{
            Widget<&V::LeftScrollView>("Bg/LeftScrollView"),
            ObjectAt<&V::LeftSuitParent>("Bg/LeftScrollView/Viewport/Content"),
            Widget<&V::RankBtn1>("Bg/LeftScrollView/Viewport/Content/LevelBtn1"),
            Widget<&V::RankBtn2>("Bg/LeftScrollView/Viewport/Content/LevelBtn2"),
            Widget<&V::RankBtn3>("Bg/LeftScrollView/Viewport/Content/LevelBtn3"),
            Widget<&V::SuitIcon>("Bg/SuitIcon"),
            Widget<&V::SuitName>("Bg/SuitName"),
            Widget<&V::ToggleGroup>("Bg/ToggleGroup"),
            ObjectAt<&V::SuitAttrRect>("Bg/SuitAttrScrollView/Viewport/Content"),
            Widget<&V::SuitAttrText>("Bg/SuitAttrScrollView/Viewport/Content/Text"),
            Widget<&V::CloseBtn>("Bg/CloseBtn"),
            Widget<&V::SpriteBtn>("Bg/SpriteBtn"),
            ObjectAt<&V::SuitCommponentBtn>("Bg/SuitCommponentBtn"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    void BindParts();
    // The text of a part slot and its held mark (the slot's second child).
    static host::Text& PartText(host::GameObject& slot);
    static host::GameObject& HeldMark(host::GameObject& slot);
};

#pragma once

#include <array>
#include <string_view>

#include "features/welfare/window/WelfareUIPaths.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// The level gift tab: the gift list and, beside it, the preview of one item of the level-40 gift.
class Welfare_Panel_LevelGift : public DeclaredView<Welfare_Panel_LevelGift> {
public:
    static constexpr const char* kAssetName = "Welfare_Panel_LevelGift";
    static constexpr const char* kPath = UIType::Welfare_Panel_LevelGift;
    static constexpr const char* kCellPath = "UI/Welfare/Welfare_Panel_LevelGiftItem";

    host::GameObject* icon = nullptr;
    host::Image* people = nullptr;
    host::Text* equipText = nullptr;
    // Found or made by BindParts.
    DynamicInfinityListRenderer* List = nullptr;

    static auto Widgets() {
        using V = Welfare_Panel_LevelGift;
        return std::array{
            ObjectAt<&V::icon>("Preview/icon"),
            Widget<&V::people>("Preview/people"),
            Widget<&V::equipText>("Preview/equipText"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    void BindParts();
};

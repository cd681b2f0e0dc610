#pragma once

#include <array>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

// The attribute summary popup: three groups of attribute rows in a scroll list, each row two
// attributes side by side, copied from the hidden row template "Attribute" (left name, right name,
// left value, right value).
class SoulStoneAttributeView : public DeclaredView<SoulStoneAttributeView> {
public:
    static constexpr const char* kAssetName = "SoulStoneAttributeView";
    static constexpr const char* kPath = "UI/SoulStoneView/SoulStoneAttributeView";

    host::Button* CloseBtn = nullptr;
    host::GameObject* AttributeParent = nullptr;
    host::GameObject* AttributeTitle1 = nullptr;
    host::GameObject* AttributeTitle2 = nullptr;
    host::GameObject* AttributeTitle3 = nullptr;
    host::GameObject* Attribute = nullptr;

    static auto Widgets() {
        using V = SoulStoneAttributeView;
        return std::array{
            Widget<&V::CloseBtn>("Bg/CloseBtn"),
            ObjectAt<&V::AttributeParent>("Bg/Scroll View/Viewport/Content"),
            ObjectAt<&V::AttributeTitle1>("Bg/Scroll View/Viewport/Content/AttributeTitle1"),
            ObjectAt<&V::AttributeTitle2>("Bg/Scroll View/Viewport/Content/AttributeTitle2"),
            ObjectAt<&V::AttributeTitle3>("Bg/Scroll View/Viewport/Content/AttributeTitle3"),
            ObjectAt<&V::Attribute>("Bg/Attribute"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }
};

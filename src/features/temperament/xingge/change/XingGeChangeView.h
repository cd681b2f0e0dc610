#pragma once

#include <array>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The reset screen inside the temperament screen: a toggle per non-zero trait, the trait rows, the
// reset item with its count and the reset button.
class XingGeChangeView : public DeclaredView<XingGeChangeView> {
public:
    static constexpr const char* kAssetName = "XingGeChangeView";
    static constexpr int kToggles = 5;

    host::Button* CloseBtn = nullptr;
    host::Button* ResetXingGeBtn = nullptr;
    // Carries the item cell of the reset item.
    host::GameObject* ItemBtn = nullptr;
    host::Button* AddItemBtn = nullptr;
    host::Text* Count = nullptr;
    host::ToggleGroup* ToggleG = nullptr;
    host::Toggle* T1 = nullptr;
    host::Toggle* T2 = nullptr;
    host::Toggle* T3 = nullptr;
    host::Toggle* T4 = nullptr;
    host::Toggle* T5 = nullptr;
    host::GameObject* Item = nullptr;
    host::GameObject* ItemParent = nullptr;

    static auto Widgets() {
        using V = XingGeChangeView;
        return std::array{
            Widget<&V::CloseBtn>("CloseBtn"),
            Widget<&V::ResetXingGeBtn>("ResetXingGeBtn"),
            ObjectAt<&V::ItemBtn>("ItemBtn"),
            Widget<&V::AddItemBtn>("AddItemBtn"),
            Widget<&V::Count>("Count"),
            Widget<&V::ToggleG>("ToggleG"),
            Widget<&V::T1>("ToggleG/T1"),
            Widget<&V::T2>("ToggleG/T2"),
            Widget<&V::T3>("ToggleG/T3"),
            Widget<&V::T4>("ToggleG/T4"),
            Widget<&V::T5>("ToggleG/T5"),
            ObjectAt<&V::Item>("Item"),
            ObjectAt<&V::ItemParent>("ItemParent"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Binds the widgets, puts the toggles in their group and hides the row template; once.
    void BindParts();
    // The toggle of trait 1 to 5.
    host::Toggle* ToggleOf(int trait) const;

private:
    bool partsBound_ = false;
};

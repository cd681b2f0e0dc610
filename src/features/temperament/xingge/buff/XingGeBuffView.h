#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host

// The buff screen inside the temperament screen: the equipped buffs' slots, a row per buff and the
// way to the hearsay list, where temperament is gained.
class XingGeBuffView : public DeclaredView<XingGeBuffView> {
public:
    static constexpr const char* kAssetName = "XingGeBuffView";
    // Slots built when the layout brings none.
    static constexpr int kDefaultSlots = 3;

    host::Button* CloseBtn = nullptr;
    host::GameObject* BuffBtnListRoot = nullptr;
    host::GameObject* Item = nullptr;
    host::GameObject* ItemParent = nullptr;
    host::Button* GetXingGe = nullptr;
    // The children of "BuffBtnList", in order.
    std::vector<host::Image*> BuffBtnList;

    static auto Widgets() {
        using V = XingGeBuffView;
        return std::array{
            Widget<&V::CloseBtn>("CloseBtn"),   ObjectAt<&V::BuffBtnListRoot>("BuffBtnList"),
            ObjectAt<&V::Item>("Item"),         ObjectAt<&V::ItemParent>("ItemParent"),
            Widget<&V::GetXingGe>("GetXingGe"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Binds the widgets and the slots, and hides the row template; once.
    void BindParts();

private:
    bool partsBound_ = false;
};

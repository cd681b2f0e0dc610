#pragma once

#include <array>
#include <string_view>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class ToggleGroup;
}  // namespace host

// The little interface's item picker: a row of tabs in one exclusive group, one strip of cells
// per tab, a close and a save button, sliding in from below and out again.
class BottomBarView : public DeclaredView<BottomBarView> {
public:
    static constexpr const char* kAssetName = "BottomBar";
    static constexpr const char* kPath = "UI/LittleInterface/BottomBar";

    host::GameObject* m_toggleGroupTran = nullptr;
    host::ToggleGroup* m_toggleGroup = nullptr;
    host::Button* m_closeBtn = nullptr;
    host::GameObject* m_BGTran = nullptr;
    host::Button* m_saveBtn = nullptr;
    // Seconds of a slide: the layout's "moveTime".
    float m_moveTime = 0.3f;

    static auto Widgets() {
        using V = BottomBarView;
        return std::array{
            ObjectAt<&V::m_toggleGroupTran>("ToggleGroup"),
            Widget<&V::m_toggleGroup>("ToggleGroup"),
            Widget<&V::m_closeBtn>("CloseBtn"),
            ObjectAt<&V::m_BGTran>("BG"),
            Widget<&V::m_saveBtn>("SaveBtn"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Registers the view with the screens, its layout's slide time read from the template.
    static void Register();

    // The bar starts where its background's height puts it and slides to its place.
    void EnterAnimation(float moveTime);
    // The bar slides from where it is to where its background's height puts it.
    void CloseAnimation(float moveTime);

private:
    // The distance the bar slides: the background's vertical local position.
    float SlideY();
};

#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The new-feature pop-up: a full-screen mask button, the feature's text, icon and name. The icon's
// position is where the feature's HUD button starts its fly-in.
class SystemOpenPopView : public DeclaredView<SystemOpenPopView> {
public:
    static constexpr const char* kAssetName = "SystemOpenTipTemplate";
    static constexpr const char* kAtlas = "SpriteSheet/main_ui";

    host::Image* root = nullptr;
    host::Button* btnClose = nullptr;
    host::Text* txt = nullptr;
    // An object the template may assign; the first entry shown destroys it.
    host::Handle<host::GameObject> clone;
    host::Image* icon = nullptr;
    host::Text* txtName = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&SystemOpenPopView::root>("Root"),       Widget<&SystemOpenPopView::btnClose>("BtnClose"),
            Widget<&SystemOpenPopView::txt>("BG/Text"),     Widget<&SystemOpenPopView::icon>("Icon"),
            Widget<&SystemOpenPopView::txtName>("TxtName"),
        };
    }

    void showMask(bool show);
    // The unlock row's text and name; nothing for an id without a row.
    void showText(std::int32_t id);
    // The row's icon in the centre; its world position.
    glm::vec3 showIconInCenter(std::int32_t systemID);
    void playAnim();
    glm::vec3 getIconInitPos();
};

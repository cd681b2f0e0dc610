/*
 * Ties the settings screen's widgets to their paths in its asset.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
}  // namespace host

// The list of timed activities with their reminder switches.
class ActivityNotifyView : public DeclaredView<ActivityNotifyView> {
public:
    static constexpr const char* kAssetName = "ActivityNotifyPrefab";

    // The mediator calls DeclareWidgets before it uses these three. content is the scroll list's
    // node, whose children are the rows.
    host::Image* content = nullptr;
    host::Button* btnClose = nullptr;
    host::Button* background = nullptr;

    static auto Widgets() {
        using V = ActivityNotifyView;
        return std::array{
            Widget<&V::content>("Scroll View/Viewport/Content"),
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
            Widget<&V::background>("Image"),
        };
    }
};

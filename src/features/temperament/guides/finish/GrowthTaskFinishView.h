/*
 * Binds the popup's widgets by their paths in the layout. The mediator fills them and animates the
 * background, content and stamp.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The small popup of a finished growth task: its icon, name and description under a finished
// stamp.
class GrowthTaskFinishView : public DeclaredView<GrowthTaskFinishView> {
public:
    // Differs from the class name, so the mediator names it explicitly when it registers the view.
    static constexpr const char* kAssetName = "GrowthTaskFinishPanel";

    host::Image* Img_bg = nullptr;
    // Only its rectangle is used: the mediator grows it, with the icon, texts and stamp as
    // children.
    host::Image* content = nullptr;
    host::Image* Img_icon = nullptr;
    // Switched on by the mediator 1 s after opening.
    host::Image* Img_finish = nullptr;
    host::Text* Text_name = nullptr;
    host::Text* Text_content = nullptr;
    host::Button* Btn_close = nullptr;

    static auto Widgets() {
        using V = GrowthTaskFinishView;
        return std::array{
            Widget<&V::Img_bg>("Img_bg"),
            Widget<&V::content>("content"),
            Widget<&V::Img_icon>("content/Img_icon"),
            Widget<&V::Img_finish>("content/Img_finish"),
            Widget<&V::Text_name>("content/Text_name"),
            Widget<&V::Text_content>("content/Text_content"),
            Widget<&V::Btn_close>("Btn_close"),
        };
    }
};

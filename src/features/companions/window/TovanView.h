#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

class TovanShowView;
namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// The companion window: close button, title, the bar of six image tabs and the content area,
// whose first three children are the window's own layout; the list-and-show panel and every
// loaded tab content come after them.
class TovanView : public DeclaredView<TovanView> {
public:
    static constexpr const char* kAssetName = "TovanView";
    static constexpr const char* kPath = "UI/TovanView/TovanView";
    static constexpr std::size_t kFixedChildren = 3;

    host::Button* btn_close = nullptr;
    host::Text* txt_title = nullptr;
    host::Image* tabParent = nullptr;
    host::Image* viewParent = nullptr;
    host::Image* childUIParent = nullptr;
    // Found or made by BindParts.
    TovanShowView* tovanShowView = nullptr;

    static auto Widgets() {
        using V = TovanView;
        return std::array{
            Widget<&V::btn_close>("CloseBtn"),          Widget<&V::txt_title>("Title"),
            Widget<&V::tabParent>("TabParent"),         Widget<&V::viewParent>("ViewParent"),
            Widget<&V::childUIParent>("ChildUIParent"),
        };
    }

    void BindParts();
};

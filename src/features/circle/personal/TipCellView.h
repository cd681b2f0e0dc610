#pragma once

#include <array>
#include <functional>
#include <memory>

#include "features/circle/tips/CircleTips.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

// One tag as a cell of the personal page and of the tag chooser: its text on the sprite of its
// category, dimmed while chosen where the chooser asks for shading.
class TipCellView : public DeclaredView<TipCellView> {
public:
    static constexpr const char* kAssetName = "TipCellTemplate";
    static constexpr const char* kPath = "UI/PersonalInfo/TipCellTemplate";
    static constexpr const char* kAtlas = "SpriteSheet/friend_ui";
    static constexpr float kChosenShade = 0.8f;

    host::Button* btnCell = nullptr;
    host::Image* imgCell = nullptr;
    host::Text* txtTip = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&TipCellView::btnCell>(""),
            Widget<&TipCellView::imgCell>(""),
            Widget<&TipCellView::txtTip>("Text"),
        };
    }

    // The tag this cell shows; shared with the chooser's lists, so a choice marks the record.
    std::shared_ptr<CircleTips> M_Tip;
    // Heard with the cell on a tap.
    std::function<void(TipCellView&)> onClick;

    void ShowTip(std::shared_ptr<CircleTips> tip, bool shading);
    // Dims the cell while its tag is chosen.
    void SetShade();

private:
    // Finds the widgets and routes the tap, once: the template is built after the component.
    void Bind();

    OnceGuard bound_;
};

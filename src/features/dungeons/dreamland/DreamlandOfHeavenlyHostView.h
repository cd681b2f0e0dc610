#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class DreamlandDetailView;

// The dreamland menu: the challenges two to a row, the player's dreamland points with the way to
// get more, and the detail of the tapped challenge.
class DreamlandOfHeavenlyHostView : public DeclaredView<DreamlandOfHeavenlyHostView> {
public:
    static constexpr const char* kAssetName = "DreamlandOfHeavenlyHost";
    // The height of one row of two entries.
    static constexpr float kRowHeight = 145;

    host::Image* content = nullptr;
    host::Text* PointNum = nullptr;
    host::Button* AddPoint = nullptr;
    host::Button* Close = nullptr;
    host::Image* Detail = nullptr;

    static auto Widgets() {
        using V = DreamlandOfHeavenlyHostView;
        return std::array{
            Widget<&V::content>("ChallengeMenu/Image/content"),
            Widget<&V::PointNum>("DreamlandPoint/Text/PointNum"),
            Widget<&V::AddPoint>("DreamlandPoint/Text/AddPoint"),
            Widget<&V::Close>("imageUI/tittleBg/CommonTitle/BtnClose/Close"),
            Widget<&V::Detail>("DreamlandDetail"),
        };
    }

    // The detail's component, added on first use.
    DreamlandDetailView& DetailView();
};

/*
 * Ties the widgets of one window to typed pointers: a static table pairs each pointer with the
 * path of the child object it stands for. The pointers start null and there is no drawing logic
 * here; GemQuickUpLevelMediator reaches the window through a handle and fills it in. As the window
 * is destroyed at every close, a widget pointer taken from it must not be kept for the next
 * opening.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The quick level-up window: the bag gems it may use on the left, the chamber's gems to buy on
// the right, and in the middle the gem being raised with its fill rings, counts, prices, levels and
// attribute, and the level-up button.
class GemQuickUpLevelView : public DeclaredView<GemQuickUpLevelView> {
public:
    static constexpr const char* kAssetName = "GemQuickUpLevelView";
    static constexpr const char* kUIPath = "UI/GemSynthesis/GemQuickUpLevelView";

    host::Text* TitleText = nullptr;
    host::Text* LeftTitleText = nullptr;
    host::Text* RightTitleText = nullptr;
    host::Text* ChooseLevelText = nullptr;
    host::Text* CountText = nullptr;
    host::Text* PriceLocalizationText1 = nullptr;
    host::Text* PriceLocalizationText2 = nullptr;
    host::Text* PriceText1 = nullptr;
    host::Text* PriceText2 = nullptr;
    // Its path puts it directly under Bg, not under UpLevelBtn, so hiding or moving the button's
    // object leaves this text where it is.
    host::Text* UpLevelText = nullptr;
    host::Text* NowLevelText = nullptr;
    host::Text* TargetLevelText = nullptr;
    host::Text* AttrText = nullptr;
    host::Text* NowAttrText = nullptr;
    host::Text* TargetAttrText = nullptr;
    host::Text* UpInfoText = nullptr;
    host::Image* LeftContent = nullptr;
    // Shares one scene object with GemBtnQuality, as both have the same path: deactivating that
    // object through either pointer takes the button, the image and the icon below them away
    // together.
    host::Button* GemBtn = nullptr;
    host::Image* GemBtnQuality = nullptr;
    host::Image* GemBtnIcon = nullptr;
    host::Image* Circles = nullptr;
    host::Image* Circles2 = nullptr;
    host::Button* UpLevelBtn = nullptr;
    host::Image* RightContent = nullptr;
    host::Button* Close = nullptr;
    // Both templates lie directly under Bg, outside the two scroll Content objects, so clearing
    // the children of a list does not touch them.
    host::Image* GemBuyTemplate = nullptr;
    host::Image* UseGemPartsTemplate = nullptr;
    // The second currency's icon, which the template references itself.
    host::Image* Icon = nullptr;

    // Every widget pointer above has its entry here. A new pointer needs one too, and a path must
    // change together with the object names in the window's layout.
    static auto Widgets() {
        using V = GemQuickUpLevelView;
        // The array's element type and size are deduced from the entries, so a new entry needs no
        // count changed, but each must have the same type whether it names a text, an image or a
        // button.
        return std::array{
            Widget<&V::TitleText>("Bg/TitleText"),
            Widget<&V::LeftTitleText>("Bg/LeftTitleText"),
            Widget<&V::RightTitleText>("Bg/RightTitleText"),
            Widget<&V::ChooseLevelText>("Bg/ChooseLevelText"),
            Widget<&V::CountText>("Bg/CountText"),
            Widget<&V::PriceLocalizationText1>("Bg/PriceLocalizationText1"),
            Widget<&V::PriceLocalizationText2>("Bg/PriceLocalizationText2"),
            Widget<&V::PriceText1>("Bg/PriceText1"),
            Widget<&V::PriceText2>("Bg/PriceText2"),
            Widget<&V::UpLevelText>("Bg/UpLevelText"),
            Widget<&V::NowLevelText>("Bg/NowLevelText"),
            Widget<&V::TargetLevelText>("Bg/TargetLevelText"),
            Widget<&V::AttrText>("Bg/AttrText"),
            Widget<&V::NowAttrText>("Bg/NowAttrText"),
            Widget<&V::TargetAttrText>("Bg/TargetAttrText"),
            Widget<&V::UpInfoText>("Bg/UpInfoText"),
            Widget<&V::LeftContent>("Bg/LeftView/Scroll View/Viewport/Content"),
            Widget<&V::GemBtn>("Bg/MidView/Bg/GemBtn"),
            Widget<&V::GemBtnQuality>("Bg/MidView/Bg/GemBtn"),
            Widget<&V::GemBtnIcon>("Bg/MidView/Bg/GemBtn/Icon"),
            Widget<&V::Circles>("Bg/MidView/Bg/Circles"),
            Widget<&V::Circles2>("Bg/MidView/Bg/Circles2"),
            Widget<&V::UpLevelBtn>("Bg/MidView/UpLevelBtn"),
            Widget<&V::RightContent>("Bg/RightView/Scroll View/Viewport/Content"),
            Widget<&V::Close>("Bg/CommonTitle/BtnClose/Close"),
            Widget<&V::GemBuyTemplate>("Bg/GemBuy"),
            Widget<&V::UseGemPartsTemplate>("Bg/UseGemParts"),
            Widget<&V::Icon>("Bg/Icon"),
        };
    }
};

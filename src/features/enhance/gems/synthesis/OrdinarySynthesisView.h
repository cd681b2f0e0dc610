/*
 * Ties the widgets of the ordinary synthesis screen to typed pointers. Widgets() pairs each field
 * with an object path, and the mediator calls DeclareWidgets() before it uses the pointers, which
 * are null until then. Some paths appear twice because a button and its image sit on the same
 * object and are bound as two fields, as with BuyGem and BuyGemQuality.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The ordinary synthesis tab: the bag gems on the left (cells made from the HaveGem template), the
// gem the selected one makes, its materials in a one- or two-material layout against what the bag
// holds, the success rate and the synthesis button on the right.
class OrdinarySynthesisView : public DeclaredView<OrdinarySynthesisView> {
public:
    // GemSynthesisMediator registers the view under this name, which is also the last part of its
    // kOrdinaryPath.
    static constexpr const char* kAssetName = "OrdinarySynthesis";

    host::Text* localizationTitle = nullptr;
    host::Image* LeftScrollViewParent = nullptr;
    host::Text* NoGemText = nullptr;
    // Lies outside the scroll content, so clearing the old cells does not destroy the template.
    host::Image* HaveGem = nullptr;
    host::Text* GemLevel = nullptr;
    host::Button* targetGemButton = nullptr;
    // The frame image on the object of targetGemButton; its sprite changes with the quality of the
    // gem to be made.
    host::Image* targetGemQuality = nullptr;
    host::Image* targetGemIcon = nullptr;
    host::Text* localizationTitle2 = nullptr;
    // Root of the one-material layout. Its icon, plus sign and counts are children, so they vanish
    // with it.
    host::Button* BuyGem = nullptr;
    host::Image* BuyGemQuality = nullptr;
    host::Image* BuyGemIcon = nullptr;
    // The plus sign is shown while the bag holds less than the recipe needs, or no gem at all.
    host::Image* BuyGemAdd = nullptr;
    // The mediator writes both numbers into this text, such as 2/3.
    host::Text* hvaeCount = nullptr;
    host::Text* needCount = nullptr;
    // Root of the two-material layout: BuyGem1 and BuyGem2 hang below it, so hiding it hides both.
    host::Image* BuyGem7 = nullptr;
    host::Button* BuyGem1 = nullptr;
    host::Image* BuyGemQuality1 = nullptr;
    host::Image* BuyGemIcon1 = nullptr;
    host::Image* BuyGemAdd1 = nullptr;
    host::Text* hvaeCount1 = nullptr;
    host::Text* needCount1 = nullptr;
    // The second material has its own click handler, as its item and shortfall differ from those
    // of the first.
    host::Button* BuyGem2 = nullptr;
    host::Image* BuyGemQuality2 = nullptr;
    host::Image* BuyGemIcon2 = nullptr;
    host::Image* BuyGemAdd2 = nullptr;
    host::Text* hvaeCount2 = nullptr;
    host::Text* needCount2 = nullptr;
    // Receives the success chance in percent, followed by the text about failure.
    host::Text* Info = nullptr;
    host::Button* SynthesisBtn = nullptr;
    // On the same object as SynthesisBtn; the mediator swaps its sprite depending on whether the
    // bag has a usable gem.
    host::Image* SynthesisImage = nullptr;
    host::Text* SynthesisText = nullptr;

    static auto Widgets() {
        using V = OrdinarySynthesisView;
        return std::array{
            Widget<&V::localizationTitle>("LeftView/title"),
            Widget<&V::LeftScrollViewParent>("LeftView/Scroll View/Viewport/Content"),
            Widget<&V::NoGemText>("LeftView/NoGemText"),
            Widget<&V::HaveGem>("HaveGem"),
            Widget<&V::GemLevel>("RightView/title/Text"),
            Widget<&V::targetGemButton>("RightView/Button"),
            Widget<&V::targetGemQuality>("RightView/Button"),
            Widget<&V::targetGemIcon>("RightView/Button/Icon"),
            Widget<&V::localizationTitle2>("RightView/title2/Text"),
            Widget<&V::BuyGem>("RightView/BuyButton"),
            Widget<&V::BuyGemQuality>("RightView/BuyButton"),
            Widget<&V::BuyGemIcon>("RightView/BuyButton/Image"),
            Widget<&V::BuyGemAdd>("RightView/BuyButton/add"),
            Widget<&V::hvaeCount>("RightView/BuyButton/haveCount"),
            Widget<&V::needCount>("RightView/BuyButton/needCount"),
            Widget<&V::BuyGem7>("RightView/BuyButton7"),
            Widget<&V::BuyGem1>("RightView/BuyButton7/BuyButton1"),
            Widget<&V::BuyGemQuality1>("RightView/BuyButton7/BuyButton1"),
            Widget<&V::BuyGemIcon1>("RightView/BuyButton7/BuyButton1/Image"),
            Widget<&V::BuyGemAdd1>("RightView/BuyButton7/BuyButton1/add"),
            Widget<&V::hvaeCount1>("RightView/BuyButton7/BuyButton1/haveCount"),
            Widget<&V::needCount1>("RightView/BuyButton7/BuyButton1/needCount"),
            Widget<&V::BuyGem2>("RightView/BuyButton7/BuyButton2"),
            Widget<&V::BuyGemQuality2>("RightView/BuyButton7/BuyButton2"),
            Widget<&V::BuyGemIcon2>("RightView/BuyButton7/BuyButton2/Image"),
            Widget<&V::BuyGemAdd2>("RightView/BuyButton7/BuyButton2/add"),
            Widget<&V::hvaeCount2>("RightView/BuyButton7/BuyButton2/haveCount"),
            Widget<&V::needCount2>("RightView/BuyButton7/BuyButton2/needCount"),
            Widget<&V::Info>("RightView/Info"),
            Widget<&V::SynthesisBtn>("RightView/ButtonSysthesis"),
            Widget<&V::SynthesisImage>("RightView/ButtonSysthesis"),
            Widget<&V::SynthesisText>("RightView/ButtonSysthesis/Text"),
        };
    }
};

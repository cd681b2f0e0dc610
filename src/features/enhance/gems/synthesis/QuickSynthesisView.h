/*
 * Ties the widget pointers of one panel to their places in its object tree. The pointers start out
 * null, and Widgets() pairs each of them with a slash-separated path, so the base template can
 * work from that one table. A new widget needs both a member and an entry there, and an object
 * renamed in the panel needs its path changed to match.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The quick synthesis tab: the usable gems on the left, the target with its two rings, counts,
// price and synthesis button in the middle, the purchases on the right, the gem chooser panel and
// the templates of the two kinds of cells.
class QuickSynthesisView : public DeclaredView<QuickSynthesisView> {
public:
    static constexpr const char* kAssetName = "QuickSynthesis";

    host::Text* localizationTitleLeft = nullptr;
    host::Image* HaveGemPraent = nullptr;
    host::Text* localizationTitleMid = nullptr;
    host::Button* chooseGem = nullptr;
    host::Text* chooseGemLevel = nullptr;
    host::Button* GemBtn = nullptr;
    // Shares the path MidView/bg/Button with GemBtn: one object carries both the button and the
    // image, so hiding that object affects both.
    host::Image* GemQuality = nullptr;
    host::Image* GemIcon = nullptr;
    host::Image* circles = nullptr;
    host::Image* circles2 = nullptr;
    host::Text* GemSysthesisCount = nullptr;
    host::Text* PriceText = nullptr;
    host::Image* PriceIcon = nullptr;
    host::Button* GemSysthesisBtn = nullptr;
    host::Text* BtnLocalizationText = nullptr;
    host::Text* localizationTitleRight = nullptr;
    host::Image* GemBuyParent = nullptr;
    // Differs from the button chooseGem only in the case of its first letter; this one is bound to
    // the top-level ChooseGem object.
    host::Image* ChooseGem = nullptr;
    // Inside this class the name means this member and hides the global class UseGemParts; the
    // same goes for GemBuy below.
    host::Image* UseGemParts = nullptr;
    host::Image* GemBuy = nullptr;

    static auto Widgets() {
        using V = QuickSynthesisView;
        // The array's type is deduced from its entries, so each Widget call must give the same
        // type, whether the member is a Text, Image or Button.
        return std::array{
            Widget<&V::localizationTitleLeft>("LeftView/title/Text"),
            Widget<&V::HaveGemPraent>("LeftView/Scroll View/Viewport/Content"),
            Widget<&V::localizationTitleMid>("MidView/title"),
            Widget<&V::chooseGem>("MidView/chooseLevel"),
            Widget<&V::chooseGemLevel>("MidView/chooseLevel/Text"),
            Widget<&V::GemBtn>("MidView/bg/Button"),
            Widget<&V::GemQuality>("MidView/bg/Button"),
            Widget<&V::GemIcon>("MidView/bg/Button/icon"),
            Widget<&V::circles>("MidView/bg/circles"),
            Widget<&V::circles2>("MidView/bg/circles2"),
            Widget<&V::GemSysthesisCount>("MidView/count/Text"),
            Widget<&V::PriceText>("MidView/priceinfo/Image/price"),
            Widget<&V::PriceIcon>("MidView/priceinfo/Image/Image"),
            Widget<&V::GemSysthesisBtn>("MidView/Button"),
            Widget<&V::BtnLocalizationText>("MidView/Button/Text"),
            Widget<&V::localizationTitleRight>("RightView/title/Text"),
            Widget<&V::GemBuyParent>("RightView/Scroll View/Viewport/Content"),
            Widget<&V::ChooseGem>("ChooseGem"),
            Widget<&V::UseGemParts>("UseGemParts"),
            Widget<&V::GemBuy>("GemBuy"),
        };
    }
};

#pragma once

#include <array>
#include <cstddef>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
}

// The bag page's sell-or-decompose panel: three columns by quality (white sold, green and blue
// decomposed), each with a button that acts on all such bag equipment at once, its mark, and the
// parent of its automatic switch; the white column shows the sale price.
class SellOrDecomposeView : public DeclaredView<SellOrDecomposeView> {
public:
    static constexpr const char* kAssetName = "SellOrDecomposeView";
    enum Column : std::size_t { White, Green, Blue };
    static constexpr std::size_t kColumns = 3;

    host::Text* Info = nullptr;
    host::CanvasGroup* tran1 = nullptr;
    host::CanvasGroup* tran2 = nullptr;
    host::CanvasGroup* tran3 = nullptr;
    host::Button* WhiteSellBtn = nullptr;
    host::Button* GreenDecomposeBtn = nullptr;
    host::Button* BlueDecomposeBtn = nullptr;
    host::CanvasGroup* WhiteAutoSellParent = nullptr;
    host::CanvasGroup* GreenAutoDecomPoseParent = nullptr;
    host::CanvasGroup* BlueAutoDecomPoseParent = nullptr;
    host::Text* SellPrice = nullptr;
    host::Button* CloseBtn = nullptr;

    static auto Widgets() {
        using V = SellOrDecomposeView;
        return std::array{
            Widget<&V::Info>("Bg/Des"),
            Widget<&V::tran1>("Bg/Group/WhiteColumn"),
            Widget<&V::tran2>("Bg/Group/GreenColumn"),
            Widget<&V::tran3>("Bg/Group/BlueColumn"),
            Widget<&V::WhiteSellBtn>("Bg/Group/WhiteColumn/Button"),
            Widget<&V::GreenDecomposeBtn>("Bg/Group/GreenColumn/Button"),
            Widget<&V::BlueDecomposeBtn>("Bg/Group/BlueColumn/Button"),
            Widget<&V::WhiteAutoSellParent>("Bg/Group/WhiteColumn/SlideSwitchParent"),
            Widget<&V::GreenAutoDecomPoseParent>("Bg/Group/GreenColumn/SlideSwitchParent"),
            Widget<&V::BlueAutoDecomPoseParent>("Bg/Group/BlueColumn/SlideSwitchParent"),
            Widget<&V::SellPrice>("Bg/Group/WhiteColumn/Price/Image/Text"),
            Widget<&V::CloseBtn>("Bg/CommonTitle/BtnClose/Close"),
        };
    }

    // A column's cells by child position: its title (child 2), its automatic caption (5) and
    // note (6), the white column's price caption (7), and its action child's label and mark.
    struct ColumnParts {
        host::Text* title = nullptr;
        host::Text* autoCaption = nullptr;
        host::Text* autoInfo = nullptr;
        host::Text* priceCaption = nullptr;
        host::Text* actionLabel = nullptr;
        host::GameObject* actionMark = nullptr;
        host::GameObject* switchParent = nullptr;
    };

    // Finds the parts (without art, builds the columns child by child first); once per view.
    void InitView();
    ColumnParts& Of(Column column) { return columns_[column]; }

private:
    bool initialised_ = false;
    std::array<ColumnParts, kColumns> columns_{};
};

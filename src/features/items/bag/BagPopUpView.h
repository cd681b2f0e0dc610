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

// The bag's confirmations: six panels (bag cells, warehouse cells, the stove reset, discard,
// decompose, merge), one shown at a time, each with a title, a cancel and a confirm button; the
// three paid ones also show a copper price with its icon.
class BagPopUpView : public DeclaredView<BagPopUpView> {
public:
    static constexpr const char* kAssetName = "BagPopUpView";

    enum Panel : std::size_t { UnlockParcel, UnlockWarehouse, ResetStove, Discard, Decompose, Merge };
    static constexpr std::size_t kPanels = 6;
    static constexpr std::array<const char*, kPanels> kPanelNames{
        "UnlockParcelSellView", "UnlockWarehouseSellView", "ResetStoveView",
        "DiscardView",          "DecomposeView",           "MergeView"};
    static constexpr bool IsPaid(Panel panel) { return panel <= ResetStove; }

    // One panel's parts; the price parts only on the paid panels.
    struct Parts {
        host::GameObject* root = nullptr;
        host::Text* title = nullptr;
        host::Button* cancel = nullptr;
        host::Button* confirm = nullptr;
        host::Text* cancelLabel = nullptr;
        host::Text* confirmLabel = nullptr;
        host::Text* priceInfo = nullptr;
        host::Text* price = nullptr;
        host::Image* icon = nullptr;
    };

    host::Button* closeBtn = nullptr;

    static auto Widgets() {
        using V = BagPopUpView;
        return std::array{
            Widget<&V::closeBtn>("Bg/CommonTitle/BtnClose/Close"),
        };
    }

    // Finds (or, without art, builds) the six panels' parts; once per view.
    void InitView();
    Parts& Of(Panel panel) { return parts_[panel]; }
    // The panel shown, or none.
    const Parts* Shown() const;

private:
    bool initialised_ = false;
    std::array<Parts, kPanels> parts_{};
};

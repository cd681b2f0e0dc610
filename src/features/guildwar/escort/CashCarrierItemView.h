#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

struct CashCarrierVO;

// One cart of the escort window: its quality picture and card, its rewards, and the lock of a cart
// that is not the guild's current one.
class CashCarrierItemView : public DeclaredCell<CashCarrierItemView> {
public:
    static constexpr const char* kType = "CashCarrierItemView";

    host::Image* ImgQuality = nullptr;
    host::Image* Button = nullptr;
    host::Text* Reward = nullptr;
    host::Image* Lock = nullptr;
    host::Image* LockBG = nullptr;

    static auto Widgets() {
        using V = CashCarrierItemView;
        return std::array{
            Widget<&V::ImgQuality>("ImgQuality"), Widget<&V::Button>("Button"),
            Widget<&V::Reward>("Reward"),         Widget<&V::Lock>("Lock"),
            Widget<&V::LockBG>("LockBG"),
        };
    }

    void Draw(const CashCarrierVO& vo);
};

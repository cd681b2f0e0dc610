#pragma once

#include <array>

#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The trade panel of the friend window; its close button hides it and keeps it.
class FTransactionView : public DeclaredView<FTransactionView> {
public:
    static constexpr const char* kAssetName = "FTransactionView";

    host::Button* m_btnClose = nullptr;

    static auto Widgets() {
        using V = FTransactionView;
        return std::array{
            Widget<&V::m_btnClose>("CommonTitle/BtnClose/Close"),
        };
    }

    void ResetValue();

private:
    bool wired_ = false;
};

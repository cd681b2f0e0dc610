#pragma once

#include <array>

#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The jump-fly lesson popup: a picture of the move and its confirm button.
class LearnJumpflyView : public DeclaredView<LearnJumpflyView> {
public:
    static constexpr const char* kAssetName = "LearnJumpflyView";

    host::Button* m_BtnOk = nullptr;

    static auto Widgets() { return std::array{Widget<&LearnJumpflyView::m_BtnOk>("BtnOk")}; }
};

#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Text;
}  // namespace host

// The detail popup of a companion: every attribute on one page in six sections. The rows' texts
// ("txt_" + code + "_value" and "_bg") are found by name when filled; a missing one is skipped.
class TovanXiangXiInfoUI : public DeclaredView<TovanXiangXiInfoUI> {
public:
    static constexpr const char* kAssetName = "TovanXiangXiInfoUI";
    static constexpr const char* kPath = "UI/TovanUI/TovanXiangXiInfoUI";

    host::Button* btn_closeBtn = nullptr;

    static auto Widgets() { return std::array{Widget<&TovanXiangXiInfoUI::btn_closeBtn>("btn_closeBtn")}; }
};

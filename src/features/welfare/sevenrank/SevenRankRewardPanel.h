#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
}  // namespace host

// The rewards of one ranking type by rank range, over a full-screen mask that closes it.
class SevenRankRewardPanel : public DeclaredView<SevenRankRewardPanel> {
public:
    static constexpr const char* kAssetName = "SevenRankRewardPanel";
    static constexpr const char* kPath = "UI/ActivityNotify/SevenRankRewardPanel";

    host::Button* m_GoMask = nullptr;
    // Found or made by BindParts.
    DynamicInfinityListRenderer* m_Dl = nullptr;

    static auto Widgets() { return std::array{Widget<&SevenRankRewardPanel::m_GoMask>("m_GoMask")}; }

    void BindParts();
};

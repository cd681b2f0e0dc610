#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

// The second-level box view of the hall. Its screen asset holds the whole of it; the client
// reaches none of its parts.
class TwoLevalBoxView : public DeclaredView<TwoLevalBoxView> {
public:
    static constexpr const char* kAssetName = "TwoLevalBoxView";
    static constexpr const char* kPath = "UI/QOVActivity/TwoLevalBoxView";

    static auto Widgets() { return std::array<WidgetRow<TwoLevalBoxView>, 0>{}; }
};

#pragma once

#include <array>
#include <functional>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Image;
}
class BaseUIView;

// The short overlay that plays when a group has just formed or grown: two images cross-fade,
// then the overlay hides and the sworn tab redraws.
class Panel_Show_Sworn : public DeclaredView<Panel_Show_Sworn> {
public:
    static constexpr const char* kAssetName = "Panel_Show_Sworn";
    static constexpr const char* kPath = "UI/SwornView/Panel_Show_Sworn";

    // The overlay that woke last.
    static inline host::Handle<Panel_Show_Sworn> Instance;

    host::Image* Image_1 = nullptr;
    host::Image* Image_2 = nullptr;
    float Step_Time_1 = 1;
    float Step_Time_2 = 1;
    float Step_Time_3 = 1;

    static auto Widgets() {
        using V = Panel_Show_Sworn;
        return std::array{Widget<&V::Image_1>("Image_1"), Widget<&V::Image_2>("Image_2")};
    }

    // Loads the overlay on the Overlay layer and starts its animation once loaded.
    static void Show();
    void Play();

    static void ResetForTests() { Instance = {}; }

protected:
    void Awake() override;

private:
    void Step2();
    void Step3();
    void Finish();
};

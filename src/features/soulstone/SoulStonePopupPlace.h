#pragma once

class BaseUIView;

// The soul-stone popups sit in the window's popup container ("Child" of "SoulStoneView"), so they
// close with the window and stay above its tabs. Without the window open a popup stays where the
// screen manager put it.
struct SoulStonePopupPlace {
    static constexpr const char* kWindowAsset = "SoulStoneView";
    static constexpr const char* kContainer = "Child";

    static void Under(BaseUIView& popup);
};

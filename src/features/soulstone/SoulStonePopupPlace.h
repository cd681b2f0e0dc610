#pragma once

class BaseUIView;

// The soul-stone popups sit in the window's popup container (`childUIParent` of the soul-stone
// window), so they close with the window and stay above its tabs. Without the window open a popup
// stays where the screen manager put it.
struct SoulStonePopupPlace {
    static void Under(BaseUIView& popup);
};

#pragma once

class BaseUIView;

// The soul-stone window's popups live in its popup container ("Child"), so that closing the
// window takes them along. Without the window open a popup stays where the screens put it.
void PlaceInSoulStoneWindow(BaseUIView& popup);

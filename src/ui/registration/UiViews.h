#pragma once

// The view classes of the screen framework's own screens (the keypad, dialogs, tips), filed with the screens
// in one place, in the order the subsystem registers its mediators. The subsystem's registration calls it,
// and so does each mediator and screen that shows one of them, so that a screen shown without the
// registration (a facade a test builds, a lone mediator) still finds its class; filing a class again only
// replaces it by itself.
void RegisterUiViews();

#pragma once

// The view classes of the settings window and its tabs, filed in one place. The settings'
// registration calls it, and so does each mediator that shows one of them, so that a screen shown
// without the registration (a facade a test builds) still finds its class.
void RegisterSettingWindowViews();

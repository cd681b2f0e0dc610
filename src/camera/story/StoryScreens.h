#pragma once

// The view classes of the cutscene screens, filed in one place. The registration calls it, and so
// does each mediator that shows one, so that a screen shown from a facade a test builds still
// finds its class; filing a class again only replaces it by itself.
void RegisterStoryScreens();

#pragma once

// The soul-stone screens the window loads into its tabs and popups, and the list cells their
// templates name: each becomes the component of the templates that name its type. Called by the
// soul-stone registration and by every mediator that loads one of these screens, so a screen
// loads whole whichever of them comes first.
void RegisterSoulStoneViews();

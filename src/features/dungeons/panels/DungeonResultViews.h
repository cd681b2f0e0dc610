#pragma once

// The view classes of the dungeon's exit and result panels, filed in one place. The dungeons'
// registration calls it, and so does each mediator that shows one of them, so that a screen shown
// without the registration (a facade a test builds) still finds its class.
void RegisterDungeonResultViews();

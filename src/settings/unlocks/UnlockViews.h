#pragma once

// Files the level-reward window and the new-feature pop-up with the screen loader.
void RegisterUnlockViews();

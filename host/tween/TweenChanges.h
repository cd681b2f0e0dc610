#pragma once

namespace host {

// Counts the changes that can set a resting tween moving again or leave one to be dropped (a
// play, a restart, a completion, a kill), so that the manager can skip its walk over tweens
// that all rest until one of them changes.
unsigned long long TweenChanges();
void NoteTweenChange();

}  // namespace host

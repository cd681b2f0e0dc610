#pragma once

// Fills the chat bar's entries that the activity model answers (the HUD sits above it and
// includes it): the reminder strip's filling and the removal of one reminder's button, and the
// activity entry's red point.
void FillHudActivityNotifyNeighbours();

#pragma once

// The mail model answers the HUD chat bar's red point; the HUD builds on the friends subsystem,
// which may not include the HUD, so the registry joins them.
void InstallMailSeams();

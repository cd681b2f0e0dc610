#pragma once

// The HUD's new-server entry shows while events run, and its red point follows whether a luck
// draw can be paid; welfare lies below the HUD and the HUD may not include it, so the registry
// joins them.
void InstallNewAreaEntrySeams();

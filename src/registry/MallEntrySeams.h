#pragma once

// The HUD's mall entry shows its red point while the mall holds month-card goods the player has
// not looked at; the shops lie below the HUD and the HUD may not include them, so the registry
// joins them.
void InstallMallEntrySeams();

#pragma once

// The main centre skips its task NPC visibility while the photo panel is open; the photo mode lies
// below the HUD and the HUD may not include it, so the registry joins them.
void InstallPhotoPanelSeams();

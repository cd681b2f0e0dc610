#pragma once

// The HUD's sell button shows the market's income red point as the market model holds it; the
// shops lie below the HUD and the HUD may not include them, so the registry joins them.
void InstallStallRedPointSeams();

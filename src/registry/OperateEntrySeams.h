#pragma once

// The HUD's operations-event entry shows while the events model holds running events; the shops
// lie below the HUD and the HUD may not include them, so the registry joins them.
void InstallOperateEntrySeams();

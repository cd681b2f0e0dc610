#pragma once

// The main HUD asks the friend circle's service for the object store's credentials and the unread
// notices once it has loaded; the circle lies below the HUD and may not include it, so the
// registry joins them.
void InstallCircleServiceSeams();

#pragma once

// The mail model answers the HUD chat bar's red point, and the mail window draws its attachments
// in the items' cells and the gift window reads the bag's counts; the HUD and the items build on the friends
// subsystem, which may include neither, so the registry joins them.
void InstallMailSeams();

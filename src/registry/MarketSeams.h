#pragma once

// The booth browser opens a private chat with a booth's owner in the social window; the friends
// and the shops may include neither the other, so the registry joins them.
void InstallMarketSeams();

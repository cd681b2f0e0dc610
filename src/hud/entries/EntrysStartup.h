#pragma once

// The entry groups' and the alert overlay's template components, the HUD screen's reset of the
// right-top group, and the least of the guild model's application request until the guild
// subsystem installs its own.
void RegisterEntrysComponents();

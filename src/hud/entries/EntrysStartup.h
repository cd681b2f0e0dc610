#pragma once

// The entry groups' and the alert overlay's template components, the HUD screen's reset of the
// right-top group, and the least of the world-boss and guild models' requests until their
// subsystems install their own.
void RegisterEntrysComponents();

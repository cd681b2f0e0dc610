#pragma once

// The HUD's divination entry shows while the divination model has a sign offered, drawn or
// interpreted; the model lies below the HUD and may not include it, so the registry joins them.
void InstallDivinationEntrySeams();

#pragma once

// The HUD's growth-task entry asks the growth-task model for its red point and the time left; the
// model lies below the HUD and may not include it, so the registry joins them.
void InstallGrowthTaskEntrySeams();

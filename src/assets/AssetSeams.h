#pragma once

// Points the lower layers' bundle reads at the asset-bundle manager: the static-data start-up
// load, the localised texts and the release of screen bundles. Undone by ResetAssetSeams (tests).
void InstallAssetSeams();
void ResetAssetSeams();

#pragma once

// Points the lower layers' bundle reads at the asset-bundle manager: the static-data start-up
// load, the localised texts, the release of screen bundles, and the templates, weapons and
// animators of the preview models. Undone by ResetAssetSeams (tests).
void InstallAssetSeams();
void ResetAssetSeams();

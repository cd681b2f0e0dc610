/*
 * Ties the painting-quality dialog and the focus-monster hint to their view classes, with each
 * kAssetName serving as both view name and sole asset.
 */
#include "settings/stored/StoredSettingsViews.h"

#include "settings/focus/FocusMonster.h"
#include "settings/quality/ChoosePaintingQualityView.h"
#include "ui/view/UIViewLoader.h"

void RegisterStoredSettingsViews() {
    UIViewLoader::RegisterView<ChoosePaintingQualityView>(ChoosePaintingQualityView::kAssetName,
                                                          {ChoosePaintingQualityView::kAssetName});
    UIViewLoader::RegisterView<FocusMonster>(FocusMonster::kAssetName, {FocusMonster::kAssetName});
}

/*
 * Ties view names to their classes in the loader; the monster view exists only in builds with
 * development tools.
 */
#include "world/WorldViews.h"

#include "ui/view/UIViewLoader.h"
#include "world/devtools/SetMonsterView.h"
#include "world/headbar/CharacterInfoLayer.h"

void RegisterWorldViews() {
    UIViewLoader::RegisterView<CharacterInfoLayer>(CharacterInfoLayer::NAME);
#if CLIENT_DEV_TOOLS
    UIViewLoader::RegisterView<SetMonsterView>(SetMonsterView::kAssetName, {SetMonsterView::kAssetName});
#endif
}

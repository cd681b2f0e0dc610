/*
 * Binds four cutscene view classes to their asset names in the view loader. Each name is both the
 * key and the single entry of the list passed with it.
 */
#include "camera/story/StoryScreens.h"

#include "camera/story/BossShowView.h"
#include "camera/story/DarkViewMediator.h"
#include "camera/story/StoryView.h"
#include "camera/story/UIStoryQTEView.h"
#include "ui/view/UIViewLoader.h"

void RegisterStoryScreens() {
    UIViewLoader::RegisterView<StoryView>(StoryView::kAssetName, {StoryView::kAssetName});
    UIViewLoader::RegisterView<UIStoryQTEView>(UIStoryQTEView::kAssetName, {UIStoryQTEView::kAssetName});
    UIViewLoader::RegisterView<BossShowView>(BossShowView::kAssetName, {BossShowView::kAssetName});
    UIViewLoader::RegisterView<DarkView>(DarkView::kAssetName, {DarkView::kAssetName});
}

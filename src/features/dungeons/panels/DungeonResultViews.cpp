/*
 * Files six panel view classes with UIViewLoader, so that a screen opened by asset name can find
 * the class to put on it; it keeps no state of its own.
 */
#include "features/dungeons/panels/DungeonResultViews.h"

#include "features/dungeons/panels/MainDungeonPanelExitView.h"
#include "features/dungeons/panels/MainDungeonPanelLoseAccountView.h"
#include "features/dungeons/panels/MainDungeonPanelTimeEndAccountView.h"
#include "features/dungeons/panels/MainDungeonPanelWinAccountView.h"
#include "features/dungeons/panels/MainDungeonPanelWipeOutTimeView.h"
#include "features/dungeons/panels/MainDungeonTianGangDiShaExitButtonView.h"
#include "ui/view/UIViewLoader.h"

void RegisterDungeonResultViews() {
    using Win = MainDungeonPanelWinAccountView;
    using Lose = MainDungeonPanelLoseAccountView;
    using TimeEnd = MainDungeonPanelTimeEndAccountView;
    using Exit = MainDungeonPanelExitView;
    using WipeOut = MainDungeonPanelWipeOutTimeView;
    using PassLayerExit = MainDungeonTianGangDiShaExitButtonView;
    // The asset name is both the key and the one entry of the list. Both come from the view's own
    // constant, so a renamed prefab needs its change in the view class alone and this list
    // follows.
    UIViewLoader::RegisterView<Win>(Win::kAssetName, {Win::kAssetName});
    UIViewLoader::RegisterView<Lose>(Lose::kAssetName, {Lose::kAssetName});
    UIViewLoader::RegisterView<TimeEnd>(TimeEnd::kAssetName, {TimeEnd::kAssetName});
    UIViewLoader::RegisterView<Exit>(Exit::kAssetName, {Exit::kAssetName});
    UIViewLoader::RegisterView<WipeOut>(WipeOut::kAssetName, {WipeOut::kAssetName});
    UIViewLoader::RegisterView<PassLayerExit>(PassLayerExit::kAssetName, {PassLayerExit::kAssetName});
}

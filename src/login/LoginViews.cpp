#include "login/LoginViews.h"

#include "login/ChangeNameMediator.h"
#include "login/CreateRoleView.h"
#include "login/EnterGameMediator.h"
#include "login/LoadingSceneView.h"
#include "login/LoginQueueMediator.h"
#include "login/NoticeMediator.h"
#include "login/OpenMVMediator.h"
#include "login/PinchthefaceMediator.h"
#include "login/RootLoginMediator.h"
#include "login/SelectRoleView.h"
#include "login/ServerListMediator.h"
#include "login/UserLoginMediator.h"
#include "login/YSDKLoginMediator.h"
#include "ui/view/UIViewLoader.h"

void RegisterLoginViews() {
    UIViewLoader::RegisterView<LoadingSceneView>(LoadingSceneView::kAssetName);
    UIViewLoader::RegisterView<RootLoginView>(RootLoginView::kAssetName);
    UIViewLoader::RegisterView<EnterGameView>(EnterGameView::kAssetName);
    UIViewLoader::RegisterView<ServerListView>(ServerListView::kAssetName);
    UIViewLoader::RegisterView<ServerGroupView>(ServerGroupView::kAssetName);
    UIViewLoader::RegisterView<ServerItemView>(ServerItemView::kAssetName);
    UIViewLoader::RegisterView<UserLoginView>(UserLoginView::kAssetName);
    UIViewLoader::RegisterView<YSDKLoginView>("YSDKLoginView", {YSDKLoginView::kAssetName});
    UIViewLoader::RegisterView<NoticeGameView>("NoticeGameView", {NoticeGameView::kAssetName});
    UIViewLoader::RegisterView<NoticeItem>(NoticeItem::kAssetName, {NoticeItem::kAssetName});
    UIViewLoader::RegisterView<LoginQueueView>("LoginQueueView", {LoginQueueView::kAssetName});
    UIViewLoader::RegisterView<SelectRoleView>(SelectRoleView::kAssetName, {SelectRoleView::kAssetName});
    UIViewLoader::RegisterView<OpenMVView>("OpenMVView", {OpenMVView::kAssetName});
    UIViewLoader::RegisterView<CreateRoleView>(CreateRoleView::kAssetName, {CreateRoleView::kAssetName});
    UIViewLoader::RegisterView<PinchthefaceView>("PinchthefaceView", {PinchthefaceView::kAssetName});
    UIViewLoader::RegisterView<ChangeNameView>("ChangeNameView", {ChangeNameView::kAssetName});
}

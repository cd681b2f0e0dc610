/*
 * Ties the login view classes to the names UIViewLoader knows them by, in a single pass that
 * RegisterLoginClasses runs before it adds the mediators. Some calls give only a name; others add
 * a list of asset names. The view type is the template argument, so a wrong pairing of class and
 * name still compiles.
 */
#include "login/LoginViews.h"

#include "login/roles/ChangeNameMediator.h"
#include "login/roles/CreateRoleView.h"
#include "login/roles/EnterGameMediator.h"
#include "login/loading/LoadingSceneView.h"
#include "login/flow/LoginQueueMediator.h"
#include "login/notice/NoticeMediator.h"
#include "login/flow/OpenMVMediator.h"
#include "login/roles/PinchthefaceMediator.h"
#include "login/flow/RootLoginMediator.h"
#include "login/roles/SelectRoleView.h"
#include "login/servers/ServerListMediator.h"
#include "login/flow/UserLoginMediator.h"
#include "login/flow/YSDKLoginMediator.h"
#include "ui/view/UIViewLoader.h"

void RegisterLoginViews() {
    UIViewLoader::RegisterView<LoadingSceneView>(LoadingSceneView::kAssetName);
    UIViewLoader::RegisterView<RootLoginView>(RootLoginView::kAssetName);
    UIViewLoader::RegisterView<EnterGameView>(EnterGameView::kAssetName);
    UIViewLoader::RegisterView<ServerListView>(ServerListView::kAssetName);
    UIViewLoader::RegisterView<ServerGroupView>(ServerGroupView::kAssetName);
    UIViewLoader::RegisterView<ServerItemView>(ServerItemView::kAssetName);
    UIViewLoader::RegisterView<UserLoginView>(UserLoginView::kAssetName);
    // The registered name is a literal here and the asset name travels in the list, so changing
    // kAssetName leaves the name as it is.
    UIViewLoader::RegisterView<YSDKLoginView>("YSDKLoginView", {YSDKLoginView::kAssetName});
    UIViewLoader::RegisterView<NoticeGameView>("NoticeGameView", {NoticeGameView::kAssetName});
    // Name and asset come from the same constant, so the two change together.
    UIViewLoader::RegisterView<NoticeItem>(NoticeItem::kAssetName, {NoticeItem::kAssetName});
    UIViewLoader::RegisterView<LoginQueueView>("LoginQueueView", {LoginQueueView::kAssetName});
    UIViewLoader::RegisterView<SelectRoleView>(SelectRoleView::kAssetName, {SelectRoleView::kAssetName});
    UIViewLoader::RegisterView<OpenMVView>("OpenMVView", {OpenMVView::kAssetName});
    UIViewLoader::RegisterView<CreateRoleView>(CreateRoleView::kAssetName, {CreateRoleView::kAssetName});
    UIViewLoader::RegisterView<PinchthefaceView>("PinchthefaceView", {PinchthefaceView::kAssetName});
    UIViewLoader::RegisterView<ChangeNameView>("ChangeNameView", {ChangeNameView::kAssetName});
}

/*
 * Opens and closes one box view in response to two notifications. ShowView stores the panel in
 * myPanel once the screen is ready, and HideView uses that handle both to find the view and to
 * know whether there is one to close.
 */
#include "features/activity/boxes/BoxPointTwoViewMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/activity/boxes/TwoLevalBoxView.h"
#include "host/log/UserLines.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;
using Self = BoxPointTwoViewMediator;

}  // namespace

BoxPointTwoViewMediator::BoxPointTwoViewMediator() : QOVActivityBaseMediator(NAME) {
    UIViewLoader::RegisterView<TwoLevalBoxView>(TwoLevalBoxView::kAssetName, {TwoLevalBoxView::kAssetName});
}

host::InterestTable<Self> BoxPointTwoViewMediator::Interests() {
    return {
        {N::BOXPOINTTWOLEVALSHOW, &Self::ShowView},
        {N::BOXTWOVIEW_CLOAE, &Self::HideView},
    };
}

void BoxPointTwoViewMediator::ShowView() {
    OpenScreenFor<TwoLevalBoxView>(Weak(), TwoLevalBoxView::kPath,
                                   {CanvasLayerOption::Game, true, true, false},
                                   [](BoxPointTwoViewMediator& m, TwoLevalBoxView& view) {
                                       view.DeclareWidgets();
                                       m.myPanel = &view;
                                       host::UserLines::Say("activity: the second-level box view opens");
                                   });
}

void BoxPointTwoViewMediator::HideView() {
    // A close request with no view open ends here.
    TwoLevalBoxView* view = View();
    if (!view) return;
    // The name is copied while the view is still at hand, since the handle is cleared before
    // HideUI needs it.
    const std::string name = view->uiAssetName();
    myPanel = nullptr;
    UIManager::HideUI(name, true, true);
}

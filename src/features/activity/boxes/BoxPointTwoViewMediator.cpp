#include "features/activity/boxes/BoxPointTwoViewMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/activity/boxes/TwoLevalBoxView.h"
#include "host/log/UserLines.h"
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
    const auto self = Weak();
    UIManager::ShowUIAsync(TwoLevalBoxView::kPath, CanvasLayerOption::Game, true, true, false,
                           [self](BaseUIView& loaded) {
                               const auto alive = self.lock();
                               auto* view = dynamic_cast<TwoLevalBoxView*>(&loaded);
                               if (!alive || !*alive || !view) return;
                               view->DeclareWidgets();
                               (*alive)->myPanel = view;
                               host::UserLines::Say("activity: the second-level box view opens");
                           });
}

void BoxPointTwoViewMediator::HideView() {
    TwoLevalBoxView* view = View();
    if (!view) return;
    const std::string name = view->uiAssetName();
    myPanel = nullptr;
    UIManager::HideUI(name, true, true);
}

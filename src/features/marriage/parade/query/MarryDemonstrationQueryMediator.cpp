/*
 * Shows the parade query window when its notification arrives. Open requests the screen, OnLoaded
 * hands the proxy's parade record to the view and binds the two closing buttons, and Close hides
 * the window and forgets it. The view itself draws the couple and runs the count-down.
 */
#include "features/marriage/parade/query/MarryDemonstrationQueryMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/marriage/parade/MarryWeddingProxy.h"
#include "host/mvc/Facade.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
}  // namespace

MarryDemonstrationQueryMediator::MarryDemonstrationQueryMediator()
    : TableMediator(NAME), self_(std::make_shared<MarryDemonstrationQueryMediator*>(this)) {
    // Registered under the same name that Close later passes to HideUI.
    UIViewLoader::RegisterView<MarryDemonstrationQueryView>(MarryDemonstrationQueryView::kAssetName,
                                                            {MarryDemonstrationQueryView::kAssetName});
    Model();
}

// Callbacks reach the mediator through this shared cell; emptying it keeps one that is still
// running from using a destroyed object.
MarryDemonstrationQueryMediator::~MarryDemonstrationQueryMediator() { *self_ = nullptr; }

host::InterestTable<MarryDemonstrationQueryMediator> MarryDemonstrationQueryMediator::Interests() {
    return {{N::MARRY_DEMONSTRATION_QUERY_VIEW_SHOW, &MarryDemonstrationQueryMediator::Open}};
}

// Looks the proxy up until it is found and then keeps it; may return null before the facade or the
// proxy exists.
MarryWeddingProxy* MarryDemonstrationQueryMediator::Model() {
    if (!marryWeddingProxy)
        if (host::Facade* facade = host::Facade::Current())
            marryWeddingProxy = facade->RetrieveProxy<MarryWeddingProxy>(MarryWeddingProxy::NAME);
    return marryWeddingProxy;
}

void MarryDemonstrationQueryMediator::Open() {
    OpenScreenFor<MarryDemonstrationQueryView>(self_, MarryDemonstrationQueryView::kPath,
                                               {CanvasLayerOption::Game, false, true, false},
                                               &MarryDemonstrationQueryMediator::OnLoaded);
}

void MarryDemonstrationQueryMediator::OnLoaded(MarryDemonstrationQueryView& loaded) {
    // Compares with the old handle before the next line replaces it, which tells a view shown
    // again from a new one.
    const bool bound = view_.Get() == &loaded;
    view_ = host::Handle<MarryDemonstrationQueryView>(&loaded);
    loaded.DeclareWidgets();
    const MarryWeddingProxy* model = Model();
    // Comes before the early return so that a view already bound still receives the newest answer.
    // Without a record the window keeps what it showed.
    if (model && model->marryDemonstrationInfor()) loaded.SetData(*model->marryDemonstrationInfor());
    if (bound) return;
    const std::weak_ptr<MarryDemonstrationQueryMediator*> self = self_;
    for (host::Button* button : {loaded.btnClose, loaded.btnMask}) {
        BindClick(button, self, &MarryDemonstrationQueryMediator::Close);
    }
}

void MarryDemonstrationQueryMediator::Close() {
    if (view_) UIManager::HideUI(MarryDemonstrationQueryView::kAssetName, true, true);
    // Forgetting the view makes the following load count as new, so its buttons are bound.
    view_ = nullptr;
}

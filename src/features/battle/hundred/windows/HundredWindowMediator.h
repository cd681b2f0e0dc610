#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/log/UserLines.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

// What the raid's seven windows share: a show opens the screen asynchronously (no history, no
// animation, no stack clear) and fills it once loaded, a show while open fills the same view
// again, a hide destroys the screen and drops the view. Self names the window (NAME, Interests),
// View its screen (kAssetName, kPath).
template <class Self, class View>
class HundredWindowMediator : public host::TableMediator<Self> {
public:
    View* view() const { return view_.Get(); }
    // What a handler the view keeps holds instead of the mediator.
    std::weak_ptr<Self*> Lifeline() { return Live(); }

    void Close() {
        View* shown = view_.Get();
        if (!shown) return;
        view_.Reset();
        host::UserLines::Say(std::string("raid: ") + View::kAssetName + " closed");
        UIManager::HideUI(shown->uiAssetName(), true, false);
    }

protected:
    HundredWindowMediator(const char* name, CanvasLayerOption layer)
        : host::TableMediator<Self>(name), layer_(layer) {
        UIViewLoader::RegisterView<View>(View::kAssetName, {View::kAssetName});
    }
    ~HundredWindowMediator() override {
        if (self_) *self_ = nullptr;
    }

    // Opens (or finds open) the screen and runs fill on it once it has loaded.
    void OpenWith(std::function<void(Self&, View&)> fill) {
        OpenScreenFor<View>(Live(), View::kPath, {layer_, false, false, false},
                            [fill = std::move(fill)](Self& mediator, View& shown) {
                                mediator.view_ = &shown;
                                shown.DeclareWidgets();
                                fill(mediator, shown);
                            });
    }

private:
    // Made on first use, once the window is whole: this base's constructor runs before Self is.
    const std::shared_ptr<Self*>& Live() {
        if (!self_) self_ = std::make_shared<Self*>(static_cast<Self*>(this));
        return self_;
    }

    CanvasLayerOption layer_;
    host::Handle<View> view_;
    std::shared_ptr<Self*> self_;
};

/*
 * Opens the rename popup for the companion carried by the notification and sends the typed name
 * on. OnShow keeps the companion in vo_ for OnOk, which checks the name and requests the rename.
 * The close and cancel buttons and a completed OnOk end in Close, which drops the popup and the
 * companion together.
 */
#include "features/companions/window/TovanChangeNameMediator.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/MaskWord.h"
#include "features/companions/model/TovanProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

void SetText(host::Text* label, const char* key) {
    if (label) label->SetMarkup(host::Markup::Own(LocalizationText::GetText(key)));
}

}  // namespace

TovanChangeNameMediator::TovanChangeNameMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanChangeNameMediator*>(this)) {
    UIViewLoader::RegisterView<TovanChangeNameUI>(TovanChangeNameUI::kAssetName,
                                                  {TovanChangeNameUI::kAssetName});
}

// Nulls the shared pointer's content, so that a callback which still locks self_ finds no
// mediator.
TovanChangeNameMediator::~TovanChangeNameMediator() { *self_ = nullptr; }

host::InterestTable<TovanChangeNameMediator> TovanChangeNameMediator::Interests() {
    return {{N::SHOW_TOVAN_CHANGENAME, &TovanChangeNameMediator::OnShow}};
}

void TovanChangeNameMediator::OnShow(const host::Notification& n) {
    // A body of another type leaves the companion null: the popup still opens, and OK then closes
    // it without a request.
    const auto* body = std::any_cast<std::shared_ptr<TovanVO>>(&n.Body());
    std::shared_ptr<TovanVO> companion = body ? *body : nullptr;
    std::weak_ptr<TovanChangeNameMediator*> self = self_;
    OpenScreenFor<TovanChangeNameUI>(
        self_, TovanChangeNameUI::kPath, {CanvasLayerOption::Game, false, true, false},
        [self, companion](TovanChangeNameMediator& m, TovanChangeNameUI& popup) {
            // Compared before view_ is overwritten: a popup already held has its clicks, and only
            // a newly held one is bound.
            const bool bound = m.view_.Get() == &popup;
            m.view_ = &popup;
            m.vo_ = companion;
            if (!bound) {
                BindClick(popup.btn_closeBtn, self, &TovanChangeNameMediator::Close);
                BindClick(popup.btn_cancelBtn, self, &TovanChangeNameMediator::Close);
                BindClick(popup.btn_okBtn, self, &TovanChangeNameMediator::OnOk);
            }
            SetText(popup.txt_btn_cancel, "Tovan_qx");
            SetText(popup.txt_btn_ok, "Tovan_qd");
            SetText(popup.txt_title, "Tovan_tovangm");
            SetText(popup.txt_prompt, "Tovan_tovanqmts");
            SetText(popup.txt_input_prompt, "Tovan_qsrxmz");
        });
}

void TovanChangeNameMediator::OnOk() {
    TovanChangeNameUI* popup = view();
    if (!popup) return;
    const std::string name = popup->Input_Name ? popup->Input_Name->GetText() : std::string();
    // The word check comes before the request, and a hit keeps the popup open with a tip.
    if (MaskWord::Instance().BlMaskWords02(name, 0)) {
        PopTips::ShowPopTips(LocalizationText::GetText("CREATEROLE_MASKWORD"));
        return;
    }
    // An empty name, a missing companion or a missing model sends nothing and still closes the
    // popup.
    TovanProxy* proxy = TovanProxy::Current();
    // A refused name keeps the popup open on it, beside the tip that says why.
    if (!name.empty() && vo_ && proxy && !proxy->RequestHeroChangeName(vo_->id, name)) return;
    Close();
}

void TovanChangeNameMediator::Close() {
    if (view()) UIManager::HideUI(TovanChangeNameUI::kAssetName, true, true);
    // Clearing the handle makes the next OnShow bind the clicks again.
    view_ = nullptr;
    vo_ = nullptr;
}

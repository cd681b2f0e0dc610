/*
 * Connects the recruit tab to the recruit model. The open notification carries the view, which is
 * kept in a handle; OnOpen binds its parts, calls CreateCfg on the model, wires the buttons and
 * fills both halves. BindParts has to come first, because wiring and filling use the components it
 * makes. Later recruit or parcel updates only refill. Clicks lead to model requests, the ways to
 * get the item or the preview notification, and hold the mediator weakly.
 */
#include "features/companions/recruit/tab/TovanRecruitViewMediator.h"

#include <any>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/companions/recruit/tab/TovanRecContent.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// A recruit whose costs the data lacks ends with the data error in the log.
template <class Action>
void Guarded(Action action) {
    // Without a model the action is skipped and nothing is logged.
    TovanRecruitProxy* model = TovanRecruitProxy::Current();
    if (!model) return;
    try {
        action(*model);
    } catch (const RecruitConfigError& error) {
        host::Log::Error(error.what());
    }
}

}  // namespace

TovanRecruitViewMediator::TovanRecruitViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanRecruitViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) tovanProxy = facade->RetrieveProxy<TovanProxy>();
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<TovanRecruitView>(TovanRecruitView::kAssetName,
                                                 {TovanRecruitView::kAssetName});
}

// Whoever still holds a locked copy of self_ reads null from here on, since the shared pointer may
// outlive the mediator.
TovanRecruitViewMediator::~TovanRecruitViewMediator() { *self_ = nullptr; }

host::InterestTable<TovanRecruitViewMediator> TovanRecruitViewMediator::Interests() {
    using M = TovanRecruitViewMediator;
    return {
        {N::OPEN_TOVAN_RECRUIT_VIEW, &M::OnOpen},
        {N::UPDATE_RECINFO, &M::OnRefresh},
        {N::UPDATE_PARCEL_ITEM, &M::OnRefresh},
    };
}

void TovanRecruitViewMediator::OnOpen(const host::Notification& n) {
    if (SceneController* scene = SceneController::instance())
        if (Hero* hero = scene->hero()) hero->runStop(false);
    if (!view()) {
        // The cast matches the exact stored type, so the sender must put a BaseUIView* in the
        // body; a TovanRecruitView* would be refused and the opening would end here.
        auto* const* body = std::any_cast<BaseUIView*>(&n.Body());
        auto* tab = body ? dynamic_cast<TovanRecruitView*>(*body) : nullptr;
        if (!tab) return;
        view_ = tab;
    }
    TovanRecruitView* tab = view();
    tab->BindParts();
    if (TovanRecruitProxy* model = TovanRecruitProxy::Current()) model->CreateCfg();
    BindButtons(*tab->contentcommon, kCommon);
    BindButtons(*tab->contentsuper, kSuper);
    Fill();
    SendNotification(N::START_DO_NOVICE, kOpenGuide);
}

void TovanRecruitViewMediator::OnRefresh() {
    // The updates are also heard while no tab is held; then there is nothing to fill.
    if (view()) Fill();
}

// The type is captured by value in each click, so it stays valid after this call returns. Requests
// for 1 and 10 recruits go through Guarded, and so does the item click, which parses the item id
// from the single-recruit cost and falls back to 0.
void TovanRecruitViewMediator::BindButtons(TovanRecContent& half, std::int32_t type) {
    std::weak_ptr<TovanRecruitViewMediator*> self = self_;
    using M = TovanRecruitViewMediator;
    BindClick(half.m_Btn1, self,
              [type](M&) { Guarded([type](TovanRecruitProxy& model) { model.RequestRecuit(type, 1); }); });
    BindClick(half.m_Btn10, self,
              [type](M&) { Guarded([type](TovanRecruitProxy& model) { model.RequestRecuit(type, 10); }); });
    BindClick(half.m_EyeBtn, self, [type](M& m) { m.SendNotification(N::OPEN_RECCOLLECTION, type); });
    BindClick(half.m_AddItem, self, [type](M&) {
        Guarded([type](TovanRecruitProxy& model) {
            Util_ZAD::SHOW_GET_WAY_VIEW(StringUtil::TryParseInt(model.GetCfg(type, 1).first).value_or(0), 1);
        });
    });
}

void TovanRecruitViewMediator::Fill() {
    TovanRecruitView* tab = view();
    if (!tab) return;
    tab->BindParts();
    tab->contentcommon->Fill(kCommon);
    tab->contentsuper->Fill(kSuper);
    const TovanRecruitProxy* model = TovanRecruitProxy::Current();
    // A UseCount of 3 leaves 7; with no model the full cap of 10 is shown.
    const std::int32_t left = kCounterCap - (model ? model->UseCount : 0);
    tab->m_TxtLf->SetMarkup(host::Markup::Own(
        TovanProxy::Substitute(LocalizationText::GetText("sybcsp"), {std::to_string(left)})));
    host::UserLines::Say("companions: the recruit tab reads \"" + tab->m_TxtLf->text + "\"");
}

/*
 * Runs the seed window from opening to fetching the drawn seed. Opening binds the buttons, asks
 * for the draw state and fills the cells; each reply arrives in OnSeedInfo, which stores the count
 * and finish state and passes the seed to the view. StartSelect judges a new draw by those stored
 * values, so they must come from a reply before the limit means anything. The view decides whether
 * a seed is just marked or reached through the lap effect.
 */
#include "features/guild/flower/GangFlowerMediator.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/guild/flower/GangFlowerView.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/plant/GuildplantPo.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kDrawsParam = 253;
constexpr std::int32_t kSilver = 100002;

}  // namespace

GangFlowerMediator::GangFlowerMediator()
    : TableMediator(NAME), self_(std::make_shared<GangFlowerMediator*>(this)) {
    proxy();
    UIViewLoader::RegisterView<GangFlowerView>(GangFlowerView::kAssetName, {GangFlowerView::kAssetName});
}

// Callbacks reach the mediator through this slot, so it is emptied before the mediator goes.
GangFlowerMediator::~GangFlowerMediator() { *self_ = nullptr; }

host::InterestTable<GangFlowerMediator> GangFlowerMediator::Interests() {
    using M = GangFlowerMediator;
    return {
        {N::OPEN_GANGFLOWERPANEL, &M::OnOpen},
        {N::ONRESPONSE_SEED_RANDOM_INFO, &M::OnSeedInfo},
    };
}

GangProxy* GangFlowerMediator::proxy() {
    if (!proxy_) proxy_ = GangProxy::Current();
    return proxy_;
}

void GangFlowerMediator::OnOpen() {
    if (panel()) return;
    OpenScreenFor<GangFlowerView>(self_, GangFlowerView::kPath, {CanvasLayerOption::Game, true, true, false},
                                  [](GangFlowerMediator& m, GangFlowerView& view) {
                                      // Checked again because another opening may have finished
                                      // between the request and this callback.
                                      if (m.panel()) return;
                                      m.panel_ = host::Handle<GangFlowerView>(&view);
                                      m.AddUiEvent(view);
                                      m.SetDatas();
                                  });
}

void GangFlowerMediator::AddUiEvent(GangFlowerView& view) {
    // Prepare comes first: the buttons bound below and the cells filled by SetDatas exist only
    // after it.
    view.Prepare();
    // Marks the next reply as the answer to the opening request, so a seed drawn earlier is marked
    // without the lap effect.
    view.m_IsFirst = true;
    view.m_IsRunning = false;
    view.SetState(0);
    std::weak_ptr<GangFlowerMediator*> weak = self_;
    BindClick(view.m_BtnClose, weak, &GangFlowerMediator::CloseView);
    BindClick(view.m_BtnStart, weak, &GangFlowerMediator::OnStart);
    BindClick(view.m_BtnRestart, weak, &GangFlowerMediator::OnRestart);
    BindClick(view.m_BtnPick, weak, &GangFlowerMediator::OnPick);
    if (GangProxy* gang = proxy()) gang->RequestSeedRandomInfo();
}

void GangFlowerMediator::SetDatas() {
    GangFlowerView* view = panel();
    if (!view) return;
    const auto& rows = StaticDataManager::Instance().GetStaticData<GuildplantPo>();
    // The shorter of the two lists sets the end; cells beyond the rows keep no data and match no
    // seed.
    for (std::size_t i = 0; i < view->m_Cells.size() && i < rows.size(); ++i)
        view->m_Cells[i]->SetData(rows[i], static_cast<std::int32_t>(i));
}

void GangFlowerMediator::OnSeedInfo(const host::Notification& n) {
    // The pointer form of any_cast gives null for another body type instead of throwing, so such a
    // notification is ignored.
    const auto* values = std::any_cast<std::vector<std::int32_t>>(&n.Body());
    if (!panel() || !values || values->size() < 3) return;
    SetSeedRandomInfo((*values)[0], (*values)[1], (*values)[2]);
}

void GangFlowerMediator::SetSeedRandomInfo(std::int32_t itemID, std::int32_t num, std::int32_t finish) {
    randomCount = num;
    finishState = finish;
    GangFlowerView* view = panel();
    if (view) {
        // The state set here can be replaced below: a seed after the first reply moves the view to
        // state 1, and a zero itemID returns it to state 0.
        if (finish == 0) view->SetState(2);
        if (finish == 1) view->SetState(0);
        if (itemID != 0) {
            view->SetRandomSeed(itemID);
        } else {
            // No seed has been drawn yet, so the next one comes from a draw and must play the
            // effect.
            view->m_IsFirst = false;
            view->SetState(0);
        }
    }
    DebugUtil::log("SetSeedRandomInfo " + std::to_string(itemID) + " " + std::to_string(num) + " " +
                       std::to_string(finish),
                   DebugUtil::INFO);
}

// A missing row or a text that is no number gives 0, which makes StartSelect refuse every draw.
std::int32_t GangFlowerMediator::GetMaxRandomCount() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kDrawsParam);
    return row ? StringUtil::TryParseInt(row->param).value_or(0) : 0;
}

void GangFlowerMediator::StartSelect() {
    if (finishState == 1) {
        PopTips::ShowPopTips("今日已领取种子");
        return;
    }
    // With a limit of 3, counts 0, 1 and 2 send a request and 3 shows the limit message. The count
    // itself changes only when a reply arrives.
    if (randomCount < GetMaxRandomCount()) {
        if (GangProxy* gang = proxy()) gang->RequestRandomSeed();
        return;
    }
    PopTips::ShowPopTips("已到达抽取上限");
}

void GangFlowerMediator::OpenTbPanel() { SendNotification(N::OPEN_AE_SILVER); }

void GangFlowerMediator::OnStart() {
    GangFlowerView* view = panel();
    if (view && view->m_IsRunning) {
        PopTips::ShowPopTips("您的操作太频繁");
        return;
    }
    StartSelect();
}

void GangFlowerMediator::OnRestart() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // 5000 silver opens the exchange and 5001 goes on to draw; a missing proxy counts as too
    // little. Nothing is deducted here.
    if (!points || points->getPoint(kSilver) < kRestartSilver) {
        OpenTbPanel();
        return;
    }
    OnStart();
}

void GangFlowerMediator::OnPick() {
    // The window closes at once, without waiting for the answer to the fetch.
    if (GangProxy* gang = proxy()) gang->RequestFetchSeed();
    CloseView();
}

void GangFlowerMediator::CloseView() {
    GangFlowerView* view = panel();
    if (!view) return;
    UIManager::HideUI(view->uiAssetName(), true, true);
    panel_ = {};
}

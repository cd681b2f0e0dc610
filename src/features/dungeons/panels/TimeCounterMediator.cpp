/*
 * Drives the corridor's countdown bar from notifications: an opening reads the goal from a static
 * record and brings up the screen, and later updates redraw the floor and the goal bar from the
 * corridor proxy's current numbers. The elapsed time is not moved here but in TimeCounterView's
 * own frame update. Once OnClose lets go of the view, updates and show-or-hide requests return at
 * once until the screen is opened again.
 */
#include "features/dungeons/panels/TimeCounterMediator.h"

#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/panels/TimeCounterView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

}  // namespace

TimeCounterMediator::TimeCounterMediator()
    : TableMediator(NAME), self_(std::make_shared<TimeCounterMediator*>(this)) {
    UIViewLoader::RegisterView<TimeCounterView>(TimeCounterView::kType, {TimeCounterView::kAssetName});
}

// Empties the shared cell as well as dropping it, so that a holder of a copy of self_ which runs
// later reads null, not a destroyed mediator.
TimeCounterMediator::~TimeCounterMediator() { *self_ = nullptr; }

host::InterestTable<TimeCounterMediator> TimeCounterMediator::Interests() {
    using M = TimeCounterMediator;
    return {
        {N::UI_TIMECOUNT_OPEN, &M::OnOpen},
        {N::UI_TIMECOUNT_UPDATE, &M::OnUpdate},
        {N::UI_TIMECOUNT_SHOW_OR_HIDE, &M::OnShowOrHide},
        {N::UI_TIMECOUNT_CLOSE, &M::OnClose},
    };
}

void TimeCounterMediator::OnOpen() {
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kProgressParam);
    if (param && !param->param.empty()) {
        const std::vector<std::string> parts = StringUtil::Split(param->param, '|');
        // Three parts are needed: "10|20|500" gives a goal of 500. With no record, fewer parts or
        // a third part that is no number, totalProgress keeps its former value, which is 0 before
        // the first success.
        if (parts.size() > 2)
            if (const std::optional<float> total = StringUtil::TryParseFloat(parts[2]))
                totalProgress = *total;
    }
    OpenScreenFor<TimeCounterView>(self_, kPath, {CanvasLayerOption::Game, false, true, false},
                                   [](TimeCounterMediator& m, TimeCounterView& view) {
                                       view.DeclareWidgets();
                                       // Must come before OnUpdate() below, which returns without
                                       // drawing while m_view is empty.
                                       m.m_view = &view;
                                       view.m_timeText->text = "00:00";
                                       m.OnUpdate();
                                   });
}

// A goal of 0 or less is never reached: the bar stays empty.
void TimeCounterMediator::OnUpdate() {
    TimeCounterView* view = View();
    if (!view) return;
    const EndlessCorridorProxy* corridor = EndlessCorridorProxy::Current();
    // Without a corridor proxy the bar still draws, as floor 0 with no progress.
    const std::int32_t stage = corridor ? corridor->m_endlessRorridorVo.m_guanKaNum : 0;
    const std::int32_t progress = corridor ? corridor->m_endlessRorridorVo.m_currentProgress : 0;
    view->m_layerText->text = "第" + std::to_string(stage) + "关";
    // Progress 30 of a goal of 120 fills 0.25 of the bar; the test also keeps a goal of 0 out of
    // the division.
    view->m_currentProgress->fillAmount =
        totalProgress > 0 ? static_cast<float>(progress) / totalProgress : 0;
    host::UserLines::Say("on screen: corridor countdown " + view->m_layerText->text + " progress " +
                         std::to_string(progress) + " of " + std::to_string(static_cast<int>(totalProgress)));
    // Goes out on each drawn update, the first one from OnOpen included, but not when the view is
    // gone.
    SendNotification(N::UI_ENDLESS_CORRIDOR_UPDATE_MAP_NAME);
}

void TimeCounterMediator::OnShowOrHide(const bool* shown) {
    TimeCounterView* view = View();
    if (!shown || !view) return;
    // An NPC's dialog in the corridor hides the bar while it is open.
    if (view->GetGameObject().ActiveSelf() != *shown)
        host::UserLines::Say(*shown ? "on screen: corridor countdown shown again"
                                    : "on screen: corridor countdown hidden");
    // Runs even when the state is unchanged; only the log line above is limited to real changes.
    view->GetGameObject().SetActive(*shown);
}

void TimeCounterMediator::OnClose() {
    TimeCounterView* view = View();
    if (!view) return;
    // From here View() gives null, so the asset name below has to come from the local pointer.
    m_view = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, true);
}

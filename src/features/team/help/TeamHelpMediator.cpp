/*
 * Shows the help-support record held by the team proxy and sends start and stop requests for it.
 * The window keeps no copy of the state: Draw reads the record afresh on opening and on each
 * update notification. Start and Stop only send a request and do not redraw, so the buttons change
 * when an update arrives. Limits and reward amounts come from system parameter rows, parsed as
 * text on every draw.
 */
#include "features/team/help/TeamHelpMediator.h"

#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/team/help/TeamHelpPanel.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {
using N = NotificationConstant;
// Ids of system parameter rows, not the amounts themselves. The first row is shown as it stands;
// the other two hold pair lists read through PairValue.
constexpr std::int32_t kHelpLimit = 295;
constexpr std::int32_t kPerHelp = 290;
constexpr std::int32_t kRewardLimit = 289;

// A missing row becomes an empty text. PairValue then finds no pair, and a plain limit is left
// blank, so a count of 4 shows as "4/".
std::string ParamText(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

std::string Progress(const std::string& done, const std::string& limit) { return done + "/" + limit; }

// One reward line: the help count times the amount per help, against the line's limit. A line whose
// pair is missing in either parameter shows nothing rather than a made-up figure.
std::string RewardLine(std::int32_t count, std::size_t pair) {
    // With "1|20,2|50" per help and "1|200,2|500" as limits, a count of 3 and pair 2 give 3 * 50,
    // shown as "150/500".
    const std::optional<std::int32_t> per = TeamHelpMediator::PairValue(ParamText(kPerHelp), pair);
    const std::optional<std::int32_t> limit = TeamHelpMediator::PairValue(ParamText(kRewardLimit), pair);
    if (!per || !limit) return {};
    // The count is widened before multiplying, so a large product does not overflow 32 bits.
    return Progress(std::to_string(static_cast<std::int64_t>(count) * *per), std::to_string(*limit));
}

}  // namespace

TeamHelpMediator::TeamHelpMediator() : TableMediator(NAME), self_(std::make_shared<TeamHelpMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        // The role model is fetched too, as the registration's lookups hold, though the window
        // reads only the team's help record.
        facade->RetrieveProxy<RoleInfoProxy>();
        m_TeamProxy = facade->RetrieveProxy<TeamProxy>();
    }
    UIViewLoader::RegisterView<TeamHelpPanel>(TeamHelpPanel::kAssetName, {TeamHelpPanel::kAssetName});
}

TeamHelpMediator::~TeamHelpMediator() { *self_ = nullptr; }

host::InterestTable<TeamHelpMediator> TeamHelpMediator::Interests() {
    using M = TeamHelpMediator;
    return {
        {N::OPEN_TEAMHELPPANEL, &M::OnOpen},
        {N::UPDATE_TEAM_HELPSUPPORT, &M::OnUpdate},
    };
}

TeamProxy* TeamHelpMediator::Team() {
    if (!m_TeamProxy) m_TeamProxy = TeamProxy::Current();
    return m_TeamProxy;
}

// For "1|20,2|50" and pair 2, the second piece "2|50" is split again and 50 is returned. The key
// is never looked at; position alone decides. Pair 0 is refused first, because subtracting 1 from
// an unsigned 0 would wrap to a huge index.
std::optional<std::int32_t> TeamHelpMediator::PairValue(const std::string& text, std::size_t pair) {
    const std::vector<std::string> pairs = StringUtil::Split(text, ',');
    if (pair < 1 || pair > pairs.size()) return std::nullopt;
    const std::vector<std::string> parts = StringUtil::Split(pairs[pair - 1], '|');
    if (parts.size() < 2) return std::nullopt;
    return StringUtil::TryParseInt(parts[1]);
}

void TeamHelpMediator::OnOpen() {
    // A second open request while the window is up is ignored, so its buttons are not bound twice.
    if (panel()) return;
    std::weak_ptr<TeamHelpMediator*> self = self_;
    OpenScreenFor<TeamHelpPanel>(self_, TeamHelpPanel::kPath, {CanvasLayerOption::Game, false, true, false},
                                 [self](TeamHelpMediator& mediator, TeamHelpPanel& view) {
                                     // Stored first because Draw gets the view through panel().
                                     // DeclareWidgets comes before the bindings and Draw, as both
                                     // use the widget fields.
                                     mediator.panel_ = &view;
                                     view.DeclareWidgets();
                                     BindClick(view.m_BtnClose, self, &TeamHelpMediator::Close);
                                     BindClick(view.m_BtnStart, self, &TeamHelpMediator::Start);
                                     BindClick(view.m_BtnStop, self, &TeamHelpMediator::Stop);
                                     mediator.Draw();
                                 });
}

void TeamHelpMediator::OnUpdate() {
    // Updates for a closed window can be dropped, since the next opening draws from the proxy's
    // record anyway.
    if (panel()) Draw();
}

void TeamHelpMediator::Draw() {
    TeamHelpPanel* view = panel();
    TeamProxy* team = Team();
    if (!view || !team) return;
    const TeamSupportSVO& support = team->GetTeamSupportSVO();
    const bool helping = support.IsAuto == 1;
    // Start shows only for 0 and stop only for 1; with any other value both buttons stay hidden.
    SetShown(view->m_BtnStart, support.IsAuto == 0);
    SetShown(view->m_BtnStop, helping);
    if (view->m_GoTxtAni) view->m_GoTxtAni->GetGameObject().SetActive(helping);
    // Set without notifying, so that filling in the record does not count as the player changing
    // an option.
    view->m_ToggleSet0->SetIsOnWithoutNotify(support.Param0 == 1);
    view->m_ToggleSet1->SetIsOnWithoutNotify(support.Param1 == 1);
    view->m_ToggleSet2->SetIsOnWithoutNotify(support.Param2 == 1);
    view->m_TxtReward0->text = Progress(std::to_string(support.Count), ParamText(kHelpLimit));
    view->m_TxtReward1->text = RewardLine(support.Count, 1);
    view->m_TxtReward2->text = RewardLine(support.Count, 2);
    host::UserLines::Say(std::string("team help: ") + (helping ? "helping" : "not helping") + ", " +
                         view->m_TxtReward0->text);
}

void TeamHelpMediator::Start() {
    TeamHelpPanel* view = panel();
    TeamProxy* team = Team();
    if (!view || !team) return;
    if (team->HasMyTeam()) {
        PopTips::ShowPopTips("组队状态下无法行侠仗义");
        return;
    }
    // A missing toggle counts as switched off.
    auto on = [](const host::Toggle* toggle) { return toggle && toggle->IsOn() ? 1 : 0; };
    team->RequestTeamHelpSupport(1, on(view->m_ToggleSet0), on(view->m_ToggleSet1), on(view->m_ToggleSet2));
}

void TeamHelpMediator::Stop() {
    // Stopping is the same request as starting, with every argument 0, and is sent only while the
    // window is open.
    if (TeamProxy* team = Team(); team && panel()) team->RequestTeamHelpSupport(0, 0, 0, 0);
}

void TeamHelpMediator::Close() {
    TeamHelpPanel* view = panel();
    if (!view) return;
    view->DestoryUI();
    // Emptying the handle is what lets OnOpen open the window again.
    panel_.Reset();
}

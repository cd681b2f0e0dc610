/*
 * Keeps the camp fight panel and the score bar in step with the camp, quest and role models. Both
 * widgets arrive by notification and are held as handles, so each handler first tests whether its
 * widget is there. Scores go to the bar and are copied to the panel, while rank, kill counts and
 * the rank bar are read afresh from the models by UpdateData. The camp's icon and name plate are
 * set apart from these, by ChangeCamp.
 */
#include "features/battle/camp/fight/CampFightInfoMediator.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/PvpGradePo.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/log/UserLines.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;

// The team platform's tab of the players nearby.
constexpr std::int32_t kTeamPlatNearWJ = 2;
// The activity hall's camp tab.
constexpr std::int32_t kHallCampTab = 3;

// Read from the role record, which the join and change answers update at once; the camp record's
// own camp waits for the next 19301. Without a role model the answer is 0.
std::int32_t RoleCamp() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().camp : 0;
}

}  // namespace

CampFightInfoMediator::CampFightInfoMediator() : TableMediator(NAME) {}

CampFightInfoMediator::~CampFightInfoMediator() = default;

host::InterestTable<CampFightInfoMediator> CampFightInfoMediator::Interests() {
    using M = CampFightInfoMediator;
    return {
        {N::OPEN_CAMPFIGHTINFO_PANEL, &M::OnOpenPanel},
        {N::INIT_CAMPPVPBAR, &M::OnInitBar},
        {N::UPDATE_CAMPPVPSCORE, &M::OnScores},
        {N::SET_CAMPPVPBAR_VIS, &M::OnBarVisible},
        {N::SET_CAMPFIGHTINFOPANEL_VIS, &M::OnPanelVisible},
        {N::SET_CAMPFIGHTINFOTYPE, &M::SetInfoPanelType},
        {N::UPDATA_CAMPFIGHTINFO, &M::UpdateData},
        {N::CHANGE_CAMP, &M::ChangeCamp},
    };
}

void CampFightInfoMediator::OnOpenPanel(host::Handle<CampFightInfoPanel> given) {
    panel = given;
    CampFightInfoPanel* view = panel.Get();
    if (!view) return;
    // Declared first because BindClicks and ChangeCamp use the widgets. The panel then stays
    // hidden until a notification shows it.
    view->DeclareWidgets();
    view->GetGameObject().SetActive(false);
    BindClicks(*view);
    ChangeCamp();
}

void CampFightInfoMediator::OnInitBar(host::Handle<CampPVPBar> given) { pvpBar = given; }

void CampFightInfoMediator::BindClicks(CampFightInfoPanel& view) {
    PointerClickListener::Bind(host::Handle<host::Button>(view.m_BtnNear), nullptr,
                               [] { NotifyFacade(N::OPEN_TEAMPLATPANEL, kTeamPlatNearWJ); });
    PointerClickListener::Bind(host::Handle<host::Button>(view.m_BtnChange), nullptr,
                               [] { PopTips::ShowPopTips("暂未开启"); });
    PointerClickListener::Bind(host::Handle<host::Image>(view.m_GoContainer), nullptr,
                               [] { NotifyFacade(N::UI_ACTIVITYHALLVIEW_OPEN, kHallCampTab); });
}

void CampFightInfoMediator::OnScores(const CampPvpScores& scores) {
    CampPVPBar* known = pvpBar.Get();
    if (!known) return;
    if (scores) known->UpdateScore(*scores);
    CampFightInfoPanel* view = panel.Get();
    const CampProxy* camp = CampProxy::Current();
    // The panel gets its own copy of the numbers, taken from the proxy, which stores the scores
    // before it announces them.
    if (view && camp && camp->PvpScores) view->scores = *camp->PvpScores;
}

void CampFightInfoMediator::OnBarVisible(bool shown) {
    if (CampPVPBar* known = pvpBar.Get()) known->GetGameObject().SetActive(shown);
}

void CampFightInfoMediator::OnPanelVisible(bool shown) {
    CampFightInfoPanel* view = panel.Get();
    if (!view) return;
    // Switched before UpdateData, which writes its log line only for a panel that is active.
    view->GetGameObject().SetActive(shown);
    UpdateData();
}

void CampFightInfoMediator::SetInfoPanelType(std::int32_t type) {
    CampFightInfoPanel* view = panel.Get();
    if (!view) return;
    // Any type other than CampPVP shows the other face, and only then is the first PvP panel asked
    // to open.
    const bool camp = type == static_cast<std::int32_t>(CampFightInfoPanel::InfoType::CampPVP);
    view->m_CampPVPFace->GetGameObject().SetActive(camp);
    view->m_OutPVPFace->GetGameObject().SetActive(!camp);
    if (!camp) NotifyFacade(N::OPEN_FIRSTPVP_PANEL);
}

float CampFightInfoMediator::RankFill(std::int32_t exp, std::int32_t needGradePoint) {
    // A need of 0 or less gives a full bar and avoids the division. Otherwise 250 of 1000 gives
    // 0.25, and experience above the need gives more than 1.
    if (needGradePoint <= 0) return 1.0f;
    return static_cast<float>(exp) / static_cast<float>(needGradePoint);
}

void CampFightInfoMediator::UpdateData() {
    CampFightInfoPanel* view = panel.Get();
    const CampProxy* camp = CampProxy::Current();
    if (!view || !camp) return;
    const PvpGradePo* row = StaticDataManager::Instance().GetStaticData<PvpGradePo>(camp->m_campVO.m_grade);
    // A rank without a row leaves the panel showing what it had.
    if (!row) return;
    std::string title = row->name;
    // The row's name may hold '|' marks, which are not for display: "A|B" shows as "AB".
    std::erase(title, '|');
    view->m_TxtName->text = title;
    if (const NewTaskProxy* tasks = NewTaskProxy::Current()) {
        const auto& table = tasks->GetCampInfoTable();
        // The "lv" entry is the sign that the table has been filled; before that the count texts
        // are not touched. After it, a count missing from the table shows as 0.
        if (table.contains("lv")) {
            const auto value = [&table](const char* key) {
                const auto found = table.find(key);
                return std::to_string(found == table.end() ? 0 : found->second);
            };
            view->m_TxtKillCount->text = value("kill");
            view->m_TxtKilledCount->text = value("bekill");
        }
    }
    view->m_ImgBarAsset->fillAmount = RankFill(camp->m_campVO.m_exp, row->needGradePoint);
    // A hidden panel is filled too, so it is up to date when shown; only the log line is left out.
    if (!view->GetGameObject().ActiveInHierarchy()) return;
    // Adding 0.5 before the cut rounds to the nearest percent: a fill of 0.256 is logged as 26%.
    std::string line = "camp: fight panel " + title + ", bar " +
                       std::to_string(static_cast<int>(view->m_ImgBarAsset->fillAmount * 100 + 0.5f)) + "%";
    // The counts stay blank until the camp battle's task table arrives; the line says what the
    // panel shows, not two empty numbers.
    if (!view->m_TxtKillCount->text.empty())
        line += ", kills " + view->m_TxtKillCount->text + ", deaths " + view->m_TxtKilledCount->text;
    host::UserLines::Say(line);
}

void CampFightInfoMediator::ChangeCamp() {
    CampFightInfoPanel* view = panel.Get();
    if (!view) return;
    const std::int32_t camp = RoleCamp();
    KitLite::SetCampIcon(*view->m_ImgCamp, camp);
    // Camp 1 takes camp_name_bg2; camp 2 and a role without a camp both take camp_name_bg1.
    view->m_GoContainer->sprite =
        host::Sprite{"SpriteSheet/main_ui", camp == 1 ? "camp_name_bg2" : "camp_name_bg1"};
}

/*
 * Opens the camp tab inside the activity hall, wires its buttons and draws the camp record on it.
 * CampOnClick loads the view or reuses the one it has, then Init binds the buttons and asks the
 * server for the camp counts. InitInfo does the drawing, reading CampProxy and the static grade
 * row, and leaves the tab as it was when one of them or the view is absent. Click handlers reach
 * the mediator through a weak slot and fetch the panel anew, so they hold no pointer to a view
 * that may be gone.
 */
#include "features/battle/camp/panel/QOVActivityPanelCampViewMediator.h"

#include <any>
#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/OpenSystemPo.h"
#include "core/records/PvpGradePo.h"
#include "core/wire/ByteArray.h"
#include "features/battle/camp/CampProxy.h"
#include "features/battle/camp/panel/QOVActivityUIPanelCampView.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/sceneobject/SceneObjectUtil.h"

using N = NotificationConstant;

namespace {

void Send(std::int32_t command) { NetMgr::Instance().SendRequest(ByteArray::Create(command)); }
// Puts on the shared gray material or, with gray false, a default one. If no gray material is
// available the image keeps its normal look.
void Gray(host::Image* image, bool gray) {
    if (!image) return;
    const host::Material* material = gray ? SceneObjectUtil::getUIGray() : nullptr;
    image->material = material ? *material : host::Material{};
}
void SetFill(host::Image* image, float fill) {
    if (image) image->fillAmount = fill;
}

}  // namespace

QOVActivityPanelCampViewMediator::QOVActivityPanelCampViewMediator() : QOVActivityBaseMediator(NAME) {
    UIViewLoader::RegisterView<QOVActivityUIPanelCampView>(QOVActivityUIPanelCampView::kAssetName,
                                                           {QOVActivityUIPanelCampView::kAssetName});
}

host::InterestTable<QOVActivityPanelCampViewMediator> QOVActivityPanelCampViewMediator::Interests() {
    using M = QOVActivityPanelCampViewMediator;
    return {
        {N::UI_QOVACTIVITY_PANEL_CAMP_SKIP_OPEN, &M::CampOnClick},
        {N::UI_QOVACTIVITY_PANEL_CAMPCHANGE_OPEN, &M::changeFaction},
    };
}

// Gives null when there is no facade, when nothing is registered under NAME, or when what is
// registered has another type.
QOVActivityPanelCampViewMediator* QOVActivityPanelCampViewMediator::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? dynamic_cast<QOVActivityPanelCampViewMediator*>(facade->RetrieveMediator(NAME)) : nullptr;
}

// The tab is loaded once and reused while its handle is live; a reopening goes straight to Init,
// which requests the counts again.
void QOVActivityPanelCampViewMediator::CampOnClick(const host::Notification& n) {
    if (myPanel()) {
        Init();
        return;
    }
    // The pointer form of any_cast gives null where the reference form would throw, so a
    // notification with another kind of body leads to an empty parent handle.
    host::GameObject* const* body = std::any_cast<host::GameObject*>(&n.Body());
    host::Handle<host::GameObject> under(body ? *body : nullptr);
    OpenScreenFor<QOVActivityUIPanelCampView>(
        Weak(), QOVActivityUIPanelCampView::kPath, {},
        [under](QOVActivityPanelCampViewMediator& m, QOVActivityUIPanelCampView& view) {
            // Checked again because another opening may have stored its view while this one was
            // loading. The first view stored is kept and parented; Init works on that one.
            if (!m.myPanel()) {
                m.view_ = &view;
                view.GetGameObject().SetParent(under.Get(), false);
            }
            view.GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
            m.Init();
        });
}

// The request goes out even without a view; only the binding depends on it.
void QOVActivityPanelCampViewMediator::Init() {
    if (QOVActivityUIPanelCampView* view = myPanel()) Bind(*view);
    Send(ProtocolIn::CMD_CAMP_GETCOUNT);
}

void QOVActivityPanelCampViewMediator::Bind(QOVActivityUIPanelCampView& view) {
    view.DeclareWidgets();
    std::weak_ptr<QOVActivityPanelCampViewMediator*> weak = Weak();
    using M = QOVActivityPanelCampViewMediator;
    // The body is a list of std::any, which keeps the exact type put in. The explicit std::int32_t
    // and std::string matter, because a receiver's any_cast must name the same types; a bare
    // literal would be stored as const char*.
    BindClick(view.m_spriteBtn, weak, [](M& m) {
        m.SendNotification(N::ELFVIEW_OPEN, std::vector<std::any>{std::int32_t{1}, std::string("阵营")});
    });
    BindClick(view.m_arrangementBtn, weak, [](M& m) { m.SendNotification(N::OPEN_RANK); });
    BindClick(view.m_activityBtn, weak,
              [](M& m) { m.SendNotification(N::UI_ACTIVITYHALLVIEW_OPEN, std::int32_t{1}); });
    // The system-open check sits in this handler and not in changeFaction. While the system is
    // closed, a tip names the level needed: an openLv of 40 puts 40 in the text, and a missing row
    // puts 0.
    BindClick(view.m_changeCamp, weak, [](M& m) {
        const SystemOpenProxy* open = SystemOpenProxy::Current();
        if (open && open->isSystemOpen(kChangeCampOpen)) {
            m.changeFaction();
            return;
        }
        const OpenSystemPo* row = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(kChangeCampOpen);
        PopTips::ShowPopTips(
            TextFormat::FormatPositional("等级需要达到{0}级", {std::to_string(row ? row->openLv : 0)}));
    });
    // Passes null once the panel is gone, so SetShown has to accept a null object. The other show
    // and hide handlers rely on the same.
    BindClick(view.m_powerBtn, weak,
              [](M& m) { SetShown(m.myPanel() ? m.myPanel()->m_mapTran : nullptr, true); });
    BindClick(view.m_closeMapBtn, weak,
              [](M& m) { SetShown(m.myPanel() ? m.myPanel()->m_mapTran : nullptr, false); });
    BindClick(view.m_enterBtn, weak, [](M&) { Send(ProtocolIn::CMD_CAMP_GET_MAPID); });
    BindClick(view.m_gangGongShopBtn, weak,
              [](M& m) { m.SendNotification(N::SHOPVIEW_OPEN, std::int32_t{1}); });
    // One tip object serves both camps: it is shown and then moved beside the button clicked, to x
    // 98 or x 260 at the same height.
    const auto tipAt = [](M& m, glm::vec3 at) {
        QOVActivityUIPanelCampView* v = m.myPanel();
        if (!v || !v->m_weakTip) return;
        v->m_weakTip->SetActive(true);
        v->m_weakTip->GetTransform().SetLocalPosition(at);
    };
    BindClick(view.m_zhangJianDescBtn, weak, [tipAt](M& m) { tipAt(m, {98, 177, 0}); });
    BindClick(view.m_yinRenDescBtn, weak, [tipAt](M& m) { tipAt(m, {260, 177, 0}); });
    BindClick(view.m_closeWeakTipBtn, weak,
              [](M& m) { SetShown(m.myPanel() ? m.myPanel()->m_weakTip : nullptr, false); });
    BindClick(view.m_campFlagBtn, weak, [](M& m) { m.SendNotification(N::UI_SHOW_GRADE_OPEN); });
    BindClick(view.m_breakThroughBtn, weak, [](M&) { Send(ProtocolIn::CMD_CAMP_UPJUNJIE); });
    BindClick(view.m_treasureBoxBtn, weak, [](M&) { Send(ProtocolIn::CMD_CAMP_REWARD_KILLNUMWEEKLY); });
    BindClick(view.m_ensureOKBtn, weak, [](M&) {});
    // Cancel and close do the same thing, hiding the confirm box without sending anything.
    for (host::Button* close : {view.m_ensureTipCancelBtn, view.m_ensureTipCloseBtn})
        BindClick(close, weak,
                  [](M& m) { SetShown(m.myPanel() ? m.myPanel()->m_ensureTipTran : nullptr, false); });
}

// Reached from the change button and from the notification in Interests; opens the window and asks
// the server for its recommended camp.
void QOVActivityPanelCampViewMediator::changeFaction() {
    SendNotification(N::UI_CHANGE_CAMP_OPEN);
    Send(ProtocolIn::CMD_CAMP_RECOMMEND);
}

// Redraws everything from the current record, so it can be called again after any change. isFinish
// tells that the weekly kill reward has been taken; it only has an effect while a reward is due.
void QOVActivityPanelCampViewMediator::InitInfo(bool isFinish) {
    const CampProxy* camp = CampProxy::Current();
    QOVActivityUIPanelCampView* view = myPanel();
    if (!camp || !view) return;
    const CampVO& vo = camp->m_campVO;
    const PvpGradePo* grade = StaticDataManager::Instance().GetStaticData<PvpGradePo>(vo.m_grade);
    if (!grade) return;
    view->DeclareWidgets();

    SetTextOf(view->m_zhangJianPercentText, std::to_string(vo.m_zhangJianNum) + "%");
    SetTextOf(view->m_yinRenPercentText, std::to_string(vo.m_yinRenNum) + "%");

    // The casts keep the division from being a whole-number one: 30 of 120 fills 0.25, where
    // integers would give 0.
    SetTextOf(view->m_gradeExpText, std::to_string(vo.m_exp) + "/" + std::to_string(grade->needGradePoint));
    // A row without the experience it needs leaves the bar empty rather than divide by zero.
    SetFill(view->m_gradeExpImg, grade->needGradePoint > 0 ? static_cast<float>(vo.m_exp) /
                                                                 static_cast<float>(grade->needGradePoint)
                                                           : 0.0f);
    // A grade name holds title and level around '|': "Guard|3" gives "Guard" and "3". Without the
    // bar, substr(0, npos) takes the whole name as title, and the level must be emptied
    // explicitly, since npos + 1 wraps to 0 and would repeat the name.
    const std::size_t bar = grade->name.find('|');
    SetTextOf(view->m_gradeTitleText,
            PvpGradePo::GetQualityColorName(grade->quality, grade->name.substr(0, bar), false));
    SetTextOf(view->m_gradeLevelText, bar == std::string::npos ? std::string() : grade->name.substr(bar + 1));

    const ResourcePointProxy* points = ResourcePointProxy::Current();
    const std::string contribution = std::to_string(points ? points->getPoint(kGuildContribution) : 0);
    SetTextOf(view->m_bangGongNumText, contribution);
    // Shifts the icon by 12 for each digit so that it keeps clear of the number: "0" puts it at
    // -20, "1500" at 16.
    if (view->m_bangGongIcon)
        view->m_bangGongIcon->GetGameObject().GetTransform().SetLocalPosition(
            {12.0f * static_cast<float>(contribution.size()) - 32.0f, 0, 0});

    // The hint button appears only for a camp below half; at 50 to 50 neither shows.
    SetShown(view->m_zhangJianDescBtn, vo.m_zhangJianNum < 50);
    SetShown(view->m_yinRenDescBtn, vo.m_yinRenNum < 50);

    // Camp 0 hides the flag by zero alpha, so full color must be set again once a camp is known.
    // Other values leave the flag untouched.
    if (host::Image* flag = view->m_campFlagImg) {
        if (vo.m_camp == 1 || vo.m_camp == 2) {
            flag->color = {1, 1, 1, 1};
            flag->sprite = SpriteLoader::LoadSprite("SpriteSheet/camp_ui",
                                                    vo.m_camp == 1 ? "zhangJianFlag" : "yinRenFlag")
                               .value_or(host::Sprite{});
        } else if (vo.m_camp == 0) {
            flag->color = {1, 1, 1, 0};
        }
    }

    SetTextOf(view->m_defectExpText, vo.m_maxKillNum != 0
                                       ? std::to_string(vo.m_killNum) + "/" + std::to_string(vo.m_maxKillNum)
                                       : std::string());

    host::GameObject* barParent =
        view->m_defectExpImg ? view->m_defectExpImg->GetGameObject().Parent() : nullptr;
    // Three states follow. Not due: gray box, no clicks, no red point. Due and not taken: normal
    // box with red point. Due and taken: gray box, with the finish text in place of the bar and
    // count.
    const bool due = camp->haveRewardToReceive();
    const bool taken = due && (isFinish || vo.m_maxKillNum == 0);
    if (view->m_treasureBoxBtn) view->m_treasureBoxBtn->interactable = due;
    Gray(view->m_treasureBoxImg, !due || taken);
    SetShown(view->m_treasureBoxRedPoint, due && !taken);
    SetShown(view->m_defectFinishTxt, taken);
    SetShown(view->m_defectExpText, !taken);
    SetShown(barParent, !taken);

    SetShown(view->m_breakThroughBtn, vo.m_exp == grade->needGradePoint && vo.m_grade != kTopGrade);

    // Has to come after the block above, which goes by taken alone. With a target of 0 and no
    // reward due, taken is false and the bar was just shown; this branch hides it again and shows
    // the finish text. It also keeps the division away from 0.
    if (vo.m_maxKillNum != 0) {
        SetFill(view->m_defectExpImg, static_cast<float>(vo.m_killNum) / static_cast<float>(vo.m_maxKillNum));
    } else {
        SetFill(view->m_defectExpImg, 0);
        SetShown(barParent, false);
        SetShown(view->m_defectFinishTxt, true);
        SetShown(view->m_defectExpText, false);
    }
}

/*
 * Runs the companion window's information tab. Opening hands over the view, which is bound, wired
 * and then drawn; later notifications redraw all of it or just the part that changed. What is
 * drawn comes from the proxy's current companion, and button taps only send requests, so captions
 * change when the matching success notification arrives. Callbacks reach the mediator through a
 * weak reference, because the widgets and dialogs holding them may outlive it.
 */
#include "features/companions/window/TovanInfoViewMediator.h"

#include <any>
#include <charconv>
#include <optional>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/HeroPo.h"
#include "core/records/SystemParamPo.h"
#include "features/companions/model/HeroSkillPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanSkillItem.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
// Sent with START_DO_NOVICE when the skill at index 0 is tapped.
constexpr std::int32_t kFirstSkillGuide = 17;
// Added to the tapped cell's position: a cell at (400, 100) puts the tip at (40, -77).
constexpr float kTipOffsetX = -360;
constexpr float kTipOffsetY = -177;

// Both overloads skip a missing text, so callers need not test each widget.
void Write(host::Text* text, std::int32_t value) {
    if (text) text->text = std::to_string(value);
}
void Write(host::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// A float as its shortest text that reads back the same, locale-free.
std::string Shortest(float value) {
    // The shortest form of a float fits well within 32 characters; "0" stands in should the
    // conversion still fail.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Types 1 and 3 are the external kind, and every other type counts as internal.
bool External(const HeroPo& po) { return po.type == 1 || po.type == 3; }

// Shared by the full refresh and the attribute update. Without a template row the damage kind is
// unknown, so the last three values keep their old text while the twelve above are still written.
void WriteAttributes(const TovanInfoView& v, const TovanVO& vo, const HeroPo* po) {
    Write(v.txt_ll_value, vo.real_arm);
    Write(v.txt_zl_value, vo.real_savvy);
    Write(v.txt_mj_value, vo.real_body);
    Write(v.txt_js_value, vo.real_breathing);
    Write(v.txt_tl_value, vo.real_bone);
    Write(v.txt_zdsm_value, vo.real_zdsm);
    Write(v.txt_zlqd_value, vo.real_zlqd);
    Write(v.txt_wlzj_value, vo.real_wlzj);
    Write(v.txt_wlfy_value, vo.real_wlfy);
    Write(v.txt_fszj_value, vo.real_fszj);
    Write(v.txt_fsfy_value, vo.real_fsfy);
    Write(v.txt_rx, vo.real_rx);
    if (!po) return;
    const bool external = External(*po);
    // Type 3 shows real_wlsh here, type 2 real_fssh.
    Write(v.txt_fssh_value, external ? vo.real_wlsh : vo.real_fssh);
    Write(v.txt_fszmyj_value, external ? vo.real_wlzmyj : vo.real_fszmyj);
    Write(v.txt_fsct_value, external ? vo.real_wlct : vo.real_fsct);
}

}  // namespace

TovanInfoViewMediator::TovanInfoViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanInfoViewMediator*>(this)) {
    // Without a facade there is no proxy to fetch, which is why the handlers test tovanProxy
    // before using it.
    if (host::Facade* facade = host::Facade::Current()) tovanProxy = facade->RetrieveProxy<TovanProxy>();
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<TovanInfoView>(TovanInfoView::kAssetName, {TovanInfoView::kAssetName});
}

// Callbacks test both the weak reference and the pointer inside it. Clearing the pointer also
// stops a callback that has already locked the reference while the mediator is being destroyed.
TovanInfoViewMediator::~TovanInfoViewMediator() { *self_ = nullptr; }

host::InterestTable<TovanInfoViewMediator> TovanInfoViewMediator::Interests() {
    using M = TovanInfoViewMediator;
    // Two notifications cause a full redraw. The attribute, battle, lock and skill ones touch only
    // their own part, leaving the chosen page alone.
    return {
        {N::OPEN_TOVAN_INFO_VIEW, &M::OnOpen},
        {N::UPDATE_TOVAN_DATA, &M::OnRefresh},
        {N::UPDATE_TOVAN_INFO, &M::OnRefresh},
        {N::UPDATE_TOVAN_ATTRIBUTE, &M::OnAttribute},
        {N::UPDATE_TOVAN_HEROSETISFIGHT_SUCCESSED, &M::OnFight},
        {N::UPDATE_TOVAN_HEROLOCK_SUCCESSED, &M::OnLock},
        {N::UPDATE_TOVAN_STUDYSKILL_SUCCESSED, &M::OnSkills},
    };
}

// No value for text that is not a number; the caller then uses a scale of 0.
std::optional<std::int32_t> TovanInfoViewMediator::AptitudeScaleOf(const std::string& param) {
    return StringUtil::TryParseInt(param);
}

void TovanInfoViewMediator::SetZiZhiInfo(host::Text* text, host::Image* bar, std::int32_t current,
                                         std::int32_t cap, float highestCap) {
    // A cap or highest cap of 0 would divide by zero: the bar is drawn empty and the text plain.
    const bool readable = cap > 0 && highestCap > 0;
    // How close the companion's cap comes to the highest possible one; it selects the colours,
    // while the bar's width depends on current against cap. With current 450, cap 900 and highest
    // 1000 the ratio is 0.9: the cap is coloured (above 0.85), the bar keeps "expBar_h" (not above
    // 0.935) and is half of kBarWidth wide.
    const float ratio = readable ? static_cast<float>(cap) / highestCap : 0.0f;
    if (bar) {
        bar->sprite = screen_parts::Sprite("tovanSystem_ui", ratio > 0.935f ? "expBar_zi" : "expBar_h");
        const float width =
            readable ? static_cast<float>(current) / static_cast<float>(cap) * kBarWidth : 0.0f;
        if (auto* rect = bar->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetSizeDelta({width, kBarHeight});
    }
    if (!text) return;
    if (ratio > 0.85f)
        text->SetMarkup(host::Markup::Own(std::to_string(current) + "/<color=#712bca>" + std::to_string(cap) +
                                          "</color>"));
    else
        text->text = std::to_string(current) + "/" + std::to_string(cap);
}

// Packs the tip's data into one string, as position, skill, level, real_bone and real_zlqd.
// Position (40, -77), skill 12, level 30, bone 50 and zlqd 6 give "40,-77|12|30|50|6". The order
// is the message's format, so a change here must be matched by whatever reads it.
std::string TovanInfoViewMediator::SkillTipsText(float x, float y, std::int32_t skillId, const TovanVO& vo) {
    return Shortest(x) + "," + Shortest(y) + "|" + std::to_string(skillId) + "|" + std::to_string(vo.lv) +
           "|" + std::to_string(vo.real_bone) + "|" + std::to_string(vo.real_zlqd);
}

void TovanInfoViewMediator::OnOpen(const host::Notification& n) {
    // A view already held is kept, which also prevents its listeners from being added twice.
    if (view()) return;
    // The cast matches only a body stored as exactly BaseUIView*; a null pointer or another kind
    // of view is ignored as well.
    auto* const* body = std::any_cast<BaseUIView*>(&n.Body());
    auto* tab = body ? dynamic_cast<TovanInfoView*>(*body) : nullptr;
    if (!tab) return;
    view_ = tab;
    // The order matters: bindEvent uses the toggles and slots that BindParts provides, and
    // UpdateUI may turn a toggle on, which changes the page only through the listeners bindEvent
    // adds.
    tab->BindParts();
    bindEvent();
    UpdateUI(tovanProxy ? tovanProxy->curTovanVO : nullptr);
}

void TovanInfoViewMediator::OnRefresh() {
    if (view()) UpdateUI(tovanProxy ? tovanProxy->curTovanVO : nullptr);
}

void TovanInfoViewMediator::OnAttribute() {
    if (view()) RefreshTovanAttribute();
}

void TovanInfoViewMediator::OnFight() {
    if (!view() || !view()->txt_fightOrRest) return;
    // Only the caption is redrawn, from the record the proxy holds by now.
    FightCaption();
    host::UserLines::Say("companions: the battle button reads \"" + view()->txt_fightOrRest->text + "\"");
}

void TovanInfoViewMediator::OnLock() {
    if (!view()) return;
    // Without a current companion the last known lock state decides the caption.
    if (tovanProxy && tovanProxy->curTovanVO) isLocked = tovanProxy->curTovanVO->isLock > 0;
    Write(view()->txt_btn_look, LocalizationText::GetText(isLocked ? "BtnUnLock" : "Tovan_sd"));
    host::UserLines::Say(std::string("companions: the lock button reads \"") +
                         (view()->txt_btn_look ? view()->txt_btn_look->text : "") + "\"");
}

void TovanInfoViewMediator::OnSkills() {
    if (view() && tovanProxy && tovanProxy->curTovanVO) SetSkillInfo(*tovanProxy->curTovanVO);
}

void TovanInfoViewMediator::bindEvent() {
    TovanInfoView* tab = view();
    std::weak_ptr<TovanInfoViewMediator*> self = self_;
    // Covers the slots that exist now; SetSkillInfo wires the cells it adds later.
    for (std::size_t i = 0; i < tab->TovanSkillListParent->ChildCount(); ++i) {
        auto* cell = tab->TovanSkillListParent->GetChild(i).GetComponent<TovanSkillItem>();
        if (!cell) continue;
        cell->OnClickAction = [self](TovanSkillItem& clicked) {
            if (const auto m = self.lock(); m && *m) (*m)->tovanSkillItemOnClick(clicked);
        };
    }
    // The page listeners need the view alone, so they hold a handle to it and do nothing once it
    // is gone.
    host::Handle<TovanInfoView> held(tab);
    tab->AttributeToggle->onValueChanged.AddListener([held](bool on) {
        TovanInfoView* v = held.Get();
        // One tap changes both toggles of the group; acting only on the one turned on handles the
        // switch once.
        if (!v || !on) return;
        v->Attribute->SetActive(true);
        v->Qualifications->SetActive(false);
    });
    tab->QualificationsToggle->onValueChanged.AddListener([held](bool on) {
        TovanInfoView* v = held.Get();
        if (!v || !on) return;
        v->Attribute->SetActive(false);
        v->Qualifications->SetActive(true);
    });
    using M = TovanInfoViewMediator;
    // Sends the request and leaves the caption alone; OnFight rewrites it on success.
    BindClick(tab->FightOrRestBtn, self, [](M& m) {
        if (m.tovanProxy && m.tovanProxy->curTovanVO)
            m.tovanProxy->RequestHeroSetIsFight(m.tovanProxy->curTovanVO->id);
    });
    BindClick(tab->LockBtn, self, [](M& m) {
        if (m.tovanProxy && m.tovanProxy->curTovanVO)
            m.tovanProxy->RequestHeroLock(m.tovanProxy->curTovanVO->id);
    });
    BindClick(tab->DecomposeBtn, self, [](M& m) { m.DecomposeBtnOnClick(); });
    // Turned off first so that switching the attribute toggle on is a real change and reaches the
    // listener above, even if the layout starts with it on.
    tab->toggleGroup->SetAllTogglesOff();
    tab->AttributeToggle->SetIsOn(true);
}

void TovanInfoViewMediator::UpdateUI(const std::shared_ptr<TovanVO>& vo) {
    TovanInfoView* tab = view();
    if (!tab || !tovanProxy) return;
    // Done before the record test, so that an empty companion list hides the tab even with no
    // current companion.
    tab->TovanInfo->SetActive(!tovanProxy->tovanVOList.empty());
    if (!vo) return;
    const std::shared_ptr<TovanVO>& current = tovanProxy->curTovanVO;
    // A redraw of the same companion keeps the page the player chose; a different one goes back to
    // the attribute page. On the first draw there is no last companion, which counts as different.
    const bool another = !lastTovanVo || !current || lastTovanVo->id != current->id;
    if (another && !tab->AttributeToggle->IsOn()) tab->AttributeToggle->SetIsOn(true);
    // Must come after the comparison above, which needs the previous companion.
    lastTovanVo = current;
    isLocked = vo->isLock >= 1;
    Write(tab->txt_btn_look, LocalizationText::GetText(isLocked ? "BtnUnLock" : "Tovan_sd"));
    FightCaption();
    RefreshTovanFightInfo(*vo);
    RefreshTovanZiZhiInfo(*vo);
    SetSkillInfo(*vo);
    host::UserLines::Say("companions: information of " + vo->name + ": " + std::to_string(skillList.size()) +
                         " skills, buttons \"" + (tab->txt_fightOrRest ? tab->txt_fightOrRest->text : "") +
                         "\" and \"" + (tab->txt_btn_look ? tab->txt_btn_look->text : "") + "\"");
}

// The caption offers the opposite of the present state: isFight 0 gives "Tovan_cz", 1 gives
// "Tovan_xx". Without a current companion the old caption stays.
void TovanInfoViewMediator::FightCaption() {
    TovanInfoView* tab = view();
    if (!tab || !tovanProxy || !tovanProxy->curTovanVO) return;
    Write(tab->txt_fightOrRest,
          LocalizationText::GetText(tovanProxy->curTovanVO->isFight < 1 ? "Tovan_cz" : "Tovan_xx"));
}

// Needs an open view, which UpdateUI has tested before calling.
void TovanInfoViewMediator::RefreshTovanFightInfo(const TovanVO& vo) {
    TovanInfoView* tab = view();
    const HeroPo* po = StaticDataManager::Instance().GetStaticData<HeroPo>(vo.templateId);
    WriteAttributes(*tab, vo, po);
    Write(tab->txt_czl_value, vo.growth);
    if (!po) return;
    // The captions use the same test as the values in WriteAttributes, so that name and number
    // always speak of the same damage kind.
    const bool external = External(*po);
    Write(tab->txtFssh, external ? "外功伤害" : "内功伤害");
    Write(tab->txtFszmyj, external ? "外功致命一击" : "内功致命一击");
    Write(tab->txtFsct, external ? "外功穿透" : "内功穿透");
}

// The light version of the refresh: captions and growth stay as they are, and without a template
// row nothing is written. OnAttribute has already tested the view.
void TovanInfoViewMediator::RefreshTovanAttribute() {
    if (!tovanProxy || !tovanProxy->curTovanVO) return;
    const TovanVO& vo = *tovanProxy->curTovanVO;
    const HeroPo* po = StaticDataManager::Instance().GetStaticData<HeroPo>(vo.templateId);
    if (po) WriteAttributes(*view(), vo, po);
}

void TovanInfoViewMediator::RefreshTovanZiZhiInfo(const TovanVO& vo) {
    TovanInfoView* tab = view();
    const HeroPo* po = StaticDataManager::Instance().GetStaticData<HeroPo>(vo.templateId);
    if (!tab || !po) return;
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kAptitudeScale);
    // The parameter counts in ten-thousandths: "12000" gives 1.2, so a column of 500 makes a
    // highest cap of 600. A missing row or unreadable text gives 0, and SetZiZhiInfo then draws
    // empty bars and plain text.
    const float scale = static_cast<float>(row ? AptitudeScaleOf(row->param).value_or(0) : 0) / 10000.0f;
    auto highest = [scale](std::int32_t column) { return static_cast<float>(column) * scale; };
    SetZiZhiInfo(tab->txt_gjzz_value, tab->img_gjzz_exp, vo.attackApCur, vo.attackApMax,
                 highest(po->attackAptitudeMin));
    SetZiZhiInfo(tab->txt_fyzz_value, tab->img_fyzz_exp, vo.defenceApCur, vo.defenceApMax,
                 highest(po->defendAptitudeMin));
    SetZiZhiInfo(tab->txt_blzz_value, tab->img_blzz_exp, vo.fireApCur, vo.fireApMax,
                 highest(po->fireAptitudeMin));
    SetZiZhiInfo(tab->txt_sjzz_value, tab->img_sjzz_exp, vo.lifeApCur, vo.lifeApMax,
                 highest(po->lifeAptitudeMin));
    SetZiZhiInfo(tab->txt_jzzz_value, tab->img_jzzz_exp, vo.preciseApCur, vo.preciseApMax,
                 highest(po->preciseAptitudeMin));
    SetZiZhiInfo(tab->txt_jrzz_value, tab->img_jrzz_exp, vo.tenacityApCur, vo.tenacityApMax,
                 highest(po->tenacityAptitudeMin));
}

// Shows the companion's skills in list order, those of skillListZ before those of skillListB. The
// cells are reset first, then added where too few exist, then filled. With 3 and 7 skills and
// eight cells, two more are made and all ten are shown.
void TovanInfoViewMediator::SetSkillInfo(const TovanVO& vo) {
    TovanInfoView* tab = view();
    skillList = vo.skillListZ;
    skillList.insert(skillList.end(), vo.skillListB.begin(), vo.skillListB.end());
    host::GameObject& parent = *tab->TovanSkillListParent;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        host::GameObject& child = parent.GetChild(i);
        // Clears what the previous companion left. The first eight slots stay visible when empty;
        // further cells are hidden but kept, to be used again.
        if (i < TovanInfoView::kSlots) {
            if (auto* cell = child.GetComponent<TovanSkillItem>()) cell->Empty();
            child.SetActive(true);
        } else {
            child.SetActive(false);
        }
    }
    std::weak_ptr<TovanInfoViewMediator*> self = self_;
    // Hidden cells count too, so copies are made only when a companion has more skills than any
    // before it.
    while (parent.ChildCount() < skillList.size()) {
        host::GameObject& made = host::GameObject::Instantiate(*tab->TovanSkill, &parent);
        TovanSkillItem& cell = made.GetOrAddComponent<TovanSkillItem>();
        cell.Bind();
        // Cells made here did not exist when bindEvent ran, so they need their own tap handler.
        cell.OnClickAction = [self](TovanSkillItem& clicked) {
            if (const auto m = self.lock(); m && *m) (*m)->tovanSkillItemOnClick(clicked);
        };
    }
    for (std::size_t i = 0; i < skillList.size(); ++i) {
        host::GameObject& child = parent.GetChild(i);
        auto* cell = child.GetComponent<TovanSkillItem>();
        const HeroSkillPo* row = StaticDataManager::Instance().GetStaticData<HeroSkillPo>(skillList[i]);
        // A skill id without a row is not drawn, so one of the first eight slots stays empty for
        // it.
        if (cell && row) cell->UpdateSkill(static_cast<std::int32_t>(i), *row);
        // Needed beyond the eighth cell, where it is either hidden by the reset or a fresh copy of
        // the hidden template.
        child.SetActive(true);
    }
}

void TovanInfoViewMediator::tovanSkillItemOnClick(TovanSkillItem& cell) {
    if (!tovanProxy || !tovanProxy->curTovanVO) return;
    // The first skill sends this in addition to the tip below, not in its place.
    if (cell.skillIndex == 0) SendNotification(N::START_DO_NOVICE, kFirstSkillGuide);
    const glm::vec3 at =
        cell.GetGameObject().GetTransform().Position() + glm::vec3(kTipOffsetX, kTipOffsetY, 0);
    SendNotification(N::SHOW_TOVAN_SKILLTIPS,
                     SkillTipsText(at.x, at.y, cell.skillId, *tovanProxy->curTovanVO));
}

void TovanInfoViewMediator::DecomposeBtnOnClick() {
    if (!tovanProxy || !tovanProxy->curTovanVO) return;
    if (tovanProxy->curTovanVO->isLock == 1) {
        PopTips::ShowPopTips("锁定的Tovan无法分解！");
        return;
    }
    // Taken when the question opens, so the answer applies to the companion asked about even if
    // another is selected meanwhile.
    const std::int64_t id = tovanProxy->curTovanVO->id;
    TovanProxy* model = tovanProxy;
    std::weak_ptr<TovanInfoViewMediator*> self = self_;
    MessageBox::Show(
        LocalizationText::GetText("Activity_ts"), "是否确定分解该Tovan！",
        [self, model, id] {
            // The answer may come after the mediator is gone, and then no request is sent.
            if (const auto m = self.lock(); m && *m) model->RequestTovanDecompose(id);
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, LocalizationText::GetText("Tovan_qd"),
        LocalizationText::GetText("Tovan_qx"), CanvasLayerOption::System, false);
}

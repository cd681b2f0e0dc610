/*
 * Drives the devour tab: notifications open it, redraw it and report picks, and button taps fill
 * the picks or send the devour. The picks live in the proxy's TempDevourList, which the list cells
 * read as well to draw their ticks. After a change of picks, Preview must run before BarsAndTexts,
 * because it stores the level, progress and rows that the bars, growth and skill cells are drawn
 * from. A full Redraw starts by dropping the picks.
 */
#include "features/companions/window/devour/TovanDevourViewMediator.h"

#include <algorithm>
#include <any>
#include <optional>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/HeroPo.h"
#include "core/records/SystemParamPo.h"
#include "features/companions/model/HeroTrainPo.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanHeadItem.h"
#include "features/companions/window/TovanInfoViewMediator.h"
#include "features/companions/window/TovanSkillItem.h"
#include "features/companions/window/devour/TovanHeadCell.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/VipProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
constexpr std::int32_t kRecruitTab = 4;
constexpr float kTipOffsetX = -360;
constexpr float kTipOffsetY = -177;
constexpr const char* kAtCap = "已达觉醒等级上限";

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

const HeroPo* Template(const TovanVO& vo) { return Tables().GetStaticData<HeroPo>(vo.templateId); }

// Without the parameter row or the template the base is 0, so the cap comes from the rebirth count
// alone.
std::int32_t BaseCapOf(const HeroPo* po) {
    const SystemParamPo* row = Tables().GetStaticData<SystemParamPo>(TovanDevourViewMediator::kAwakeCaps);
    return row && po ? AwakeningPreview::BaseCap(row->param, po->quality) : 0;
}

std::string Number(std::int32_t value) { return std::to_string(value); }

// Compared by id rather than by pointer, so another object for the same companion still counts as
// picked.
bool Picked(const std::vector<TovanProxy::Tovan>& picks, std::int64_t id) {
    return std::any_of(picks.begin(), picks.end(),
                       [id](const TovanProxy::Tovan& p) { return p && p->id == id; });
}

}  // namespace

// Without a current facade the proxy stays null, which is why the handlers test it before use. The
// template registration lets the candidate list build its cells from the type name that
// TovanDevourView::BindParts passes.
TovanDevourViewMediator::TovanDevourViewMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanDevourViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) tovanProxy = facade->RetrieveProxy<TovanProxy>();
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<TovanDevourView>(TovanDevourView::kAssetName, {TovanDevourView::kAssetName});
    host::Template::RegisterComponent(
        TovanHeadCell::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<TovanHeadCell>(); });
}

// Click handlers hold weak references to this shared slot. Nulling it makes a handler that has
// already locked the slot find no mediator instead of a destroyed one.
TovanDevourViewMediator::~TovanDevourViewMediator() { *self_ = nullptr; }

host::InterestTable<TovanDevourViewMediator> TovanDevourViewMediator::Interests() {
    using M = TovanDevourViewMediator;
    // Both update notifications lead to a full Redraw, so fresh companion data also discards the
    // picks made so far.
    return {
        {N::OPEN_TOVAN_DEVOUR_VIEW, &M::OnOpen},
        {N::UPDATE_TOVAN_DATA, &M::OnRedraw},
        {N::UPDATE_TOVAN_INFO, &M::OnRedraw},
        {N::SELECT_DEVOUR_TOVAN, &M::OnSelect},
    };
}

// Drops the template and training rows along with the numbers previewed from them; the view and
// the proxy's picks are left as they are.
void TovanDevourViewMediator::Reset() {
    po = nullptr;
    tempLv = 0;
    tempProgress = 0;
    nowTrain = nullptr;
    tempTrain = nullptr;
}

// An entry's position is its awakening level for GrowthBonus, SkillCells and BarsAndTexts. A piece
// with an unreadable kind is therefore kept as kind 0 instead of being skipped, which would shift
// the levels after it.
std::vector<TovanDevourViewMediator::ActiveEntry> TovanDevourViewMediator::ActiveEntries(
    const std::string& column) {
    std::vector<ActiveEntry> entries;
    if (column.empty()) return entries;
    for (const std::string& entry : StringUtil::Split(column, ',')) {
        ActiveEntry e;
        e.fields = StringUtil::Split(entry, '|');
        e.kind = e.fields.empty() ? 0 : StringUtil::TryParseInt(e.fields[0]).value_or(0);
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<TovanDevourViewMediator::ClientEntry> TovanDevourViewMediator::ClientEntries(
    const std::string& column) {
    std::vector<ClientEntry> entries;
    if (column.empty()) return entries;
    for (const std::string& entry : StringUtil::Split(column, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        ClientEntry e;
        e.skillId = parts.empty() ? std::string() : parts[0];
        // A missing or unreadable slot becomes 0, which CellOfSkill turns into cell -1 and
        // BarsAndTexts then passes over.
        e.slot = parts.size() > 1 ? StringUtil::TryParseInt(parts[1]).value_or(0) : 0;
        entries.push_back(std::move(e));
    }
    return entries;
}

// The start level is left out and the end level counted. For "0,1|5,1|10,1|20" from 1 to 3, the
// entries at 2 and 3 give 10 + 20 = 30. When the end is not above the start, the sum is 0.
std::int32_t TovanDevourViewMediator::GrowthBonus(const std::vector<ActiveEntry>& entries, std::int32_t from,
                                                  std::int32_t to) {
    std::int32_t g = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto level = static_cast<std::int32_t>(i);
        if (entries[i].kind != 1 || level <= from || level > to || entries[i].fields.size() < 2) continue;
        g += StringUtil::TryParseInt(entries[i].fields[1]).value_or(0);
    }
    return g;
}

// The match is by substring, so skill "10012" finds a client entry "1001"; with slot 3 that is
// cell 2. An empty client id is skipped because it would occur in every text and take all the
// skills.
std::int32_t TovanDevourViewMediator::CellOfSkill(const std::vector<ClientEntry>& client,
                                                  const std::string& skillId) {
    for (const ClientEntry& entry : client)
        if (!entry.skillId.empty() && skillId.find(entry.skillId) != std::string::npos) return entry.slot - 1;
    return 0;
}

// The body must hold exactly a BaseUIView pointer, since any_cast does not convert between pointer
// types. Parts and handlers are bound only when no view is held; a later open with the view still
// there just redraws.
void TovanDevourViewMediator::OnOpen(const host::Notification& n) {
    if (!view()) {
        auto* const* body = std::any_cast<BaseUIView*>(&n.Body());
        auto* tab = body ? dynamic_cast<TovanDevourView*>(*body) : nullptr;
        if (!tab) return;
        view_ = tab;
        tab->BindParts();
        bindEvent();
    }
    Redraw();
}

void TovanDevourViewMediator::OnRedraw() {
    if (view()) Redraw();
}

void TovanDevourViewMediator::bindEvent() {
    TovanDevourView* tab = view();
    // The handlers capture the weak slot and not this, so a tap that comes after the mediator is
    // gone does nothing.
    std::weak_ptr<TovanDevourViewMediator*> self = self_;
    using M = TovanDevourViewMediator;
    BindClick(tab->OneKeyAddBtn, self, [](M& m) { m.OneKeyAdd(); });
    BindClick(tab->DevourBtn, self, [](M& m) { m.Devour(); });
    BindClick(tab->GoGetBtn, self, [](M& m) {
        // The number is wrapped as an explicit int32 because a receiver's any_cast has to name the
        // exact stored type.
        m.SendNotification(N::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{std::int32_t{kRecruitTab}, {}});
    });
    for (TovanSkillItem* cell : tab->skillCells)
        cell->OnClickAction = [self](TovanSkillItem& tapped) {
            if (const auto m = self.lock(); m && *m) (*m)->OnSkillTap(tapped);
        };
}

void TovanDevourViewMediator::OnSkillTap(TovanSkillItem& cell) {
    if (!tovanProxy || !tovanProxy->curTovanVO) return;
    // The tip is placed relative to the tapped cell, 360 to the left and 177 along the negative y
    // axis.
    const glm::vec3 at =
        cell.GetGameObject().GetTransform().Position() + glm::vec3(kTipOffsetX, kTipOffsetY, 0);
    SendNotification(N::SHOW_TOVAN_SKILLTIPS,
                     TovanInfoViewMediator::SkillTipsText(at.x, at.y, cell.skillId, *tovanProxy->curTovanVO));
}

void TovanDevourViewMediator::Redraw() {
    TovanDevourView* tab = view();
    if (!tab || !tovanProxy) return;
    // Cleared before anything is drawn: the preview sums this list and the candidate cells take
    // their ticks from it.
    tovanProxy->TempDevourList.clear();
    SetShown(tab->Content, !tovanProxy->tovanVOList.empty());
    const TovanProxy::Tovan vo = tovanProxy->curTovanVO;
    if (!vo) return;
    tab->tovanHeadItem->vo = vo;
    tab->tovanHeadItem->UpdateHeadUI2();
    // Set ahead of the steps below, since the skill cells, the cap and the growth bonus all read
    // the template from this field. It may be null, and they then work with empty columns and a
    // base cap of 0.
    po = Template(*vo);
    SkillCells();
    Preview();
    BarsAndTexts();
    CandidateList();
    host::UserLines::Say("companions: devour of " + vo->name + ", awakening " + tab->Level->text + ", " +
                         tab->AwakenMax->text + ", " +
                         Number(static_cast<std::int32_t>(tovanProxy->getCanDevourTovan(*vo).size())) +
                         " candidates");
}

// Draws the cells in two passes: first the template's client skills with the level that activates
// them, then the skills already owned over them. It also serves as a reset, because BarsAndTexts
// calls it before laying previewed skills on top.
void TovanDevourViewMediator::SkillCells() {
    TovanDevourView* tab = view();
    const std::vector<ClientEntry> client = ClientEntries(po ? po->ActiveSkillClient : std::string());
    const std::vector<ActiveEntry> active = ActiveEntries(po ? po->ActiveSkill : std::string());
    for (std::size_t i = 0; i < tab->skillCells.size(); ++i) {
        TovanSkillItem* cell = tab->skillCells[i];
        host::Text* text = i < tab->skillTexts.size() ? tab->skillTexts[i] : nullptr;
        if (i >= client.size()) {
            SetShown(cell, false);
            SetShown(text, false);
            continue;
        }
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(client[i].skillId);
        // The level is the position of the first kind-2 entry with exactly this id: a match at
        // index 3 reads as level 3. Without a match it stays 1.
        std::int32_t level = 1;
        for (std::size_t k = 0; k < active.size(); ++k)
            if (active[k].kind == 2 && active[k].fields.size() > 1 &&
                active[k].fields[1] == client[i].skillId) {
                level = static_cast<std::int32_t>(k);
                break;
            }
        cell->UpdateSkill(id.value_or(0), 5);
        if (text)
            text->SetMarkup(host::Markup::Own(
                LocalizationText::GetText(TovanProxy::Substitute("觉醒{0}级激活", {Number(level)}))));
        SetShown(cell, true);
        SetShown(text, true);
    }
    if (!tovanProxy->curTovanVO) return;
    const std::vector<std::int32_t>& owned = tovanProxy->curTovanVO->skillListZ;
    // Owned skills take the cells in list order, not by client slot, and hide the activation text
    // beneath. They can also bring back a cell that the first pass hid for want of a client entry.
    for (std::size_t j = 0; j < owned.size() && j < tab->skillCells.size(); ++j) {
        tab->skillCells[j]->UpdateSkill(owned[j], 2);
        SetShown(tab->skillCells[j], true);
        if (j < tab->skillTexts.size()) SetShown(tab->skillTexts[j], false);
    }
}

// A null pick or one without a template row adds nothing to the sum.
std::int64_t TovanDevourViewMediator::PickedExp() const {
    std::int64_t picked = 0;
    for (const TovanProxy::Tovan& pick : tovanProxy->TempDevourList)
        if (const HeroPo* row = pick ? Template(*pick) : nullptr) picked += row->EatExp;
    return picked;
}

// Computes without touching the stored preview, so OneKeyAdd can try sums freely. The caller must
// have checked the proxy and its current companion, as both are dereferenced here.
AwakeningPreview TovanDevourViewMediator::PreviewWith(std::int64_t picked) const {
    return AwakeningPreview::Compute(*tovanProxy->curTovanVO, BaseCapOf(po), picked,
                                     Tables().GetStaticData<HeroTrainPo>());
}

// Stores the result for BarsAndTexts. The returned flag describes the picks already in the list,
// so a caller that asks before adding one learns whether there is still room, not whether the new
// pick fits exactly.
bool TovanDevourViewMediator::Preview() {
    if (!tovanProxy || !tovanProxy->curTovanVO) return false;
    const AwakeningPreview p = PreviewWith(PickedExp());
    if (TovanDevourView* tab = view())
        if (tab->AwakenMax)
            tab->AwakenMax->SetMarkup(host::Markup::Own(
                LocalizationText::GetText(TovanProxy::Substitute("觉醒上限Lv{0}", {Number(p.cap)}))));
    nowTrain = p.nowTrain;
    tempTrain = p.tempTrain;
    tempLv = p.tempLv;
    tempProgress = p.tempProgress;
    return p.allowsMore;
}

// Reads what the last Preview stored, so calling it alone after a change of picks would draw the
// old level.
void TovanDevourViewMediator::BarsAndTexts() {
    TovanDevourView* tab = view();
    if (!tab || !tovanProxy || !tovanProxy->curTovanVO) return;
    const TovanVO& vo = *tovanProxy->curTovanVO;
    const std::vector<ActiveEntry> active = ActiveEntries(po ? po->ActiveSkill : std::string());
    // The bonus covers only levels above the current one; at 0 the growth keeps its plain colour
    // even though the level has risen.
    const std::int32_t g = GrowthBonus(active, vo.devourLv, tempLv);
    const std::string plainGrowth = "成长率：<color=#17334b>" + Number(vo.growth) + "</color>";
    if (vo.devourLv < tempLv) {
        tab->Level->SetMarkup(host::Markup::Own("<color=#15b22b>" + Number(tempLv) + "</color>"));
        tab->GrowthRate->SetMarkup(host::Markup::Own(
            g < 1 ? plainGrowth
                  : "成长率：<color=#15b22b>" + Number(vo.growth + g) + "(+" + Number(g) + ")</color>"));
    } else {
        tab->GrowthRate->text = plainGrowth;
        tab->Level->SetMarkup(host::Markup::Own("<color=#17334b>" + Number(vo.devourLv) + "</color>"));
    }
    // Once the preview reaches a higher level, the current bar belongs to another row's scale and
    // is hidden.
    SetShown(tab->Exp, tempLv <= vo.devourLv);
    // The index is held at 0 or more before the cast, as a negative one would turn into a huge
    // unsigned value.
    const auto s = static_cast<std::size_t>(std::max(0, tab->GrowthRate->GetGameObject().GetSiblingIndex()));
    const bool currentOver = tempProgress > static_cast<float>(vo.devourExp) && tempLv == vo.devourLv;
    // The current bar is drawn over a longer preview bar of the same level.
    tab->Exp->GetGameObject().SetSiblingIndex(s + (currentOver ? 3 : 2));
    // Among siblings the later one is drawn on top. With the growth text at index 5, a longer
    // preview goes to 7 and the current bar to 8, so both stay visible; otherwise the two places
    // swap.
    tab->ExpTemp->GetGameObject().SetSiblingIndex(s + (currentOver ? 2 : 3));
    tab->Exp->fillAmount = AwakeningPreview::Fill(static_cast<float>(vo.devourExp), nowTrain);
    tab->ExpTemp->fillAmount = AwakeningPreview::Fill(tempProgress, tempTrain);
    SetShown(tab->ExpTemp, !tovanProxy->TempDevourList.empty());
    // Puts the cells back to their plain state first, or skills previewed by a larger earlier set
    // of picks would stay after one is taken back.
    SkillCells();
    const std::vector<ClientEntry> client = ClientEntries(po ? po->ActiveSkillClient : std::string());
    // With no client entries CellOfSkill would answer 0 for each skill and pile them all into the
    // first cell.
    if (client.empty()) return;
    // Runs from level 0 through the previewed level, so when several entries lead to one cell the
    // highest level's skill is the one left showing.
    for (std::size_t i = 0; i < active.size() && static_cast<std::int32_t>(i) <= tempLv; ++i) {
        // Kind 2 carries the skill id in field 1 and kind 3 in field 2; 0 marks the kinds that
        // show no skill here.
        const std::size_t field = active[i].kind == 2 ? 1 : (active[i].kind == 3 ? 2 : 0);
        if (field == 0 || active[i].fields.size() <= field) continue;
        const std::string& idText = active[i].fields[field];
        const std::int32_t at = CellOfSkill(client, idText);
        // A slot the layout has no cell for shows nothing.
        if (at < 0 || static_cast<std::size_t>(at) >= tab->skillCells.size()) continue;
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(idText);
        if (!id) continue;
        tab->skillCells[static_cast<std::size_t>(at)]->UpdateSkill(*id, 6);
        SetShown(tab->skillCells[static_cast<std::size_t>(at)], true);
        if (static_cast<std::size_t>(at) < tab->skillTexts.size())
            SetShown(tab->skillTexts[static_cast<std::size_t>(at)], false);
    }
}

// The list and the NoDevour object are shown in turn, depending on whether there are candidates.
void TovanDevourViewMediator::CandidateList() {
    TovanDevourView* tab = view();
    const std::vector<TovanProxy::Tovan> candidates = tovanProxy->getCanDevourTovan(*tovanProxy->curTovanVO);
    SetShown(tab->candidateScrollList, !candidates.empty());
    SetShown(tab->NoDevour, candidates.empty());
    tab->candidateScrollList->SetDataProvider(MakeListRecords(candidates));
    tab->candidateScrollList->RefreshDataProvider();
}

// Renders the cells again so their ticks follow TempDevourList after picks made without a tap on a
// head.
void TovanDevourViewMediator::RefreshCells() {
    if (TovanDevourView* tab = view()) tab->candidateScrollList->RefreshDataProvider();
}

// Expects the three values TovanHeadCell::Announce sends: the picked flag, the companion and the
// cell. A wrong type in the first two ends the call, while the cell may be missing, as it is
// needed only to take back a tick.
void TovanDevourViewMediator::OnSelect(const host::Notification& n) {
    if (!view() || !tovanProxy || !tovanProxy->curTovanVO) return;
    const auto* body = std::any_cast<std::vector<std::any>>(&n.Body());
    if (!body || body->size() < 3) return;
    const bool* picked = std::any_cast<bool>(&(*body)[0]);
    const auto* vo = std::any_cast<std::shared_ptr<TovanVO>>(&(*body)[1]);
    auto* const* cell = std::any_cast<TovanHeadCell*>(&(*body)[2]);
    if (!picked || !vo || !*vo) return;
    std::vector<TovanProxy::Tovan>& picks = tovanProxy->TempDevourList;
    const std::int64_t id = (*vo)->id;
    if (!*picked) {
        std::erase_if(picks, [id](const TovanProxy::Tovan& p) { return p && p->id == id; });
    } else if (!Picked(picks, id)) {
        // Asked before the pick is added, so a companion whose experience runs past the cap is
        // still accepted while the level is below it. When refused, the tick the cell has already
        // shown is removed.
        if (!Preview()) {
            if (cell && *cell) (*cell)->UpdateDecomposeCell(false);
            PopTips::ShowPopTips(kAtCap);
            return;
        }
        picks.push_back(*vo);
    }
    // Run again because the check above did not yet include the new pick.
    Preview();
    BarsAndTexts();
    host::UserLines::Say("companions: " + Number(static_cast<std::int32_t>(picks.size())) +
                         " picked to devour, awakening " + view()->Level->text);
}

// Adds candidates in the proxy's order on top of the picks already made, until the preview reaches
// the cap or the candidates run out.
void TovanDevourViewMediator::OneKeyAdd() {
    if (!view() || !tovanProxy || !tovanProxy->curTovanVO) return;
    VipProxy* vip = host::Registered<VipProxy>();
    if (!vip || !vip->VipDetect(kVipOneKey, true)) return;
    if (!Preview()) {
        PopTips::ShowPopTips(kAtCap);
        return;
    }
    const std::vector<TovanProxy::Tovan> candidates = tovanProxy->getCanDevourTovan(*tovanProxy->curTovanVO);
    std::vector<TovanProxy::Tovan>& picks = tovanProxy->TempDevourList;
    // The preview before each candidate is that of the picks so far: their sum runs along.
    std::int64_t picked = PickedExp();
    for (std::size_t i = 0; i < candidates.size() && PreviewWith(picked).allowsMore; ++i) {
        // Picks made earlier are already in the starting sum, so passing over them avoids counting
        // their experience twice.
        if (Picked(picks, candidates[i]->id)) continue;
        picks.push_back(candidates[i]);
        if (const HeroPo* row = Template(*candidates[i])) picked += row->EatExp;
    }
    // The loop used only the running sum; this stores the final preview that the bars are drawn
    // from.
    Preview();
    BarsAndTexts();
    RefreshCells();
    host::UserLines::Say("companions: one-key pick took " + Number(static_cast<std::int32_t>(picks.size())) +
                         " to devour, awakening " + view()->Level->text);
}

// Sends the picks' ids and changes nothing on screen. The list itself is emptied by the next
// Redraw, such as the one that follows an update notification.
void TovanDevourViewMediator::Devour() {
    if (!tovanProxy || !tovanProxy->curTovanVO) return;
    if (tovanProxy->TempDevourList.empty()) {
        PopTips::ShowPopTips("当前没有选择传功的Tovan!");
        return;
    }
    std::vector<std::int64_t> ids;
    for (const TovanProxy::Tovan& pick : tovanProxy->TempDevourList) ids.push_back(pick->id);
    tovanProxy->RequestTovanDevour(tovanProxy->curTovanVO->id, ids);
}

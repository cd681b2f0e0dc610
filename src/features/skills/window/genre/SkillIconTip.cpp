/*
 * Fills the skill tip from a skill row and the player's entry for it, and turns its buttons into
 * proxy calls or notifications. UpdateView works out the breakthrough item, the shortfall and
 * whether enough is owned, and stores them; the breakthrough and add buttons act on those stored
 * values, so it has to run before they are clicked. The skillViewVoUpdate hook reruns it for the
 * skill on display while the tip is enabled. Update refreshes the red dots each frame and drops
 * the selection when a touch ends outside the tip and its cell. The two pointer handlers at the
 * end react to lost focus.
 */
#include "features/skills/window/genre/SkillIconTip.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "base/sprite/SpriteLoader.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/UserItemVo.h"
#include "features/items/model/ItemProxy.h"
#include "features/skills/BreakCostPo.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillWindowHooks.h"
#include "features/skills/window/genre/LvSkillGridItemView.h"
#include "features/skills/window/genre/SkillGenreView.h"
#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/color/ColorUtil.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// In the entry, value1 is the skill level, value2 the breakthroughs made and value3 the count that
// feeds breakthrough progress. Null is a normal result, and callers treat it as level 0 with no
// breakthroughs.
const GenreSkillsVO::SkillEntry* EntryOf(std::int32_t id) {
    const SkillProxy* skills = SkillProxy::Current();
    return skills ? skills->genreSkillsVO.GetSchoolSkillDataById(id) : nullptr;
}

// The genre passed in is the skill row's type, so points are counted per genre and not for the
// hero as a whole.
std::int32_t RemainOf(std::int32_t genre) {
    const SkillProxy* skills = SkillProxy::Current();
    return skills ? skills->genreSkillsVO.RemainPoint(genre) : 0;
}

std::int32_t TipRoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

// The breakthrough-cost row ids of `needGoods`.
std::vector<std::string> GoodsOf(const SchoolSkillPo& row) {
    return row.needGoods.empty() ? std::vector<std::string>{} : StringUtil::Split(row.needGoods, '|');
}

// Picks the cost of the next breakthrough: the number already made is the index, so with ids
// "a|b|c" and made 1 it is b. Null once made runs past the list or when the id is not a number, so
// callers must test it.
const BreakCostPo* CostRowAt(const std::vector<std::string>& goods, std::int32_t made) {
    if (made < 0 || made >= static_cast<std::int32_t>(goods.size())) return nullptr;
    const std::optional<std::int32_t> id = StringUtil::TryParseInt(goods[static_cast<std::size_t>(made)]);
    return id ? StaticDataManager::Instance().GetStaticData<BreakCostPo>(*id) : nullptr;
}

void TipNovice(std::int32_t trigger) { NotifyFacade(N::START_DO_NOVICE, trigger); }

}  // namespace

// The chance is in ten-thousandths and each bound belongs to the higher band: 999 gives the first
// text, 1000 gives 0.1 and so the second, and 10000 or more the last.
std::string SkillIconTip::ChanceText(std::int32_t chance) {
    const double q = chance / 10000.0;
    if (q < 0.1) return "当前有<color=#a647ff>较低概率</color>直接突破";
    if (q < 0.5) return "当前有<color=#a647ff>较高概率</color>直接突破";
    if (q < 0.8) return "当前有<color=#a647ff>很高概率</color>直接突破";
    if (q < 1) return "当前有<color=#a647ff>极高概率</color>直接突破";
    return "当前<color=#a647ff>百分百</color>可直接突破";
}

// Parameters are split at ',' and each one's per-level values at '|'. The level is the index,
// clamped at both ends: for "5|8|12", level 0 gives 5, level 2 gives 12 and level 7 still gives
// 12. One value is chosen per parameter, in order, to match the positional placeholders in
// descrip.
std::string SkillIconTip::DescriptionOf(const SchoolSkillPo& row, std::int32_t level) {
    if (row.descriptionParam.empty()) return row.descrip;
    std::vector<std::string> chosen;
    for (const std::string& parameter : StringUtil::Split(row.descriptionParam, ',')) {
        // Never empty: a parameter without "|" is its one level's value.
        const std::vector<std::string> values = StringUtil::Split(parameter, '|');
        chosen.push_back(
            values[level < 0 ? 0 : std::min(static_cast<std::size_t>(level), values.size() - 1)]);
    }
    return TextFormat::FormatPositional(row.descrip, chosen);
}

void SkillIconTip::Awake() {
    DeclaredView::Awake();
    // Must come before the BindClick calls, which use the button fields it fills.
    DeclareWidgets();
    host::Handle<SkillIconTip> self(this);
    BindClick(btnBreachFace, self, &SkillIconTip::SkillBreach);
    BindClick(btnLevel, self, &SkillIconTip::SkillLevel);
    BindClick(btnUpgrade, self, &SkillIconTip::SkillUpgrade);
    BindClick(btnBreach, self, &SkillIconTip::BtnBreachOnClick);
    BindClick(btnAdd, self, &SkillIconTip::BtnAddOnClick);
    GetGameObject().GetOrAddComponent<host::CanvasGroup>();
    SetShown(breachBg, false);
}

void SkillIconTip::OnEnable() {
    needLv.clear();
    needPoint.clear();
    needSkill.clear();
    host::Handle<SkillIconTip> self(this);
    // The token is kept because OnDisable needs it to remove this subscription; the handle in the
    // callback guards against a tip that is already gone.
    refreshToken_ = SkillWindowHooks::skillViewVoUpdate.Add([self] {
        if (self) self->SkillViewVoUpdate();
    });
}

// Puts the tip back on its front face with no rotation, so that the next opening does not start on
// the breakthrough face. The quaternion takes w first, so (1, 0, 0, 0) is the identity.
void SkillIconTip::OnDisable() {
    SetShown(bg, true);
    SetShown(breachBg, false);
    GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (breachBg) breachBg->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    SkillWindowHooks::skillViewVoUpdate.Remove(refreshToken_);
}

void SkillIconTip::SkillViewVoUpdate() {
    // A data refresh must not replay the entrance, so the flag is cleared before UpdateView reads
    // it.
    isAni = false;
    if (schoolSkillPo) {
        // Copied because UpdateView assigns to schoolSkillPo; a reference would point into the
        // very value being overwritten.
        const SchoolSkillPo row = *schoolSkillPo;
        UpdateView(row);
    }
}

// Drops the tip by 200 and makes it transparent, then moves and fades it in together over 0.4 s.
// The novice triggers are sent from the fade's completion, so they wait until the tip is fully
// visible.
void SkillIconTip::PlayAppear() {
    host::Transform& transform = GetTransform();
    glm::vec3 local = transform.LocalPosition();
    local.y -= 200;
    transform.SetLocalPosition(local);
    host::TweenManager::Instance().Start(host::Tweens::MoveY(transform, -100, 0.4f));
    host::CanvasGroup& group = GetGameObject().GetOrAddComponent<host::CanvasGroup>();
    group.alpha = 0;
    host::Handle<host::CanvasGroup> fading(&group);
    // Both accessors go through a handle, since the group can be destroyed while the tween runs;
    // the getter then reports the end value 1.
    auto fade = host::Tweens::Fade([fading] { return fading ? fading->alpha : 1.0f; },
                                   [fading](float alpha) {
                                       if (fading) fading->alpha = alpha;
                                   },
                                   1, 0.4f, host::Handle<host::Object>(&group));
    // Unscaled time lets the fade run even when the game's time scale is changed or zero.
    fade->SetUnscaled(true);
    fade->OnComplete([] {
        TipNovice(65);
        TipNovice(88);
    });
    host::TweenManager::Instance().Start(fade);
}

// More than a query: it also stores the three texts for unmet conditions, which UpdateView joins
// into needDesc. Call it before reading them.
bool SkillIconTip::isActivated(const SchoolSkillPo& row) {
    const LvSkillGridItemView::Activation activation = LvSkillGridItemView::Evaluate(row);
    needLv = activation.needLv;
    needPoint = activation.needPoint;
    needSkill = activation.needSkill;
    return activation.activated;
}

void SkillIconTip::UpdateView(const SchoolSkillPo& row) {
    DeclareWidgets();
    if (isAni) PlayAppear();
    schoolSkillPo = row;
    const GenreSkillsVO::SkillEntry* entry = EntryOf(row.id);
    // Without an entry the skill is shown at level 0 with no breakthroughs made, and the cap is
    // computed from that.
    const std::int32_t made = entry ? entry->value2 : 0;
    const std::int64_t cap = GenreSkillsVO::LevelCap(row.maxLv, made);
    const std::int32_t level = entry ? entry->value1 : 0;
    const host::Sprite icon = row.GetSkillIcon().value_or(host::Sprite{});
    const std::string kind = row.activeSkillId.empty() ? "被动技能" : "主动技能";
    skillIcon->sprite = breachSkillIcon->sprite = icon;
    skillName->text = breachSkillName->text = row.name;
    skillType->text = breachSkillType->text = kind;
    skillDesc->text = DescriptionOf(row, level);

    // Cleared up front because the branch that sets them is skipped when there is no cost row; the
    // buttons would otherwise act on the previous skill's amounts.
    isBreachItemEnough = false;
    needBreachItemCount = 0;
    needBreachItemMaxCount = 0;
    bool haveFace = true;
    const std::vector<std::string> goods = GoodsOf(row);
    if (!goods.empty()) {
        // With three cost ids, made 0 to 2 selects the next cost; at 3 nothing is left to break
        // through, so the prompt is hidden and the noHave face is shown.
        if (made < static_cast<std::int32_t>(goods.size())) {
            SetShown(prompt, true);
            // The prompt previews a cap one level higher: a cap of 10 reads 10 > 11.
            prompt->SetMarkup(host::Markup::Own("当前等级上限" + std::to_string(cap) + " > <color=#00ff00>" +
                                                std::to_string(cap + 1) + "</color>"));
            if (const BreakCostPo* costRow = CostRowAt(goods, made)) {
                const std::optional<BreakCostPo::Price> price = costRow->CostOf();
                const std::vector<std::string> parts = StringUtil::Split(costRow->cost, '|');
                // The cost is "item|count", so "301|5" means five of item 301. A missing or
                // unreadable part becomes 0.
                needBreachItemId = parts.empty() ? 0 : StringUtil::TryParseInt(parts[0]).value_or(0);
                needBreachItemMaxCount = parts.size() < 2 ? 0 : StringUtil::TryParseInt(parts[1]).value_or(0);
                // Each counted attempt adds addVal: with addVal 10, value3 3 and maxVal 100 the
                // label reads 30/100 and the slider stands at 0.3. The maxVal test below avoids
                // dividing by zero.
                const std::int32_t progress = costRow->addVal * (entry ? entry->value3 : 0);
                slider->SetValue(costRow->maxVal > 0 ? static_cast<float>(progress) / costRow->maxVal : 0.0f);
                progressValue->text = std::to_string(progress) + "/" + std::to_string(costRow->maxVal);
                const std::int32_t chance =
                    costRow->Chance(entry ? std::optional<std::int32_t>(entry->value3) : std::nullopt);
                breachDes->text = ChanceText(chance);
                if (const NewItemPo* item =
                        StaticDataManager::Instance().GetStaticData<NewItemPo>(needBreachItemId)) {
                    itemQuality->sprite =
                        SpriteLoader::LoadSprite("SpriteSheet/icon",
                                                 "quality_icon_" + std::to_string(item->quality))
                            .value_or(host::Sprite{});
                    itemIcon->sprite = item->GetItemIcon().value_or(host::Sprite{});
                }
                const ItemProxy* items = ItemProxy::Current();
                const std::int32_t owned = items ? items->GetParcelItemNumByID(needBreachItemId) : 0;
                needBreachItemIndex = items ? items->GetParcelIndexByID(needBreachItemId) : -100;
                // Owning 2 of 5 shows the 2 in red and stores a shortfall of 3 for the get-way
                // view; owning 5 or more sets the flag that lets the breakthrough button use the
                // items.
                if (owned < needBreachItemMaxCount) {
                    cost->SetMarkup(host::Markup::Own("消耗：<color=#ca0f31>" + std::to_string(owned) +
                                                      "</color>/" + std::to_string(needBreachItemMaxCount)));
                    needBreachItemCount = needBreachItemMaxCount - owned;
                } else {
                    cost->text =
                        "消耗：" + std::to_string(owned) + "/" + std::to_string(needBreachItemMaxCount);
                    isBreachItemEnough = true;
                }
                SetShown(btnAdd, !isBreachItemEnough);
                SetShown(itemMask, !isBreachItemEnough);
                (void)price;
            }
        } else {
            SetShown(prompt, false);
            haveFace = false;
        }
    }

    const std::int32_t remain = RemainOf(row.type);
    if (isActivated(row)) {
        SetShown(meetCondition, true);
        SetShown(noMeetCondition, false);
        if (entry && made > 0) {
            lvText->SetMarkup(
                host::Markup::Own(std::to_string(level) + "/" +
                                  ColorUtil::GetColorStringByQualityBlack(std::to_string(cap) + "级", 2)));
            // Two limits apply: the cost list must have an entry left and made must still be below
            // breakLv. The AND keeps a false already set above.
            haveFace = haveFace && made < row.breakLv;
        } else {
            lvText->text = std::to_string(level) + "/" + std::to_string(row.maxLv) + "级";
        }
        btnUpgrade->interactable = remain >= row.costSchoolPoint;
        btnUpgradeText->text = "升级（需要" + std::to_string(row.costSchoolPoint) + "点）";
        // Has to follow the points check, because reaching the cap disables the button however
        // many points remain. It also drops the price from the label.
        if (entry && level >= cap) {
            btnUpgrade->interactable = false;
            btnUpgradeText->text = "升级";
        }
        ownPoint->text = "我的点数：" + std::to_string(remain);
    } else {
        SetShown(meetCondition, false);
        SetShown(noMeetCondition, true);
        needDesc->text = needLv + needPoint + needSkill;
    }
    SetShown(have, haveFace);
    SetShown(noHave, !haveFace);
    SetShown(ownRedTip, false);
}

void SkillIconTip::SkillBreach() {
    DeclareWidgets();
    SetShown(bg, false);
    SetShown(breachBg, true);
    TipNovice(89);
}

void SkillIconTip::SkillLevel() {
    SetShown(ownRedTip, false);
    SetShown(breachBg, false);
    SetShown(bg, true);
}

// Repeats the cap and points checks on current data instead of relying on the button state from
// the last UpdateView. A skill without an entry passes the cap check, so its first level can be
// bought. The triggers are also sent when points are short, but not when the cap stops the method
// early.
void SkillIconTip::SkillUpgrade() {
    if (!schoolSkillPo) return;
    const SchoolSkillPo& row = *schoolSkillPo;
    const GenreSkillsVO::SkillEntry* entry = EntryOf(row.id);
    if (entry && entry->value1 >= GenreSkillsVO::LevelCap(row.maxLv, entry->value2)) return;
    if (RemainOf(row.type) < row.costSchoolPoint) {
        PopTips::ShowPopTips("流派点数量不足");
    } else if (SkillProxy* skills = SkillProxy::Current()) {
        skills->GenreSkillUpdateOrReset(row.id, 1);
    }
    TipNovice(463);
    TipNovice(460);
}

// With enough items it sends the full cost in one use request, taken from the bag index stored
// earlier. Otherwise it opens the get-way view with the item id followed by the missing amount,
// the order BtnAddOnClick uses too.
void SkillIconTip::BtnBreachOnClick() {
    if (isBreachItemEnough) {
        UserItemVo use;
        use.itemID = needBreachItemId;
        use.index = needBreachItemIndex;
        use.userCount = needBreachItemMaxCount;
        NotifyFacade(N::SEND_USER_ITEM, use);
        return;
    }
    NotifyFacade(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{needBreachItemId, needBreachItemCount});
}

void SkillIconTip::BtnAddOnClick() {
    NotifyFacade(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{needBreachItemId, needBreachItemCount});
}

// Coordinates are a screen press or touch position. While a mask of the novice guide is active
// every position counts as inside, so touches made during the guide do not close the tip.
// Otherwise bg's rectangle decides, whichever face is showing.
bool SkillIconTip::IsPointerPressedOverSkillIconTip(float x, float y) const {
    if (host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::UIEffect)) {
        if (host::GameObject* novice = layer->GetGameObject().FindChild("NoviceView")) {
            const host::GameObject* bigMask = novice->FindChild("BigMask");
            const host::GameObject* mask = novice->FindChild("Mask");
            if ((bigMask && bigMask->ActiveSelf()) || (mask && mask->ActiveSelf())) return true;
        }
    }
    if (!bg) return false;
    const host::RectTransform* rect = bg->GetGameObject().GetComponent<host::RectTransform>();
    return rect && LvSkillGridItemView::IsPointerOver(*rect, x, y);
}

void SkillIconTip::Update() {
    UpdateRedDots();
    WatchTouches();
}

void SkillIconTip::UpdateRedDots() {
    if (!schoolSkillPo || schoolSkillPo->needGoods.empty()) return;
    const SchoolSkillPo& row = *schoolSkillPo;
    const GenreSkillsVO::SkillEntry* entry = EntryOf(row.id);
    const std::int32_t made = entry ? entry->value2 : 0;
    // A skill without an entry has made no breakthrough, so it counts as under the limit.
    const bool underLimit = !entry || made < row.breakLv;
    const std::vector<std::string> goods = GoodsOf(row);
    if (made < static_cast<std::int32_t>(goods.size())) {
        if (const BreakCostPo* costRow = CostRowAt(goods, made)) {
            const std::optional<BreakCostPo::Price> price = costRow->CostOf();
            const std::int32_t item = price ? price->itemId : 0;
            const std::int32_t count = price ? price->count : 0;
            const ItemProxy* items = ItemProxy::Current();
            // Refreshed each frame, so the index BtnBreachOnClick sends follows changes in the bag
            // after the last UpdateView.
            needBreachItemIndex = items ? items->GetParcelIndexByID(item) : -100;
            const std::int32_t owned = items ? items->GetParcelItemNumByID(item) : 0;
            SetShown(btnBreachFaceRedTip, TipRoleLevel() >= row.needLv && owned >= count);
            // Overrides the line above: enough items and role level do not light the dot once
            // breakLv is reached.
            if (!underLimit) SetShown(btnBreachFaceRedTip, false);
        }
    } else {
        SetShown(btnBreachFaceRedTip, false);
    }
    // The level dot needs three things at once: room below the current cap, enough points of this
    // genre and the required role level.
    const bool belowCap = !entry || entry->value1 < GenreSkillsVO::LevelCap(row.maxLv, made);
    SetShown(btnLevelRedTip,
             belowCap && RemainOf(row.type) >= row.costSchoolPoint && TipRoleLevel() >= row.needLv);
}

// Acts once per tap, when the first finger lifts. A release on the tip or on the selected cell
// keeps the selection; anywhere else deselects the cell first and then tells the page through
// SkillIconOnDeselected.
void SkillIconTip::WatchTouches() {
    if (host::Input::touchCount() < 1) return;
    const host::Touch touch = host::Input::GetTouch(0);
    if (touch.phase != host::TouchPhase::Ended) return;
    LvSkillGridItemView* cell = SkillGenreView::curSelectedSkillGridItemView.Get();
    if (!cell) return;
    if (IsPointerPressedOverSkillIconTip(touch.position.x, touch.position.y)) return;
    if (cell->IsPointerPressedOverLvSkillItem(touch.position.x, touch.position.y)) return;
    cell->SetSelected(false);
    SkillGenreView::SkillIconOnDeselected(cell);
}

// Keeps no cell of its own; the page's shared selection is read at the moment focus is lost.
void SkillIconTipPointerHandler::OnDeselect(host::BaseEventData&) {
    SkillGenreView::SkillIconOnDeselected(SkillGenreView::curSelectedSkillGridItemView.Get());
}

// Relies on the hierarchy: the panel owning the description sits two levels above this object, and
// the "BgDesc" bubble is a child of the direct parent. Losing focus without a current press leaves
// the bubble open.
void BgDescPointerEventHandler::OnDeselect(host::BaseEventData&) {
    const std::optional<glm::vec2> press = host::EventSystem::PressedPosition(0);
    if (!press) return;
    host::Transform* parent = GetTransform().Parent();
    host::Transform* owner = parent ? parent->Parent() : nullptr;
    if (!owner) return;
    for (host::Component* component : owner->GetGameObject().GetComponents<host::Component>()) {
        // The owner is found by interface, so any panel type can host the bubble. Only the first
        // match is asked, and a press inside its description area keeps the bubble open.
        const auto* panel = dynamic_cast<const IDescBgOwner*>(component);
        if (!panel) continue;
        if (panel->IsPointerPressedOverDescBG(press->x, press->y)) return;
        if (host::GameObject* bubble = parent->GetGameObject().FindChild("BgDesc")) bubble->SetActive(false);
        return;
    }
}

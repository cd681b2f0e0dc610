/*
 * Draws the upgrade panel and turns its taps into requests to SkillProxy or into notifications.
 * UpdateView writes the header, then picks one of two sections: FillBreakthrough when the bar is
 * full and the level has a valid item cost, FillNormal otherwise. The fills leave state behind
 * that the taps use later: Study reads the prices back from the shown texts, and BtnUseOnClick
 * uses the book id and the daily limit. No handler here changes the skill itself; the figures move
 * when a refresh calls UpdateView again.
 */
#include "features/skills/window/life/SkillUpgradeView.h"

#include <algorithm>
#include <any>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "features/items/getway/QuickBuyViewMediator.h"
#include "features/skills/LifeSkillsVO.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/genre/LvSkillGridItemView.h"
#include "features/skills/window/life/LifeSkillFacts.h"
#include "host/input/Input.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/ResourcePointType.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;
namespace F = LifeSkillFacts;

constexpr std::int32_t kPriceParam = 7;
constexpr std::int32_t kBooksPerDayParam = 14;
constexpr const char* kRoleLevelTip = "角色等级不足";

const NewItemPo* ItemRow(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
}

// The cost of the kind at a level row: kinds 1 to 6 have a column each, kind 7 none.
std::string BreakCostOf(const NewLvConfigPo& row, std::int32_t kind) {
    switch (kind) {
        case 1:
            return row.lifeSkillBreakCost1;
        case 2:
            return row.lifeSkillBreakCost2;
        case 3:
            return row.lifeSkillBreakCost3;
        case 4:
            return row.lifeSkillBreakCost4;
        case 5:
            return row.lifeSkillBreakCost5;
        case 6:
            return row.lifeSkillBreakCost6;
        default:
            return {};
    }
}

// The figure a price text shows; 0 for a text that holds none.
std::int64_t Shown(const host::Text* text) {
    // The price texts serve as storage: Study works with what FillNormal last wrote, so they must
    // stay plain numbers that ParseInt can read.
    if (!text) return 0;
    return F::ParseInt(text->text).value_or(0);
}

void ShowItem(host::Image& frame, host::Image& icon, std::int32_t itemId) {
    const NewItemPo* item = ItemRow(itemId);
    // An item without a static row clears both images, so no sprite of an earlier item stays.
    frame.sprite = item ? item->GetQualityIconSprite().value_or(host::Sprite{}) : host::Sprite{};
    icon.sprite = item ? item->GetItemIcon().value_or(host::Sprite{}) : host::Sprite{};
}

}  // namespace

void SkillUpgradeView::Build() {
    if (built_) return;
    built_ = true;
    DeclareWidgets();
    host::Handle<SkillUpgradeView> self(this);
    BindClick(btnStudyOne, self, &SkillUpgradeView::BtnStudyOneTime);
    BindClick(btnStudyTen, self, &SkillUpgradeView::BtnStudyTenTimes);
    BindClick(btnUse, self, &SkillUpgradeView::BtnUseOnClick);
    BindClick(btnBook, self, &SkillUpgradeView::SkillBookOnClick);
    BindClick(btnBreakItem, self, &SkillUpgradeView::BtnAddBreakthroughNeedItem);
    BindClick(btnBreak, self, &SkillUpgradeView::BtnBeakout);
    BindClick(btnDesc, self, &SkillUpgradeView::BtnDescOnClick);
    btnDesc->GetGameObject().GetOrAddComponent<BgDescPointerEventHandler>();
    bgDesc->GetGameObject().SetName("BgDesc");
    bgDesc->GetGameObject().SetActive(false);
    // OnEnable does not subscribe before built_ is set, so a panel already active when it is built
    // has to subscribe here.
    if (GetGameObject().ActiveInHierarchy()) OnEnable();
}

void SkillUpgradeView::OnEnable() {
    BaseUIView::OnEnable();
    if (!built_ || updateToken_ != 0) return;
    host::Handle<SkillUpgradeView> self(this);
    updateToken_ = SkillRootMediator::skillViewVoUpdate.Add([self] {
        if (SkillUpgradeView* panel = self.Get(); panel && panel->tab != 0)
            panel->UpdateView(panel->tab, panel->outputItems);
    });
}

void SkillUpgradeView::OnDisable() {
    SkillRootMediator::skillViewVoUpdate.Remove(updateToken_);
    updateToken_ = 0;
    BaseUIView::OnDisable();
}

void SkillUpgradeView::Update() {
    BaseUIView::Update();
    // built_ is tested first because bgDesc is null until Build has declared the widgets.
    if (!built_ || !bgDesc->GetGameObject().ActiveSelf() || host::Input::touchCount() < 1) return;
    const host::Touch touch = host::Input::GetTouch(0);
    // Only the lift of the first finger counts: a lift on the description keeps it open, one
    // outside closes it.
    if (touch.phase != host::TouchPhase::Ended) return;
    if (!IsPointerPressedOverDescBG(touch.position.x, touch.position.y))
        bgDesc->GetGameObject().SetActive(false);
}

bool SkillUpgradeView::IsPointerPressedOverDescBG(float x, float y) const {
    const host::RectTransform* rect =
        bgDesc ? bgDesc->GetGameObject().GetComponent<host::RectTransform>() : nullptr;
    return rect && LvSkillGridItemView::IsPointerOver(*rect, x, y);
}

std::int32_t SkillUpgradeView::BreakthroughRoleLevel(std::int32_t skillLv) {
    const std::vector<NewLvConfigPo>& rows = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>();
    if (rows.empty()) return 0;
    // The search stops at the table's last row: no later level can lift the cap.
    const std::int32_t last = rows.back().id;
    // Through the table's levels only: the skill's level comes from the server and may lie
    // anywhere, so that a step a level could count two thousand million.
    std::set<std::int32_t> levels;
    // The set puts the levels in ascending order and drops repeats, so the first hit below is the
    // lowest of those collected.
    for (const NewLvConfigPo& row : rows)
        if (row.id > skillLv && row.id <= last) levels.insert(row.id);
    for (const std::int32_t level : levels) {
        const NewLvConfigPo* row = F::LevelRow(level);
        // For skill level 40, a level 41 row with a maximum of 40 is passed over and a level 42
        // row with 45 gives 42.
        if (row && row->lifeSkillMax > skillLv) return level;
    }
    return 0;
}

void SkillUpgradeView::UpdateView(std::int32_t kind, std::shared_ptr<std::vector<LifeSkillsPo>> rows) {
    Build();
    // Set before the fills: FillNormal looks the skill up by tab, and the taps send it.
    tab = kind;
    outputItems = rows ? std::move(rows) : std::make_shared<std::vector<LifeSkillsPo>>();
    const LifeSkillItemVO* skill = F::Skill(kind);
    // A kind without a skill record is drawn as level 0 with no experience.
    const std::int32_t lv = skill ? skill->lv : 0;
    const std::int32_t exp = skill ? skill->exp : 0;
    const NewLvConfigPo* roleRow = F::LevelRow(F::RoleLevel());
    const NewLvConfigPo* skillRow = F::LevelRow(lv);
    const std::int32_t fill = skillRow ? skillRow->lifeSkillExp : 0;

    imgIcon->sprite = SpriteLoader::LoadSprite(F::kIconAtlas, F::kIconPrefix + std::to_string(kind))
                          .value_or(host::Sprite{});
    txtLv->text = "技能等级      " + std::to_string(lv);
    txtCap->SetMarkup(host::Markup::Own(
        F::Format("（等级上限{0}级）", {std::to_string(roleRow ? roleRow->lifeSkillMax : 0)})));

    // A level without its row fills nothing: the bar stays empty rather than divide by zero.
    if (host::RectTransform* bar = imgProgress->GetGameObject().GetComponent<host::RectTransform>()) {
        // The width is a share of the full 319: 50 of 200 gives 79.75.
        const float width = fill > 0 ? static_cast<float>(exp) / static_cast<float>(fill) *
                                           static_cast<float>(imgSkillUpgradeProgressWidth)
                                     : 0.0f;
        bar->SetSizeDelta({width, bar->SizeDelta().y});
    }
    txtExp->text = std::to_string(exp) + "/" + std::to_string(fill);

    if (kind == F::kStrengthenKind) {
        txtDesc->text = "提高技能等级可提高人物血量";
    } else {
        // Sorted in place: the making panel shares the list and shows its cells in this order.
        std::stable_sort(outputItems->begin(), outputItems->end(),
                         [](const LifeSkillsPo& a, const LifeSkillsPo& b) { return a.needLv < b.needLv; });
        for (const LifeSkillsPo& row : *outputItems) {
            // The first row above the level is the next unlock: with needs of 10, 20 and 30 at
            // level 10, the text names the product for 20.
            if (row.needLv <= lv) continue;
            txtDesc->SetMarkup(host::Markup::Own(
                F::Format("提升至{0}级可解锁{1}",
                          {std::to_string(row.needLv), KitLite::GetItemName(ItemRow(row.itemId), nullptr)})));
            break;
        }
    }

    // Stored because FillBreakthrough and BtnAddBreakthroughNeedItem parse it again. A missing
    // level row gives an empty string, which names no cost, so the 0 in fill cannot pass for a
    // full bar below.
    breakThroughStr = skillRow ? BreakCostOf(*skillRow, kind) : std::string();
    // A cost that names no item and count is no breakthrough the panel could offer.
    const bool breaks = kind != F::kStrengthenKind && F::ParseItemCost(breakThroughStr).has_value();
    const bool showBreak = breaks && exp >= fill;
    SetShown(normal, !showBreak);
    SetShown(breakthrough, showBreak);
    if (showBreak)
        FillBreakthrough(lv);
    else
        FillNormal(lv);
}

void SkillUpgradeView::FillBreakthrough(std::int32_t skillLv) {
    breakthroughNeedLv = BreakthroughRoleLevel(skillLv);
    const std::int32_t roleLv = F::RoleLevel();
    // 0 means that no level lifts the cap: the line is hidden and the button is drawn unusable
    // even with enough items.
    const bool found = breakthroughNeedLv > 0;
    SetShown(txtNeedLv, found);
    if (found) {
        const std::string level = std::to_string(breakthroughNeedLv);
        txtNeedLv->SetMarkup(host::Markup::Own(
            roleLv < breakthroughNeedLv ? F::Format("需要人物等级<color=red>{0}</color>级", {level})
                                        : F::Format("需要人物等级{0}级", {level})));
    }
    const F::ItemCost cost = F::ParseItemCost(breakThroughStr).value_or(F::ItemCost{});
    ShowItem(*imgBreakFrame, *imgBreakIcon, cost.itemId);
    const std::int32_t owned = F::BagCount(cost.itemId);
    // Owning exactly the asked count is enough: 5 of 5 passes, 4 of 5 shows the 4 in red with the
    // add mark.
    if (owned < cost.count) {
        SetShown(imgBreakAdd, true);
        breakDrawnUsable = false;
        txtBreakCount->SetMarkup(host::Markup::Own("<color=red>" + std::to_string(owned) + "</color>/" +
                                                   std::to_string(cost.count)));
    } else {
        SetShown(imgBreakAdd, false);
        // Enough items alone do not suffice: with a needed role level of 42, level 41 still draws
        // the button gray.
        breakDrawnUsable = found && roleLv >= breakthroughNeedLv;
        txtBreakCount->text = std::to_string(owned) + "/" + std::to_string(cost.count);
    }
    KitLite::SetImageGray(*imgBreak, !breakDrawnUsable);
}

void SkillUpgradeView::FillNormal(std::int32_t skillLv) {
    const std::string prices = F::Param(kPriceParam).value_or(std::string());
    txtPriceContribution->text = std::to_string(F::PriceOf(prices, ResourcePointType::GAMGCONTRIBUTION));
    txtPriceExperience->text = std::to_string(F::PriceOf(prices, ResourcePointType::EXPERIENC));
    txtPriceCopper->text = std::to_string(F::PriceOf(prices, ResourcePointType::COPPER));
    txtOwnContribution->text = std::to_string(F::Point(ResourcePointType::GAMGCONTRIBUTION));
    txtOwnExperience->text = std::to_string(F::Point(ResourcePointType::EXPERIENC));

    // Kept for BtnUseOnClick, which compares the skill's count of used books with it.
    costItemMaxNum = F::IntParam(kBooksPerDayParam);
    const LifeSkillItemVO* skill = F::Skill(tab);
    txtBookCaption->SetMarkup(
        host::Markup::Own("技能书升级\n" + F::Format("（次数：{0} / {1}）",
                                                     {std::to_string(skill ? skill->expItemCount : 0),
                                                      F::Param(kBooksPerDayParam).value_or(std::string())})));
    const NewLvConfigPo* skillRow = F::LevelRow(skillLv);
    // Kept for BtnUseOnClick as well; 0 when the level has no row.
    costItemId = skillRow ? skillRow->lifeSkilItem : 0;
    ShowItem(*imgBookFrame, *imgBookIcon, costItemId);
    const std::int32_t owned = F::BagCount(costItemId);
    host::Image* const digits[] = {imgNum1, imgNum2, imgNum3};
    // With no book the icon turns gray and the add mark shows; the return leaves the digit code
    // below to counts of at least 1.
    if (owned < 1) {
        for (host::Image* digit : digits) SetShown(digit, false);
        SetShown(imgBookAdd, true);
        KitLite::SetImageGray(*imgBookIcon, true);
        return;
    }
    SetShown(bookCount, true);
    SetShown(imgBookAdd, false);
    KitLite::SetImageGray(*imgBookIcon, false);
    const std::string number = std::to_string(owned);
    // Three images hold three digits; a longer count leaves them as they were.
    if (number.size() > 3) return;
    for (std::size_t place = 0; place < 3; ++place) {
        host::Image* digit = digits[place];
        if (place >= number.size()) {
            SetShown(digit, false);
            continue;
        }
        // Places count from the right, so imgNum1 shows the units: 47 puts 7 in imgNum1, 4 in
        // imgNum2 and hides imgNum3.
        const char character = number[number.size() - 1 - place];
        // Named even while the atlas is not loaded, so that the digit shown stays known.
        const std::string name(1, character);
        digit->sprite = SpriteLoader::LoadSprite(kDigitAtlas, name).value_or(host::Sprite{kDigitAtlas, name});
        SetShown(digit, true);
    }
}

void SkillUpgradeView::Study(std::int32_t times) {
    const LifeSkillItemVO* skill = F::Skill(tab);
    const std::int32_t lv = skill ? skill->lv : 0;
    const std::int32_t exp = skill ? skill->exp : 0;
    const NewLvConfigPo* roleRow = F::LevelRow(F::RoleLevel());
    const std::int32_t cap = roleRow ? roleRow->lifeSkillMax : 0;
    const std::int32_t capExp = roleRow ? roleRow->lifeSkillExp : 0;
    // At the cap, ten studies are refused outright, while a single one still passes until the
    // experience reaches capExp: with a cap of 40, level 39 may do either and level 40 only the
    // single study. Without a role row both limits are 0 and either is refused.
    if ((times == 10 && lv + 1 > cap) || (lv >= cap && exp >= capExp)) {
        PopTips::ShowPopTips(kRoleLevelTip);
        return;
    }
    // Shown returns 64 bits, so the product is computed in 64 bits: a price of 300 asks for 3000
    // at ten studies.
    if (F::Point(ResourcePointType::EXPERIENC) < Shown(txtPriceExperience) * times) {
        PopTips::ShowPopTips("历练不足，升级失败");
        return;
    }
    if (F::Point(ResourcePointType::GAMGCONTRIBUTION) < Shown(txtPriceContribution) * times) {
        PopTips::ShowPopTips("帮贡不足，升级失败");
        return;
    }
    const std::int64_t price = Shown(txtPriceCopper) * times;
    const std::int64_t copper = F::Point(ResourcePointType::COPPER);
    // Copied, because the action below may run after the panel has moved to another kind.
    const std::int32_t kind = tab;
    if (copper >= price) {
        host::UserLines::Say("skills: study life skill " + std::to_string(kind) + " " +
                             std::to_string(times) + (times == 1 ? " time" : " times"));
        // The middle argument is 0 for a paid study; BtnUseOnClick passes 1 for a book.
        if (SkillProxy* skills = SkillProxy::Current()) skills->LifeSkillExp(kind, 0, times);
        return;
    }
    // The exchange pays the shortfall first, then runs the study.
    std::function<void()> action = [kind, times] {
        if (SkillProxy* skills = SkillProxy::Current()) skills->LifeSkillExp(kind, 0, times);
    };
    // A price table beyond the int range asks for the most the exchange can name.
    const auto shortfall = static_cast<std::int32_t>(std::min<std::int64_t>(price - copper, INT32_MAX));
    // std::any is read back by exact type, so the action is declared as std::function and the
    // shortfall as int32_t; the receiver has to cast to these.
    NotifyFacade(N::OPEN_PE_SILVER, std::vector<std::any>{shortfall, action});
}

void SkillUpgradeView::BtnStudyOneTime() { Study(1); }

void SkillUpgradeView::BtnStudyTenTimes() { Study(10); }

void SkillUpgradeView::BtnUseOnClick() {
    // No book in the bag: the ways to get one open instead, and no use is sent.
    if (F::BagCount(costItemId) < 1) {
        const NewItemPo* item = ItemRow(costItemId);
        QuickBuyViewMediator::getWaysIdByStr(costItemId, 1, item ? item->getWay : std::string());
        return;
    }
    const LifeSkillItemVO* skill = F::Skill(tab);
    // With a limit of 5, a count of 4 still sends and 5 shows the tip.
    if ((skill ? skill->expItemCount : 0) < costItemMaxNum) {
        host::UserLines::Say("skills: use a skill book on life skill " + std::to_string(tab));
        if (SkillProxy* skills = SkillProxy::Current()) skills->LifeSkillExp(tab, 1, 1);
        return;
    }
    PopTips::ShowPopTips("今日使用技能书已经达到上限");
}

void SkillUpgradeView::SkillBookOnClick() {
    // Looks the book up by the skill's present level and not by costItemId, so it does not depend
    // on FillNormal having run.
    const NewLvConfigPo* row = F::LevelRow(F::SkillLevel(tab));
    NotifyFacade(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{row ? row->lifeSkilItem : 0, 1});
}

void SkillUpgradeView::BtnAddBreakthroughNeedItem() {
    // Reads the cost string that the last UpdateView stored, so the item offered matches the one
    // drawn.
    const F::ItemCost cost = F::ParseItemCost(breakThroughStr).value_or(F::ItemCost{});
    NotifyFacade(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{cost.itemId, 1});
}

void SkillUpgradeView::BtnBeakout() {
    // The drawn state only shows whether the conditions hold; the server decides.
    host::UserLines::Say("skills: break through life skill " + std::to_string(tab));
    if (SkillProxy* skills = SkillProxy::Current()) skills->LifeSkillNew(tab);
}

// Update closes it again when a finger lifts outside it.
void SkillUpgradeView::BtnDescOnClick() { SetShown(bgDesc, true); }

/*
 * Runs the skill window: opens it on SHOW_SKILLS_UI, chooses the page from the codes in the body
 * and passes later notifications on through hooks that views can subscribe to. OnShow leads
 * through OpenScreenFor to OnViewLoaded, which builds the view, binds its tab callbacks and picks
 * the page; the tab handlers all go through ShowOnly. Model changes also trigger the red tip
 * checks, which need a current SkillProxy but no open window. At login, default automatic release
 * settings are stored for a role that has none.
 */
#include "features/skills/window/SkillRootMediator.h"

#include <algorithm>
#include <any>
#include <limits>
#include <optional>
#include <string>

#include "account/UserPersistentData.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/OpenSystemType.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewLvConfigPo.h"
#include "core/records/NewSkillPo.h"
#include "core/records/SchoolPo.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillRedTips.h"
#include "features/skills/window/CombatSkillsView.h"
#include "features/skills/window/SkillGenrePage.h"
#include "features/skills/window/SkillPracticePage.h"
#include "features/skills/window/SkillRootView.h"
#include "features/skills/window/SkillUIPaths.h"
#include "features/skills/window/SkillWindowViews.h"
#include "features/skills/window/life/LifeSkillsView.h"
#include "host/log/UserLines.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"

using N = NotificationConstant;

namespace {

// Runs during static initialisation to hand ResetForTests to TestReset; the bool is there only to
// hold the call's result.
[[maybe_unused]] const bool kSkillRootMediatorResetFiled = TestReset::File(&SkillRootMediator::ResetForTests);

constexpr std::int32_t kOpeningTriggers[] = {86, 63, 223, 243};
// Indexed by tab, in the order ShowOnly uses: 0 combat skills, 1 genre, 2 life skills, 3 practice.
constexpr const char* kPageNames[] = {"combat skills", "genre", "life skills", "practice"};

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

const RoleBaseInfoVO* Role() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

// Does nothing without the tab widget; callers run the page's handler themselves, so the page
// changes all the same.
void SetTab(SkillRootView& view, std::int32_t index) {
    if (view.cwd) CommonWidget::SetSelectedByIndex(view.cwd.get(), index, true);
}

std::string ScreenName() { return SkillRootView::kAssetName; }

// Code 3 opens on a skill book (or an item of that kind) in the upgrade panel, on anything else
// in the recipe that makes it; code 10 on the strengthening panel, then the upgrade panel.
void ChooseLifeSkillPanel(LifeSkillsView& page, std::int32_t code, std::int32_t id) {
    if (code == 10) {
        page.ShowStrengthenTabView();
        page.ShowSkillUpgradeTabView();
        return;
    }
    // Code 8 ends here and keeps the panel the page already shows.
    if (code != 3) return;
    bool book = false;
    for (const NewLvConfigPo& row : Tables().GetStaticData<NewLvConfigPo>())
        if (row.lifeSkilItem == id) book = true;
    const NewItemPo* item = Tables().GetStaticData<NewItemPo>(id);
    if (book || (item && item->subType == 21))
        page.ShowSkillUpgradeTabView();
    else
        page.ShowLifeSkillTabViewByOutputItem(id);
}

}  // namespace

SkillRootMediator::SkillRootMediator()
    : TableMediator(NAME), self_(std::make_shared<SkillRootMediator*>(this)) {
    RegisterSkillWindowViews();
}

SkillRootMediator::~SkillRootMediator() { *self_ = nullptr; }

// The four hooks belong to no single instance, so their subscribers would otherwise carry over
// from one test to the next.
void SkillRootMediator::ResetForTests() {
    for (Multicast<int>* hook : {&onSkillSlotUpgradeCallback, &onSlotEquipSkillCallback,
                                 &onLifeSkillOutputCallback, &onSpriteJumpIntoLifeSkillUI})
        hook->Clear();
    SkillWindowHooks::ResetForTests();
}

// Handlers differ in what they touch: role data refreshes the views and checks both red tips, a
// seat change the views and the slot tip, experience and silver the slot tip alone, genre and
// parcel data the views and the genre tip. A new entry should go to the handler that does just the
// work its data needs.
host::InterestTable<SkillRootMediator> SkillRootMediator::Interests() {
    using M = SkillRootMediator;
    return {
        {N::SHOW_SKILLS_UI, &M::OnShow},
        {N::HIDE_SKILLS_UI, &M::OnHide},
        {N::ROLE_BASE_INFO_UPDATE, &M::OnRoleBaseInfo},
        {N::EVENT_UPDATE_SKILLSEAT, &M::OnSkillSeat},
        {N::EXPERIENC_UPDATE, &M::OnSlotTipOnly},
        {N::CURRENCY_SILVERCOIN_UPDATE, &M::OnSlotTipOnly},
        {N::SCHOOL_PRE, &M::OnGenreData},
        {N::UPDATE_PARCEL_ITEM, &M::OnGenreData},
        {N::LIFE_SKILL_PRE, &M::OnRefreshOnly},
        {N::UI_TRAINSKILL_PRE, &M::OnRefreshOnly},
        {N::RESOURCEPOINT_UPDATA, &M::OnRefreshOnly},
        {N::RESOURCEPOINT_ALL_UPDATA, &M::OnRefreshOnly},
        {N::ROLE_LOGIN_GAME_SERVER_SUCCESS, &M::OnRoleLogin},
        {N::EVENT_SKILL_SLOT_UPGRADED, &M::OnSlotUpgraded},
        {N::EVENT_SLOT_EQUIP_SKILL, &M::OnSlotEquipped},
        {N::EVENT_SWITCH_SKILL_GENRE, &M::OnGenreSwitched},
        {N::EVENT_GENRE_SKILL_UPGRADED, &M::OnGenreSkillUpgraded},
        {N::EVENT_LIFE_SKILL_OUTPUT, &M::OnLifeSkillOutput},
        {N::UI_SKILL_BREACH_SUCCEED, &M::OnBreachSucceed},
        {N::UI_SKILL_SHOW_NAVIGATION_UI, &M::OnShowNavigation},
        {N::SMALL_KEYBOARD_VIEW_SEND, &M::OnKeyboard},
    };
}

void SkillRootMediator::RefreshViews() {
    if (skillViewVoUpdate.HasSubscribers()) skillViewVoUpdate.Raise();
}

void SkillRootMediator::OnShow(const host::Notification& n) {
    // A missing body and an empty array are different openings. Without a body, or with one of
    // another type, the window opens on the slot upgrade panel; an empty array gives code 0, for
    // which ChoosePage changes nothing.
    std::optional<std::vector<std::int32_t>> body;
    if (const auto* codes = std::any_cast<std::vector<std::int32_t>>(&n.Body())) {
        body = *codes;
    } else if (n.Body().has_value()) {
        DebugUtil::log("skill window: the opening body is no int array; opened without a page",
                       DebugUtil::WARNING);
    }
    const std::int32_t code = body && !body->empty() ? (*body)[0] : 0;
    // Checked before the screen is opened, so a closed life skill system gives only the tip. The
    // check applies to codes 3 and 8.
    if (body && (code == 3 || code == 8) &&
        !SharedFactsSeams::SystemOpen(OpenSystemType::OPEN_SYSTEM_SKILL_LIFE_SKILL)) {
        PopTips::ShowPopTips("生活技能功能未开启！");
        return;
    }
    // The lambda holds its own copy of the codes, so they stay valid even if the view is loaded
    // after the notification is gone.
    OpenScreenFor<SkillRootView>(
        self_, UIType::SkillRoot, {CanvasLayerOption::Game, true, true, false},
        [body](SkillRootMediator& m, SkillRootView& view) { m.OnViewLoaded(view, body ? &*body : nullptr); });
}

void SkillRootMediator::OnViewLoaded(SkillRootView& view, const std::vector<std::int32_t>* body) {
    view_ = &view;
    view.Build();
    // A weak pointer, so the view's callbacks do not keep the slot alive. Both tests below are
    // needed: lock fails once the slot is freed, and the slot reads null if something else still
    // holds it after the mediator is destroyed.
    std::weak_ptr<SkillRootMediator*> self = self_;
    const auto tab = [self](void (SkillRootMediator::*operation)(bool)) {
        return [self, operation](bool on) {
            if (const auto alive = self.lock(); alive && *alive) ((*alive)->*operation)(on);
        };
    };
    view.closeAction = [self] {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->CloseUI();
    };
    view.skillToggleOnValueChanged = tab(&SkillRootMediator::SkillTabOnSelected);
    view.genreToggleOnValueChanged = tab(&SkillRootMediator::GenreTabOnSelected);
    view.lifeSkillToggleOnValueChanged = tab(&SkillRootMediator::LifeSkillTabOnSelected);
    view.skillPracticeOnValueChanged = tab(&SkillRootMediator::SkillPracticeTabOnSelected);
    if (!body) {
        SetTab(view, 0);
        SkillTabOnSelected(true);
        if (CombatSkillsView* combat = view.combatSkillsView) {
            // The direct call shows the panel even when the toggle is already on; SetToggles then
            // brings the toggles into line and runs the handler of each one that changes.
            combat->SkillSlotUpgradeToggleOnValueChanged(true);
            combat->SetToggles(false, true);
        }
    } else {
        ChoosePage(view, *body);
    }
    // The clamp keeps the name lookup inside the four entries: an index of -1 would read entry 0.
    host::UserLines::Say("skills: the window " + std::string(UIType::SkillRoot) + " shows the " +
                         kPageNames[std::clamp(view.selectIndex, 0, 3)] + " page");
    NotifyFacade(N::OPEN_NAVIGATION, ScreenName());
    for (const std::int32_t trigger : kOpeningTriggers) NotifyFacade(N::START_DO_NOVICE, trigger);
}

// Codes 7 and 9 lead to combat skills, 1, 2, 5 and 11 to the genre page, 3, 8 and 10 to life
// skills, 4 and 6 to practice. Only 3, 5 and 11 make use of the id: {11, 900} shows genre skill
// 900, while {5, 900} takes 900 as an item and, if its subType is 33, shows the genre skill in its
// useValue.
void SkillRootMediator::ChoosePage(SkillRootView& view, const std::vector<std::int32_t>& body) {
    const std::int32_t code = body.empty() ? 0 : body[0];
    // A code without its id reads 0.
    const std::int32_t id = body.size() > 1 ? body[1] : 0;
    const SkillGenrePage& genre = SkillGenrePage::Instance();
    BaseUIView* genrePage = view.skillGenreView;
    CombatSkillsView* combat = view.combatSkillsView;
    const auto showSchoolSkill = [&](std::int32_t schoolSkillId) {
        if (genrePage && genre.showSchoolSkill) genre.showSchoolSkill(*genrePage, schoolSkillId);
    };
    switch (code) {
        case 1:
        case 2:
            SetTab(view, 1);
            GenreTabOnSelected(true);
            if (code == 2 && genrePage && genre.showExchange) genre.showExchange(*genrePage);
            break;
        case 3:
        case 8:
        case 10:
            SetTab(view, 2);
            LifeSkillTabOnSelected(true);
            if (view.lifeSkillsView) ChooseLifeSkillPanel(*view.lifeSkillsView, code, id);
            break;
        case 4:
        case 6:
            SetTab(view, 3);
            SkillPracticeTabOnSelected(true);
            break;
        case 5: {
            SetTab(view, 1);
            GenreTabOnSelected(true);
            const NewItemPo* item = Tables().GetStaticData<NewItemPo>(id);
            if (item && item->subType == 33) showSchoolSkill(item->useValue);
            break;
        }
        case 7:
        case 9:
            SetTab(view, 0);
            SkillTabOnSelected(true);
            if (combat) {
                // Code 9 picks the equip panel, code 7 the upgrade panel. The direct call sets
                // both panels even if neither toggle changes state.
                combat->SkillEquipToggleOnValueChanged(code == 9);
                combat->SetToggles(code == 9, code != 9);
            }
            break;
        case 11:
            SetTab(view, 1);
            GenreTabOnSelected(true);
            showSchoolSkill(id);
            break;
        default:
            // The window keeps the page it had.
            break;
    }
}

// Shared by the four tab handlers. A null title keeps the old text; with no view nothing happens.
void SkillRootMediator::ShowOnly(std::int32_t index, const char* title) {
    SkillRootView* view = View();
    if (!view) return;
    if (title && view->m_Title) view->m_Title->text = title;
    // Hidden first, so that the pages leaving unsubscribe before the one shown subscribes.
    for (std::int32_t i = 0; i < SkillRootView::kTabCount; ++i)
        if (host::GameObject* page = view->Page(i); page && i != index) page->SetActive(false);
    if (host::GameObject* page = view->Page(index)) page->SetActive(true);
}

// The flag is not read here or in the other tab handlers: a call with false shows the page as
// well.
void SkillRootMediator::SkillTabOnSelected(bool) { ShowOnly(0, "技能"); }

void SkillRootMediator::GenreTabOnSelected(bool) {
    ShowOnly(1, "流派");
    SkillRootView* view = View();
    const RoleBaseInfoVO* role = Role();
    // The clan's lowest unlock level decides: rows of 30, 25 and 40 give 25, so level 25 opens the
    // page and level 24 shows it locked.
    std::optional<std::int32_t> unlockLv;
    for (const SchoolPo& row : Tables().GetStaticData<SchoolPo>()) {
        if (role && row.career == role->clan)
            unlockLv = std::min(unlockLv.value_or(row.unlockLv), row.unlockLv);
    }
    // A clan without genres has nothing to open.
    const bool unlocked = role && unlockLv && role->level >= *unlockLv;
    const SkillGenrePage& genre = SkillGenrePage::Instance();
    if (view && view->skillGenreView && genre.selected) genre.selected(*view->skillGenreView, unlocked);
}

void SkillRootMediator::LifeSkillTabOnSelected(bool) {
    ShowOnly(2, "生活技能");
    if (SkillRootView* view = View(); view && view->lifeSkillsView) view->lifeSkillsView->UpdateView();
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{224});
}

void SkillRootMediator::SkillPracticeTabOnSelected(bool) { ShowOnly(3, "修炼"); }

// The genre page's tip is taken down first, even when the window itself is inactive; the rest is
// skipped then, so no further CLOSE_NAVIGATION goes out. Unlike CloseUI, this raises no
// onSkillViewHide.
void SkillRootMediator::OnHide() {
    SkillRootView* view = View();
    if (!view) return;
    const SkillGenrePage& genre = SkillGenrePage::Instance();
    if (view->skillGenreView && genre.hideTip) genre.hideTip(*view->skillGenreView);
    if (!view->GetGameObject().ActiveSelf()) return;
    NotifyFacade(N::CLOSE_NAVIGATION, ScreenName());
    UIManager::HideUI(SkillRootView::kAssetName, false, true);
}

void SkillRootMediator::CloseUI() {
    NotifyFacade(N::CLOSE_NAVIGATION, ScreenName());
    UIManager::HideUI(SkillRootView::kAssetName, true, true);
    host::UserLines::Say("skills: the window closes");
    if (onSkillViewHide.HasSubscribers()) onSkillViewHide.Raise();
}

void SkillRootMediator::OnRoleBaseInfo() {
    RefreshViews();
    CheckSoltUpgradeRedTip();
    CheckGenreUpgradeRedTip();
}

void SkillRootMediator::OnSkillSeat() {
    RefreshViews();
    CheckSoltUpgradeRedTip();
}

void SkillRootMediator::OnSlotTipOnly() { CheckSoltUpgradeRedTip(); }

void SkillRootMediator::OnGenreData() {
    RefreshViews();
    CheckGenreUpgradeRedTip();
}

void SkillRootMediator::OnRefreshOnly() { RefreshViews(); }

void SkillRootMediator::OnRoleLogin() { SaveDefaultSkillReleaseSettings(); }

void SkillRootMediator::OnSlotUpgraded(std::int32_t slotId) {
    if (onSkillSlotUpgradeCallback.HasSubscribers()) onSkillSlotUpgradeCallback.Raise(slotId);
}

void SkillRootMediator::OnSlotEquipped(std::int32_t slotId) {
    if (onSlotEquipSkillCallback.HasSubscribers()) onSlotEquipSkillCallback.Raise(slotId);
}

// The hook comes first, so the red tip check runs after the subscribers have reacted.
void SkillRootMediator::OnGenreSwitched(std::int32_t genreId) {
    if (onGenreSwitchCallback.HasSubscribers()) onGenreSwitchCallback.Raise(genreId);
    CheckGenreUpgradeRedTip();
}

void SkillRootMediator::OnGenreSkillUpgraded(std::int32_t genreSkillId) {
    if (onGenreSkillUpgradeCallback.HasSubscribers()) onGenreSkillUpgradeCallback.Raise(genreSkillId);
    CheckGenreUpgradeRedTip();
}

void SkillRootMediator::OnLifeSkillOutput(std::int32_t itemId) {
    if (onLifeSkillOutputCallback.HasSubscribers()) onLifeSkillOutputCallback.Raise(itemId);
}

void SkillRootMediator::OnBreachSucceed() {
    NotifyFacade(N::CLOSE_NAVIGATION, ScreenName());
    SkillRootView* view = View();
    const SkillGenrePage& genre = SkillGenrePage::Instance();
    if (view && view->skillGenreView && genre.breachSucceed) genre.breachSucceed(*view->skillGenreView);
}

void SkillRootMediator::OnShowNavigation() { NotifyFacade(N::OPEN_NAVIGATION, ScreenName()); }

void SkillRootMediator::OnKeyboard(const host::Notification& n) {
    // Only the digits and back are meant for the practice page's cells.
    const auto* key = std::any_cast<std::int32_t>(&n.Body());
    // The pointer form of any_cast gives null for a body of another type, so such a body is
    // dropped, as are keys above 10 and those sent under another type name.
    if (n.Type().value_or("") != "TrainSkill" || !key || *key > 10) return;
    SkillRootView* view = View();
    if (view && view->skillPracticeView) SkillPracticePage::Change(*view->skillPracticeView, *key);
}

// Works without a window: only the model is needed, and without one the check is skipped.
void SkillRootMediator::CheckSoltUpgradeRedTip() {
    if (SkillProxy* skills = SkillProxy::Current()) SkillRedTips::CheckSoltUpgradeRedTip(*skills);
}

void SkillRootMediator::CheckGenreUpgradeRedTip() {
    if (SkillProxy* skills = SkillProxy::Current()) SkillRedTips::CheckGenreUpgradeRedTip(*skills);
}

// Gives a role that has no settings a first list with each eligible skill ticked. It needs a
// stored record and a role; a list that already has entries is left alone, and an empty one counts
// as none.
void SkillRootMediator::SaveDefaultSkillReleaseSettings() {
    std::optional<UserPersistentDataVO> record = UserPersistentData::Get();
    const RoleBaseInfoVO* role = Role();
    if (!record || !role) return;
    // Points into the record's own list; it stays valid because push_back runs only when it is
    // null.
    UserOwnRoleVO* own = nullptr;
    for (UserOwnRoleVO& entry : record->userOwnRoleList) {
        if (entry.roleId == role->roleid) {
            own = &entry;
            break;
        }
    }
    if (own && !own->skillSettings.empty()) return;
    std::vector<SkillSettingItemVO> settings;
    for (const NewSkillPo& row : Tables().GetStaticData<NewSkillPo>()) {
        // These ids get no entry, which the settings page reads as unticked.
        if (row.id == 415005 || row.id == 415013 || row.id == 415017) continue;
        if (row.showInterface == 0 || row.career != role->clan) continue;
        if (row.skillType == 2 || (row.skillType == 1 && row.isNormalAttack == 0))
            settings.push_back({row.id, true});
    }
    if (own)
        own->skillSettings = std::move(settings);
    else
        record->userOwnRoleList.push_back({role->roleid, std::move(settings)});
    UserPersistentData::Save(*record);
}

/*
 * Runs the corner's growth buttons on behalf of their view: it binds the clicks, works out the red
 * points and starts the fold, the unfold and the fly-in. A notification hands over the view first,
 * and until then the handlers that need it return early. Red points are recomputed together on
 * model notifications, on every hundredth frame and when the recruit point flips, and their sum
 * goes out as one notification for the corner toggle. Unfolding raises an input mask and a shared
 * opening flag; the view's arrival reports back through delegateAnimFinish, which drops both.
 */
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/http/HttpUtility.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/quests/model/NewTaskProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/Sequence.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/HudDump.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/MainUISeams.h"
#include "hud/entries/EntryPaths.h"
#include "hud/entries/EntrysSeams.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace {

// The guild entry follows the boss loot auction's red point too.
bool PmRedPoint() {
    const FightBossProxy* boss = FightBossProxy::Current();
    return boss && boss->GetPmRedPointEnable();
}

// Novice triggers that a finished arrival sends one by one, in this order.
constexpr std::int32_t kArrivalNovices[] = {9,   21,  46,  52,  62,  162, 172, 202, 212,
                                            222, 232, 242, 302, 314, 85,  412, 442, 446};
// The systems whose unlock state setIconOpenState applies. A button whose system is not listed
// keeps what setAllIconState gave it, so an unfold shows it whether or not it is unlocked.
constexpr std::int32_t kIconSystems[] = {5215, 5216, 5217, 5218, 5202, 5272, 5259, 5224, 5225, 5309, 5313};
constexpr std::int32_t kClothType = 1;
// Goes out with the same notification for which the companions button passes tab 0.
constexpr std::int32_t kRecruitTab = 4;

// Accepts an empty handle, so a template may lack a red point without each caller testing for it.
template <class T>
void ShowOn(const host::Handle<T>& widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}

std::vector<std::any> TabBody(std::int32_t tab) { return std::vector<std::any>{tab, std::any()}; }

}  // namespace

// Without a facade the model pointers stay null, which is why Role has a fallback.
MainUIRightBottomEntryViewMediator::MainUIRightBottomEntryViewMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
        gangProxy = facade->RetrieveProxy("GangProxy");
        systemOpenProxy = facade->RetrieveProxy("SystemOpenProxy");
        itemProxy = facade->RetrieveProxy("ItemProxy");
        marryWeddingProxy = facade->RetrieveProxy("MarryWeddingProxy");
    }
    MainUIRightBottomEntrysView::RegisterComponent();
    // The probe looks the mediator up by name on each call instead of capturing this, so it
    // answers false, not through a dangling pointer, once the mediator is gone.
    HudDump::AddWidget(NAME, [] {
        host::Facade* current = host::Facade::Current();
        auto* self = current ? current->RetrieveMediator<MainUIRightBottomEntryViewMediator>(NAME) : nullptr;
        return self && self->View();
    });
}

// Most model changes lead to a full refresh, because the summary point needs the result of every
// contributing button. The two entries bound to showModeRedpoint repaint the appearance point
// alone, so the summary follows at the next full refresh.
host::InterestTable<MainUIRightBottomEntryViewMediator> MainUIRightBottomEntryViewMediator::Interests() {
    using M = MainUIRightBottomEntryViewMediator;
    // clang-format off
    return {
        {N::MAIN_UI_SHOW_RIGHT_BOTTOM_ENTRY, &M::OnShowRightBottomEntry},
        {N::MAINUI_SYSTEM_OPEN_ANIM_START, &M::OnSystemOpenAnim},
        {N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, &M::OnToggleRightBottom},
        {N::GANG_VIEW_REFRESH_INFO, &M::OnGangRefreshInfo},
        {N::GANG_VIEW_REFRESH_APPLY_LIST_DATA, &M::RefreshAllRed},
        {N::GANG_VIEW_REFRESH_RED_POINT_DATA, &M::RefreshAllRed},
        {N::GEM_SHOWREDPOINT, &M::RefreshAllRed},
        {N::ADVANCEDREDPOINT, &M::RefreshAllRed},
        {N::STRENGTHREDPOINT, &M::RefreshAllRed},
        {N::UPDATE_ROELEQUIPMENT_ITEM, &M::RefreshAllRed},
        {N::UPDATE_ROEL_SOULSTONE_ITEM, &M::RefreshAllRed},
        {N::UPDATE_PARCEL_ITEM, &M::RefreshAllRed},
        {N::DRESS_SHOW_RED_POINT, &M::showModeRedpoint},
        {N::TREASURE_POINT_LEVEL_UP, &M::showModeRedpoint},
        {N::UPDATESOULSTONE_REDPOINT, &M::RefreshAllRed},
    };
    // clang-format on
}

// The unlock model's flag wins while that model exists; the seam's copy answers otherwise.
bool MainUIRightBottomEntryViewMediator::rightBottomSystemOpening() {
    const SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    return unlocks ? unlocks->rightBottomSystemOpening : HudSystemOpenSeams::rightBottomSystemOpening;
}

// Writes both copies, so a reader gets the same value whether or not the unlock model is there at
// that moment.
void MainUIRightBottomEntryViewMediator::setRightBottomSystemOpening(bool value) {
    HudSystemOpenSeams::rightBottomSystemOpening = value;
    if (SystemOpenProxy* unlocks = SystemOpenProxy::Current()) unlocks->rightBottomSystemOpening = value;
}

// Picks up a role model that was registered only after this mediator was built.
RoleInfoProxy* MainUIRightBottomEntryViewMediator::Role() const {
    return roleProxy ? roleProxy : RoleInfoProxy::Current();
}

// Binds one view at a time: a second one is ignored while the first lives, and accepted once the
// first is destroyed and View returns null.
void MainUIRightBottomEntryViewMediator::OnShowRightBottomEntry(
    const host::Handle<MainUIRightBottomEntrysView>& body) {
    if (View() || !body) return;
    // Set before Create, which ends by sending a red point notification: RefreshAllRed does
    // nothing unless View already finds the bound view. Create in turn has to precede bindEvent,
    // which copies the button handles it fills.
    view = body;
    view->Create();
    view->OnUpdateFunction = [this] {
        // A safety net for changes that send no notification: frames 100, 200, 300 and so on
        // trigger a refresh.
        const host::Engine* engine = host::Engine::Current();
        if (engine && engine->Time().frameCount % kRedPointPeriod == 0) RefreshAllRed();
    };
    bindEvent();
    view->moveRight();
    if (HttpUtility* host = HttpUtility::Instance()) host->StartCoroutine(CheckRed());
}

// Watches the recruit red point frame by frame and refreshes only when it flips. As lastrecruitRed
// starts false, a point that is already on causes a refresh at the first check.
host::Task MainUIRightBottomEntryViewMediator::CheckRed() {
    // The routine outlives a rebuilt facade in tests: it looks at its mediator only while it lives.
    std::weak_ptr<bool> alive = alive_;
    // Waiting comes before the first look, and the loop tests alive after each wait, so no member
    // is touched between a resume and that test.
    co_await host::WaitForEndOfFrame{};
    while (!alive.expired()) {
        const bool red = TovanRecruitProxy::RedPoint();
        if (red != lastrecruitRed) {
            // Stored before the refresh, so one flip causes one refresh and not one per frame.
            lastrecruitRed = red;
            RefreshAllRed();
        }
        co_await host::WaitForEndOfFrame{};
    }
}

// True means the click is dropped. The checks run from the shared opening flag, through a missing
// button, to the two places that track motion: the view's list for the arrival and listSeq for
// fly-ins.
bool MainUIRightBottomEntryViewMediator::Guarded(const host::Handle<host::Button>& button) const {
    if (rightBottomSystemOpening()) return true;
    if (!button) return true;
    const host::GameObject& object = button->GetGameObject();
    if (MainUIRightBottomEntrysView* live = View(); live && live->IsAnimating(object)) return true;
    // Finished tweens stay in listSeq until stopAnim, so being listed is not enough; the tween
    // must still be playing.
    return std::any_of(listSeq.begin(), listSeq.end(), [&](const MainUIRightBottomEntrysView::Anim& anim) {
        return anim.target.Get() == &object && anim.tween.IsPlaying();
    });
}

// Needs a view whose Create has run, since the rows copy its handles; a button missing from the
// template arrives here as an empty handle.
void MainUIRightBottomEntryViewMediator::bindEvent() {
    MainUIRightBottomEntrysView& v = *view;
    struct Row {
        host::Handle<host::Button> button;
        const char* sound;
        void (MainUIRightBottomEntryViewMediator::*click)();
    };
    const Row rows[] = {
        {v.btnRole, "ui_zhujue", &MainUIRightBottomEntryViewMediator::onRoleClick},
        {v.btnWuxue, "ui_jineng", &MainUIRightBottomEntryViewMediator::wuxueOnClick},
        {v.btnModel, "ui_waiguan", &MainUIRightBottomEntryViewMediator::onModelClick},
        {v.btnForge, "ui_dazao", &MainUIRightBottomEntryViewMediator::onForgeClick},
        {v.btnGuild, "ui_banghui", &MainUIRightBottomEntryViewMediator::onGuildClick},
        {v.btnSetting, "ui_shezhi", &MainUIRightBottomEntryViewMediator::onSettingClick},
        {v.btnSoul, "ui_dazao", &MainUIRightBottomEntryViewMediator::soulStoneOnClick},
        {v.btnHero, "ui_zhujue", &MainUIRightBottomEntryViewMediator::onHeroClick},
        {v.btnHeroRecruit, "ui_zhujue", &MainUIRightBottomEntryViewMediator::onHeroRecruitClick},
        {v.btnHolyBook, "ui_zhujue", &MainUIRightBottomEntryViewMediator::onHolyBookClick},
        {v.btnCharacter, "ui_baitan", &MainUIRightBottomEntryViewMediator::onCharacterClick},
    };
    // The lambda copies the button and the method pointer out of the row, because the rows are
    // gone when a click comes. Every click passes through Guarded first.
    for (const Row& row : rows)
        BindClick(
            row.button, self_,
            [button = row.button, click = row.click](MainUIRightBottomEntryViewMediator& me) {
                if (!me.Guarded(button)) (me.*click)();
            },
            row.sound);
    // Captures nothing, so the view may call it even after this mediator is gone. The opening flag
    // is cleared last, after the novice triggers have been sent.
    v.delegateAnimFinish = [] {
        NotifyFacade(N::MAIN_UI_MASK, false);
        for (const std::int32_t trigger : kArrivalNovices) NotifyFacade(N::START_DO_NOVICE, trigger);
        setRightBottomSystemOpening(false);
    };
}

void MainUIRightBottomEntryViewMediator::onRoleClick() { NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW); }
void MainUIRightBottomEntryViewMediator::wuxueOnClick() { NotifyFacade(N::SHOW_SKILLS_UI); }

// Camouflage refuses with a tip, while a demonstration refuses without one here. Automatic battle
// is switched off only once both checks have passed.
void MainUIRightBottomEntryViewMediator::onModelClick() {
    if (NewTaskProxy::CamouflagedNow()) {
        PopTips::ShowPopTips("伪装状态不能执行此操作");
        return;
    }
    if (MainUISeams::Instance().Demonstration(true)) return;
    NotifyFacade(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, false);
    NotifyFacade(N::DRESS_VIEW_OPEN, kClothType);
}

void MainUIRightBottomEntryViewMediator::onGuildClick() { NotifyFacade(N::GANG_VIEW_OPEN_CREATE_UI); }
void MainUIRightBottomEntryViewMediator::onSettingClick() {
    NotifyFacade(N::SETTINGUI_OPEN, std::int32_t{0});
}
void MainUIRightBottomEntryViewMediator::onForgeClick() {
    NotifyFacade(N::EQUIPMAKEVIEW_OPEN, std::int32_t{0});
}
void MainUIRightBottomEntryViewMediator::soulStoneOnClick() {
    NotifyFacade(N::OPEN_SOULSTONE_SOMEONE_TAB, TabBody(0));
}

void MainUIRightBottomEntryViewMediator::onHeroClick() {
    // Both companion buttons are inert while a battle is being watched or a demonstration holds
    // the screen.
    if (MainDungeonProxy::isWitnessABattle || MainUISeams::Instance().Demonstration(true)) return;
    NotifyFacade(N::OPEN_TOVAN_SOMEONE_TAB, TabBody(0));
}

void MainUIRightBottomEntryViewMediator::onHeroRecruitClick() {
    if (MainDungeonProxy::isWitnessABattle || MainUISeams::Instance().Demonstration(true)) return;
    NotifyFacade(N::OPEN_TOVAN_SOMEONE_TAB, TabBody(kRecruitTab));
}

void MainUIRightBottomEntryViewMediator::onHolyBookClick() { NotifyFacade(N::OPENTOVAN_ZJPANEL); }
void MainUIRightBottomEntryViewMediator::onCharacterClick() { NotifyFacade(N::OPEN_XINGGE_VIEW); }

// Without a role model there is no guild id to ask with, so no request is made.
void MainUIRightBottomEntryViewMediator::OnGangRefreshInfo() {
    RoleInfoProxy* role = Role();
    if (!role) return;

    EntrysSeams::Instance().guildApplyList(role->roleBaseInfo().guildId);
}

// Paints the role button's point and returns the same value for the summary. Any one of four
// reasons lights it: a stage ready to advance, a better piece for a slot, strengthening or a gem.
bool MainUIRightBottomEntryViewMediator::roleRedPoint() {
    MainUIRightBottomEntrysView* live = View();
    if (!live) return false;
    const bool stage = EntrysSeams::Instance().advancedNextStageReady();
    bool better = false;
    if (RoleInfoProxy* role = Role())
        for (std::int32_t slot = 1; slot <= kEquipSlots && !better; ++slot)
            better = role->hasBetterEquip(slot);
    // The unlock test comes first, so a locked strengthening system adds nothing, whatever its own
    // point says.
    const bool strengthen =
        HudSystemOpenSeams::SystemOpen(kStrengthenSystem) && EntrysSeams::Instance().strengthenShowRedPoint();
    RoleInfoProxy* role = Role();
    const bool gem = role && role->CheckGemRedPoint();
    const bool result = stage || better || strengthen || gem;
    ShowOn(live->imgRoleRedPoint, result);
    return result;
}

// Three outcomes: without guild state, a guild or a role model the point is hidden; with
// incomplete member data it is left alone and false goes to the summary; otherwise it is computed
// and painted.
bool MainUIRightBottomEntryViewMediator::RefreshGangRedPoint() {
    MainUIRightBottomEntrysView* live = View();
    if (!live) return false;
    const auto gang = EntrysSeams::Instance().gangState();
    if (!gang || !gang->haveGuild || !Role()) {
        ShowOn(live->imgGuildRedPoint, false);
        return false;
    }
    // Without the member's record, a valid guild or the rights of the member's place, the red point
    // stays as it was.
    if (!gang->member || !gang->valid || *gang->valid < 1 || !gang->rights) return false;
    const std::vector<std::int32_t>& rights = *gang->rights;
    auto has = [&](std::int32_t right) {
        return std::find(rights.begin(), rights.end(), right) != rights.end();
    };
    bool pending = false;
    // Each request counts only for a member with the matching right. With rights {6}, a leave
    // request and no applications, the first test is skipped and the second gives false, so
    // pending stays false.
    if (has(kApproveLeave)) pending = gang->anyLeaveRequested;
    if (!pending && has(kHandleApplications)) pending = gang->applicationsNotEmpty;
    // An unclaimed reward or the auction point lights the entry whatever the member's rights are.
    const bool result = pending || gang->member->getReward == 0 || PmRedPoint();
    ShowOn(live->imgGuildRedPoint, result);
    return result;
}

void MainUIRightBottomEntryViewMediator::showModeRedpoint() {
    if (MainUIRightBottomEntrysView* live = View())
        live->showModeRedPoint(EntrysSeams::Instance().dressCanLevelUp());
}

// Each result is stored before they are combined at the end. Calling the painters inside the final
// expression would let the first true one skip the rest and leave their points stale.
void MainUIRightBottomEntryViewMediator::RefreshAllRed() {
    MainUIRightBottomEntrysView* live = View();
    if (!live) return;
    const bool role = roleRedPoint();
    const bool skill =
        MainUIRightBottomEntrysView::SlotUpgradeTip() || MainUIRightBottomEntrysView::GenreSkillTip();
    live->ShowSkillRedPoint();
    const bool model = EntrysSeams::Instance().dressCanLevelUp();
    live->showModeRedPoint(model);
    // The forge's red point: any worn piece the next refinement can be afforded for.
    const ItemProxy* items = ItemProxy::Current();
    // A missing image makes the result false, so the summary never announces a point the player
    // could not find on the button. Companions and recruitment follow the same rule.
    const bool forge = live->imgForgeRedPoint && items && items->IsCanRefineAtRoleEquip(nullptr);
    ShowOn(live->imgForgeRedPoint, forge);
    const bool guild = RefreshGangRedPoint();
    bool soul = false;
    // While the system is locked its point is neither shown nor hidden, and it counts as false.
    if (HudSystemOpenSeams::SystemOpen(kSoulStoneSystem)) {
        soul = EntrysSeams::Instance().soulStoneRedPoint();
        if (live->tranSoulRedPoint) live->tranSoulRedPoint->SetActive(soul);
    }
    const TovanProxy* companions = TovanProxy::Current();
    const bool companion = live->imgTovanRedPoint && companions && companions->GetTovanRedPoint();
    ShowOn(live->imgTovanRedPoint, companion);
    const bool recruit = live->imgRecruitRedPoint && TovanRecruitProxy::RedPoint();
    ShowOn(live->imgRecruitRedPoint, recruit);
    ShowOn(live->imgHolyBookRedPoint, TovanRecruitProxy::ZjRedPoint());
    ShowOn(live->imgCharacterRedPoint, false);
    // Eight results make up the summary. The scripture point is painted above but is not among
    // them.
    NotifyFacade(N::EXPANDRED, role || skill || model || forge || guild || soul || companion || recruit);
}

// Ends the fly-ins only; the arrival's tweens belong to the view.
void MainUIRightBottomEntryViewMediator::stopAnim() {
    for (const MainUIRightBottomEntrysView::Anim& anim : listSeq) anim.tween.Kill();
    listSeq.clear();
}

// Shows or hides one button by its unlock state; an id without a button name, or a name without a
// child, changes nothing.
void MainUIRightBottomEntryViewMediator::showSystem(std::int32_t systemId) {
    MainUIRightBottomEntrysView* live = View();
    host::GameObject* group = live ? live->Group() : nullptr;
    const std::string name = EntryPaths::ButtonName(systemId);
    host::GameObject* button = group && !name.empty() ? group->FindChild(name) : nullptr;
    if (button) button->SetActive(HudSystemOpenSeams::SystemOpen(systemId));
}

void MainUIRightBottomEntryViewMediator::setIconOpenState() {
    for (const std::int32_t id : kIconSystems) showSystem(id);
}

// Plays the entrance of one newly unlocked button: it appears alone where the pop-up showed it,
// then flies to the corner. An id with no button in this group is ignored before anything is
// stopped.
void MainUIRightBottomEntryViewMediator::OnSystemOpenAnim(std::int32_t systemId) {
    MainUIRightBottomEntrysView* live = View();
    if (!live) return;
    // The view sits on the prefab itself, so the prefab's own name has to come off before the path
    // is searched from there.
    const std::string path = EntryPaths::Without(EntryPaths::PathByKey(systemId), kGroupPrefix);
    host::GameObject* icon = path.empty() ? nullptr : live->GetGameObject().FindChild(path);
    if (!icon) return;
    live->stopAllSortAnim();
    // The unlock pop-up keeps where it showed the icon in the unlock model.
    const SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    icon->GetTransform().SetPosition(unlocks ? unlocks->iconAnimInitPos
                                             : HudSystemOpenSeams::iconAnimInitPos);
    icon->SetActive(true);
    // Hides the siblings, so the icon flies on its own.
    live->showOneIcon(*icon);
    RefreshAllRed();
    MainUIRightBottomEntrysView::Anim fly = live->playFly(*icon);
    const std::string name = icon->Name();
    // Appended after playFly's own callback, so the icon is hidden first and the unfold then
    // brings back the whole column with it. The two named buttons end their flight without an
    // unfold.
    if (name != "BtnWuxue" && name != "BtnModel")
        if (auto* sequence = dynamic_cast<host::Sequence*>(fly.tween.Get()))
            sequence->AppendCallback([] { NotifyFacade(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, false); });
    // Listing the flight lets Guarded drop clicks on the icon and stopAnim cut it short.
    listSeq.push_back(fly);
    if (systemId == kSkillsSystem) NotifyFacade(N::START_DO_NOVICE, kSkillsNovice);
}

// True folds the buttons away for the skill area, false unfolds them. Folding also lifts the mask,
// in case an unfold had raised it.
void MainUIRightBottomEntryViewMediator::OnToggleRightBottom(bool skillArea) {
    MainUIRightBottomEntrysView* live = View();
    if (!live) return;
    if (skillArea) {
        stopAnim();
        live->setAllIconState(false);
        NotifyFacade(N::MAIN_UI_MASK, false);
        return;
    }
    NotifyFacade(N::MAIN_UI_MASK, true);
    stopAnim();
    // All on first, then the locked ones off. Both steps must come before playAnim, which gives
    // slots only to active icons.
    live->setAllIconState(true);
    setIconOpenState();
    RefreshAllRed();
    // Marked before the arrival starts, so that an arrival that is over at once clears the mark.
    setRightBottomSystemOpening(true);
    live->playAnim();
}

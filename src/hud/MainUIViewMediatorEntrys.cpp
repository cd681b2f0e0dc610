// The HUD mediator's entries and buttons: which fixed controls show in the scene, the experience
// bar, the temporary bag, the red points, the skill-area toggle and the genre switch.

#include <any>
#include <vector>

#include "camera/CameraController.h"
#include "combat/control/RoleControlProxy.h"
#include "combat/message/BattleProxy.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewLvConfigPo.h"
#include "features/friends/FocusParameter.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/market/StallProxy.h"
#include "features/skills/SkillProxy.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/MainUISeams.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/TaskMiniPanelOn.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "role/RoleInfoProxy.h"
#include "settings/stored/SettingModel.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// HUD rows a scene can hide.
constexpr std::int32_t kRowBag = 3;
// Scene rows are a different number set from the unlock ids such as kFriend and kBagRow. A row
// goes to isFunctionGroupNeedShow, an unlock id goes to SystemOpen, and the two must not be
// swapped.
constexpr std::int32_t kRowFriend = 5;
constexpr std::int32_t kRowTaskMini = 7;
constexpr std::int32_t kRowChat = 9;
constexpr const char* kTaskMiniPanel = "NewTaskMiniPanel";
// Compared as a whole string in initRedPoint, so it has to match the path the caller passes
// character for character.
constexpr const char* kStallRedPoint = "OtherEntrysPrefab/Group/BtnSell/RedPoint";
// Smallest gap between two accepted skill-area toggles, measured on the GameTime clock.
constexpr double kToggleInterval = 0.5;
constexpr float kGenreSwitchWait = 10;
// Length asked for the progress bar, separate from kGenreSwitchWait. The cooldown record carries
// the chosen genre, so it has to outlast the bar: if it is gone when the bar calls back, no switch
// request is sent.
constexpr float kOperationBarTime = 2;

// Without an engine the clock stands at 0. The first toggle still passes thanks to hasToggled_,
// and later ones are then refused because 0 - 0 is below the interval.
double GameTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0;
}

// The unlock model's answers; without the model each main part is reported all the same, and there
// is no unlock list, no button path, and every icon animates.
void SaveSystemOpenState(std::int32_t id) {
    if (const SystemOpenProxy* unlocks = SystemOpenProxy::Current())
        unlocks->saveSystemOpenState(id);
    else
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_OPENEDSYATEM_SET, {id});
}

// Folds two cases into one empty result, no unlock model and a model that answers kNoPath, so
// callers need a single test before using the path.
std::optional<std::string> PathOf(std::int32_t id) {
    SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    if (!unlocks) return std::nullopt;
    std::string path = unlocks->getPathByKey(id);
    if (path == SystemOpenProxy::kNoPath) return std::nullopt;
    return path;
}

void AddOpenedSystem(std::int32_t id) {
    if (SystemOpenProxy* unlocks = SystemOpenProxy::Current()) unlocks->addOpenedSystem(id);
}

// Works for any handle whose target has GetGameObject. An empty handle is skipped, so callers need
// not check whether the control is bound.
template <class Control>
void SetShown(const host::Handle<Control>& control, bool shown) {
    if (control) control->GetGameObject().SetActive(shown);
}

}  // namespace

// Reports the main parts first, then settles each pop-up system: an open one is placed and
// recorded, a closed one with a known path is hidden, and a closed one without a path is left
// alone.
void MainUIViewMediator::initEntrys() {
    const MainUISeams& neighbours = MainUISeams::Instance();
    SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    if (unlocks) unlocks->initDicMainUIFunction();
    for (std::int32_t id = kMainPartFirst; id <= kMainPartLast; ++id) SaveSystemOpenState(id);
    // The ids are copied out before the loop below, because that loop sends notifications and
    // records opened systems. Walking the copy keeps the iteration valid even if the model's list
    // changes meanwhile.
    std::vector<std::int32_t> pops;
    if (unlocks)
        for (const OpenSystemPo& row : unlocks->listSystemOpenPop()) pops.push_back(row.id);
    for (const std::int32_t id : pops) {
        if (neighbours.SystemOpen(id)) {
            SendNotification(NotificationConstant::MAINUI_SYSTEM_OPEN_SET_POS, id);
            AddOpenedSystem(id);
        } else if (const std::optional<std::string> path = PathOf(id)) {
            if (host::GameObject* child = findTran(*path)) child->SetActive(false);
        }
    }
}

void MainUIViewMediator::setEntryState() {
    if (!view) return;
    const MainUISeams& neighbours = MainUISeams::Instance();
    // The bag entry needs both answers: the scene must allow the row and the system must be
    // unlocked. The friend button and the chat bar follow the same rule.
    if (HudSystemOpenSeams::isFunctionGroupNeedShow(kRowBag) && neighbours.SystemOpen(kBagRow)) {
        view->showEntry(true);
        checkTempBag();
    } else {
        view->showEntry(false);
        view->showTempBag(false, tempBagPosition());
        // The same notification that toggleSkillAreaOnClick sends, but with a fixed true instead
        // of the result of showSkillArea.
        SendNotification(NotificationConstant::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
    }
    view->showFriend(HudSystemOpenSeams::isFunctionGroupNeedShow(kRowFriend) &&
                     neighbours.SystemOpen(kFriend));
    // The task panel depends on the scene row alone, with no unlock check. It is activated before
    // the notification, so listeners receive a panel that is already switched on.
    if (host::GameObject* panel = findTran(kTaskMiniPanel)) {
        if (HudSystemOpenSeams::isFunctionGroupNeedShow(kRowTaskMini)) {
            panel->SetActive(true);
            SendNotification(NotificationConstant::UI_SHOW_NEWTASKMINIBOX, TaskMiniPanelOn(panel));
        } else {
            panel->SetActive(false);
        }
    }
    // Sent in both cases with the combined answer as its body, so the chat is told to hide as well
    // as to show.
    SendNotification(
        NotificationConstant::SHOW_OR_HIDE_CHAT_UI,
        HudSystemOpenSeams::isFunctionGroupNeedShow(kRowChat) && neighbours.SystemOpen(kChatBar));
}

// Handles a system that unlocks during play, either at once or through the waiting list of the
// unlock model. Both ways end by recording the system as opened.
void MainUIViewMediator::triggerSystemOpen(std::int32_t id) {
    const OpenSystemPo* row = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(id);
    // The waiting list is used only outside dungeons and for rows with isNotice equal to 1. An id
    // without a row, or any unlock inside a dungeon, takes the immediate way.
    if (SceneController::isInDungeon || !row || row->isNotice != 1) {
        SendNotification(NotificationConstant::MAINUI_SYSTEM_OPEN_SET_POS, id);
        AddOpenedSystem(id);
        return;
    }
    const std::string path = PathOf(id).value_or(std::string());
    host::GameObject* child = findTran(path);
    SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    if (!unlocks || unlocks->isIconNeedAnim(path))
        SendNotification(NotificationConstant::MAINUI_SYSTEM_OPEN_SET_POS, id);
    // The child may be null here when findTran finds nothing, and it is queued with the id all the
    // same.
    if (unlocks) unlocks->addWaitToShowSystem(id, child);
    AddOpenedSystem(id);
}

void MainUIViewMediator::openSystem(std::int32_t id) {
    if (!view) return;
    const std::optional<std::string> path = PathOf(id);
    // The button is touched only when the system has a path and that path resolves in the HUD. Ids
    // other than the three below change nothing.
    if (!path || !findTran(*path)) return;
    if (id == kHorse) SetShown(view->btnHorse, true);
    if (id == kFriend) SetShown(view->btnFriend, true);
    if (id == kGenreSwitch) SetShown(view->btnOpenGenre, true);
}

void MainUIViewMediator::refreshEXP() {
    if (!view || !roleInfoProxy) return;
    const RoleBaseInfoVO& role = roleInfoProxy->roleBaseInfo();
    // The bar's maximum comes from the row of the current level. A level without a row leaves the
    // bar as it was last drawn.
    const NewLvConfigPo* row = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(role.level);
    if (!row) return;
    view->showExp(static_cast<int>(static_cast<std::uint32_t>(role.exp)), row->exp);
}

glm::vec2 MainUIViewMediator::tempBagPosition() {
    const std::int32_t scene = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    // Both ends of the range count: scenes 207001 and 207010 use y -262, while 207011 uses -181.
    // With no current scene the id is 0, which gives the default position.
    return scene >= 207001 && scene <= 207010 ? glm::vec2(-170, -262) : glm::vec2(-170, -181);
}

void MainUIViewMediator::checkTempBag() {
    if (!view) return;
    const ItemProxy* items = ItemProxy::Current();
    const std::optional<std::size_t> count =
        items ? std::optional<std::size_t>(items->m_itemListTemp.size()) : std::nullopt;
    // A missing item model and an empty temporary list both hide the bag.
    view->showTempBag(count && *count > 0, tempBagPosition());
}

void MainUIViewMediator::showAdditionalView(const IdValueVO<std::string, bool>& idValue) {
    if (!view) return;
    if (host::GameObject* child = findTran(idValue.id)) child->SetActive(idValue.value);
    // These two ids need a layout step after their visibility changes. It runs whether the child
    // was shown, hidden or not found.
    if (idValue.id == "CenterBottom") {
        view->setChatBGHeightDelay();
    } else if (idValue.id == "BtnAdjustView") {
        view->setAdjustViewPos();
    }
}

void MainUIViewMediator::initRedPoint(const std::string& path) {
    if (!view) return;
    const StallProxy* stalls = StallProxy::Current();
    // Only the stall path can light up here, and only while the stall model says so. Any other
    // path has its red point switched off.
    view->showRedPoint(path, path == kStallRedPoint && stalls && stalls->showRedPoint);
}

void MainUIViewMediator::showStoveRedpoint(bool value) {
    if (view) view->showBackpackRedPoint(value);
}

void MainUIViewMediator::toggleSkillAreaOnClick() {
    if (!view) return;
    const double now = GameTime();
    // A refused click does not move lastTime. After a toggle at 10.0, a click at 10.3 is dropped
    // and one at 10.5 passes, since 0.5 is not below the interval. hasToggled_ lets the first
    // click through whatever the clock reads.
    if (hasToggled_ && now - lastTime < kToggleInterval) return;
    hasToggled_ = true;
    lastTime = now;
    const bool result = view->showSkillArea();
    SendNotification(NotificationConstant::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, result);
}

void MainUIViewMediator::enableEvent(bool value) {
    // Only enabling has an effect, and a false value returns before any state is touched.
    if (!value) return;
    if (RoleControlProxy* joystick = RoleControlProxy::Current()) joystick->isJoyStick = false;
    if (MainUIRightBottomEntryViewMediator::rightBottomSystemOpening()) {
        if (view) {
            view->showSkillArea();
            view->showMask(false);
        }
        // Cleared even when there is no view, so that a later enable does not toggle the skill
        // area again for the same opening.
        if (SystemOpenProxy* unlocks = SystemOpenProxy::Current()) unlocks->rightBottomSystemOpening = false;
    }
}

void MainUIViewMediator::showSkillAndHideSKillToggle(bool value) {
    if (!view) return;
    // Only hiding the three buttons is announced; bringing them back sends nothing.
    if (value) SendNotification(NotificationConstant::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
    for (const char* path : {"BtnBagpack", "BtnExpand", "RightBottom/Root/BtnSystemOpen"})
        if (host::GameObject* child = findTran(path)) child->SetActive(!value);
}

void MainUIViewMediator::setSkillGenre(std::int32_t newGenre) {
    if (!SkillProxy::Current() || !roleInfoProxy) return;
    const std::int32_t clan = roleInfoProxy->roleBaseInfo().clan;
    // The flag picks the side: true gives the left genre of the clan and false the right one.
    const std::int32_t left = SkillProxy::getSkillGenreByCareer(clan, true);
    const std::int32_t right = SkillProxy::getSkillGenreByCareer(clan, false);
    if (!view) return;
    view->toggleGenre(newGenre, left, right);
    view->showGenreInfo(left, right);
}

void MainUIViewMediator::setOpenSkillGenre() {
    if (!view) return;
    const MainUISeams& neighbours = MainUISeams::Instance();
    // The stored quick genre switch is read where the settings keep it.
    const bool quick = host::Prefs::GetInt(SettingModel::Setting_bSchooleQuick) == 1;
    // The button needs the stored setting to be exactly 1 and the system to be unlocked. Its
    // visibility is set before setAdjustViewPos, which therefore works with the new state.
    view->showOpenGenreBtn(quick && neighbours.SystemOpen(kGenreSwitch));
    view->setAdjustViewPos();
}

void MainUIViewMediator::onOpenChangeGenreClick() {
    if (view) view->toggleGenreState();
}

void MainUIViewMediator::onChangeGenreClick(std::int32_t genre) {
    // Flipped before the checks, so the genre buttons change state even when the switch is refused
    // below.
    if (view) view->toggleGenreState();
    if (const SkillProxy* skills = SkillProxy::Current(); skills && skills->isSkillInCD()) {
        PopTips::ShowPopTips("当前有技能处于冷却中，无法切换流派;");
        return;
    }
    // Choosing the genre already in use ends quietly, without a tip. An unknown current genre does
    // not block the switch.
    if (const std::optional<std::int32_t> current = SkillProxy::CurrentGenreId();
        current && *current == genre)
        return;
    if (BattleProxy::inBattle) {
        PopTips::ShowPopTips("正处于战斗中，无法切换流派");
        return;
    }
    if (SceneController* scene = SceneController::instance()) {
        if (Hero* hero = scene->hero(); hero && hero->fms) {
            const int status = hero->fms->currentStatus();
            // As the tips show, statuses 2 to 4 are the lightness-skill moves and 1 is walking;
            // both refuse the switch. Without a scene, a hero or its state machine these checks
            // are skipped and the switch goes on.
            if (status >= 2 && status <= 4) {
                PopTips::ShowPopTips("正处于轻功中，无法切换流派");
                return;
            }
            if (status == 1) {
                PopTips::ShowPopTips("正处于移动中，无法切换流派");
                return;
            }
            hero->fms->changeStatus(0, false);
            GeneralOperationBox::Hide();
        }
    }
    // The cooldown record doubles as storage for the chosen genre, which SwitchGenreCallback reads
    // back when the bar calls it. The value is stored as std::int32_t, and the any_cast there must
    // name exactly that type.
    GameCDMgr::getInstance().startCDTimer(kGenreSwitchCd, kGenreSwitchWait, 1, std::vector<std::any>{genre},
                                          false);
    // The bar can outlive the mediator, so the callback holds only a weak reference. It checks
    // both that the shared slot still exists and that the pointer in it is not null.
    std::weak_ptr<MainUIViewMediator*> weak = self_;
    GeneralOperationBox::Show(
        "切换流派中", 4, 0, 0,
        [weak](std::int32_t selectId, std::int32_t taskId) {
            const auto self = weak.lock();
            if (self && *self) (*self)->SwitchGenreCallback(selectId, taskId);
        },
        kOperationBarTime, -1);
}

void MainUIViewMediator::SwitchGenreCallback(std::int32_t, std::int32_t) {
    GameCDMgr& cds = GameCDMgr::getInstance();
    const std::shared_ptr<GameCD> record = cds.getGameCD(kGenreSwitchCd);
    // Without the record there is no genre to send, so the callback ends without a request.
    if (!record || !record->listParams || record->listParams->empty()) return;
    // Copied before removeCD, because removing the cooldown may empty the list the value lives in.
    const std::any first = record->listParams->front();
    cds.removeCD(kGenreSwitchCd, true);
    // The pointer form of any_cast gives null for another type instead of throwing, and then
    // nothing is sent.
    if (const std::int32_t* genre = std::any_cast<std::int32_t>(&first))
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_SCHOOL_SWITCH, {*genre});
}

void MainUIViewMediator::bagPackOnClick() { SendNotification(NotificationConstant::BAGPACK_OPEN); }

void MainUIViewMediator::friendOnClick() {
    NotifyFacade(NotificationConstant::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
}

void MainUIViewMediator::adjustViewOnClick() {
    // The button hides itself on click, even if there is no camera to reset.
    if (view) SetShown(view->btnAdjustView, false);
    if (CameraController* camera = CameraController::instance()) camera->resetCameraAngle();
}

/*
 * Turns notifications and clicks into the state of three buttons below one bound view. A list of
 * drug slots picks the current bottle; using it sends the item request and starts a shared
 * cool-down, whose ticks drive the mask and the seconds. The guild-war flag also governs the
 * level-reward entry, which stays hidden while the flag is set. The widgets are looked up by path
 * under the view, so bind has to come before anything can be shown.
 */
#include "hud/skill/SkillAreaSideButtons.h"

#include <cmath>
#include <deque>
#include <optional>

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/GameSystemPo.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "core/records/UserItemVo.h"
#include "features/items/medicine/MedicamentProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "hud/HudSystemOpenSeams.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/cd/GameCDMgr.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

// The check, the start, the listeners and the removal all go by this one key, so they must keep
// sharing it.
constexpr std::int32_t kBottleKey = GameCDMgr::HPBottleCD;

template <class T>
T* ComponentOf(host::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// Null when there is no scene, no hero or no record. The pointer is borrowed from the hero, so it
// is read at once and not kept.
const CharacterVo* HeroRecord() {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    return hero ? hero->characterVo.get() : nullptr;
}

bool BottleCooling() { return GameCDMgr::getInstance().checkGameCD(kBottleKey); }

}  // namespace

SkillAreaSideButtons::~SkillAreaSideButtons() {
    // The cool-down outlives the buttons; its listeners must not reach them.
    if (auto cd = GameCDMgr::getInstance().getGameCD(kBottleKey)) cd->removeListener(this);
}

// Keep this list in step with the branches of Route. A listed name without a branch would make
// Route return false.
const std::vector<std::string>& SkillAreaSideButtons::Interests() {
    static const std::vector<std::string> names = {
        N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST,
        N::USE_HP_BOTTLE,
        N::UPDATE_PARCEL_ITEM,
        N::DELETE_PARCEL_ITEM_SUC,
        N::MEDICAMENTVIEW_CMD_DRUG_EQUIP,
        N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE,
        N::MAINUI_SYSTEM_OPEN_ANIM_START,
        N::MAINUI_SYSTEM_OPEN_SET_POS,
        N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON,
        N::USE_HP_BOTTLE_TIP,
    };
    return names;
}

bool SkillAreaSideButtons::Route(const host::Notification& n) {
    const std::string& name = n.Name();
    if (name == N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST) {
        // A body of another type counts as an empty slot list, which locks the bottle button.
        if (const auto* slots = n.BodyAs<std::vector<IdNumberVo>>())
            updateBottle(*slots);
        else
            updateBottle({});
    } else if (name == N::USE_HP_BOTTLE) {
        // This is the automatic use, which drinks only when health is below the recovery rate.
        useHPBottle(true);
    } else if (name == N::UPDATE_PARCEL_ITEM || name == N::DELETE_PARCEL_ITEM_SUC ||
               name == N::MEDICAMENTVIEW_CMD_DRUG_EQUIP) {
        // Nothing is recounted here. The slot list is requested again, and the button changes once
        // MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST arrives.
        NotifyFacade(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST);
    } else if (name == N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE) {
        if (const bool* open = n.BodyAs<bool>()) GangWarsPreliminaryOpenOrClose(*open);
    } else if (name == N::MAINUI_SYSTEM_OPEN_ANIM_START || name == N::MAINUI_SYSTEM_OPEN_SET_POS) {
        if (const std::int32_t* key = n.BodyAs<std::int32_t>()) {
            showBtns(*key);
            // False means not forced hidden, so the entry is worked out from the current unlock
            // state.
            if (*key == kLevelRewardSystem) showSystemOpen(false);
        }
    } else if (name == N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON) {
        if (const bool* show = n.BodyAs<bool>()) GangWarsPreliminaryShowOrHideButton(*show);
    } else if (name == N::USE_HP_BOTTLE_TIP) {
        if (bound()) showHPBottleTip(true);
    } else {
        return false;
    }
    // A known name counts as handled even when its body had the wrong type and nothing was done.
    return true;
}

// The handle is asked on each call and no child pointer is kept between calls, so a view that is
// gone gives null.
host::GameObject* SkillAreaSideButtons::Find(const std::string& path) const {
    host::GameObject* view = view_.Get();
    return view ? view->FindChild(path) : nullptr;
}

ItemProxy* SkillAreaSideButtons::Items() { return ItemProxy::Current(); }

void SkillAreaSideButtons::bind(host::GameObject& view) {
    // The same view delivered again skips the click bindings below.
    if (view_.Get() == &view) {
        GangWarsPreliminaryOpenOrClose(isOpenGangWarsPreliminary);
        return;
    }
    // The handle must be set before the bindings, because HPButton and Find search below it.
    view_ = &view;
    // The skill area's view may outlive the mediator that owns these buttons.
    BindClick(HPButton(), self_, &SkillAreaSideButtons::addHPOnClick);
    BindClick(Find("Root/BtnSystemOpen"), self_, &SkillAreaSideButtons::onGameSystemOpenClick);
    BindClick(Find("Root/GangWars"), self_, [](SkillAreaSideButtons& buttons) {
        NotifyFacade(N::GANG_WARS_INVITATION_UI);
        buttons.GangWarsPreliminaryOpenOrClose(false);
    });
    // The guild-war call can return before it reaches the level-reward entry, so the entry is set
    // up on its own first.
    showSystemOpen(false);
    GangWarsPreliminaryOpenOrClose(isOpenGangWarsPreliminary);
}

void SkillAreaSideButtons::updateBottle(const std::vector<IdNumberVo>& slots) {
    // The slots are kept even without a view. The bottle itself is then not chosen until a list
    // arrives after bind.
    drugSlots_ = slots;
    if (!bound()) return;
    ItemProxy* items = Items();
    for (const IdNumberVo& slot : slots) {
        const std::int32_t count = items ? items->GetParcelItemNumByID(slot.id) : 0;
        // The first slot with stock wins, in list order. With counts 0, 3 and 5 the second slot's
        // bottle is shown with 3.
        if (count > 0) return showHPBottle(slot.id, count, true);
    }
    showHPBottle(0, 0, false);
}

void SkillAreaSideButtons::showHPBottle(std::int32_t id, std::int32_t num, bool active) {
    // The id is stored here and on the role model even when the button is missing. An id of 0
    // means no bottle and makes the use methods return.
    currentHPID = id;
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) role->CurrentUseHpItemID = id;
    host::GameObject* button = HPButton();
    if (!button) return;
    host::Image* mask = ComponentOf<host::Image>(button->FindChild("CD"));
    if (!active || num < 1) {
        SetShown(button->FindChild("Default"), true);
        SetShown(button->FindChild("Lock"), true);
        SetShown(button->FindChild("BG"), false);
        SetShown(button->FindChild("Image"), false);
        SetShown(button->FindChild("Text"), false);
        if (mask) mask->fillAmount = 1;
        // Locking the button also drops the running cool-down, and the mask is left full.
        GameCDMgr::getInstance().removeCD(kBottleKey, true);
        return;
    }
    SetShown(button->FindChild("Default"), false);
    SetShown(button->FindChild("Lock"), false);
    SetShown(button->FindChild("BG"), true);
    SetShown(button->FindChild("Image"), true);
    SetShown(button->FindChild("Text"), true);
    if (auto* icon = ComponentOf<host::Image>(button->FindChild("Image")))
        if (auto sprite = SpriteLoader::LoadSprite(kAtlasIcon, std::to_string(id))) icon->sprite = *sprite;
    // A cool-down may already be running when the button is shown, so this object's listeners are
    // attached to it here. Otherwise the mask is cleared.
    if (BottleCooling())
        AttachCooldown();
    else if (mask)
        mask->fillAmount = 0;
    if (auto* count = ComponentOf<host::Text>(button->FindChild("Text"))) count->text = std::to_string(num);
}

void SkillAreaSideButtons::AttachCooldown() {
    auto cd = GameCDMgr::getInstance().getGameCD(kBottleKey);
    if (!cd) return;
    // Each drug-list answer attaches again: one pair of listeners at a time.
    cd->removeListener(this);
    cd->addTimeTickListener(this, &SkillAreaSideButtons::OnCooldownTick);
    cd->addTimeEndListener(this, &SkillAreaSideButtons::OnCooldownEnd);
}

void SkillAreaSideButtons::OnCooldownTick(GameCD& cd) {
    host::GameObject* button = HPButton();
    if (!button) return;
    const float left = cd.leftTime();
    // The mask shows the share of time left: 6 seconds of a 15-second cool-down give 0.4. A total
    // of 0 gives an empty mask instead of a division by zero.
    if (auto* mask = ComponentOf<host::Image>(button->FindChild("CD")))
        mask->fillAmount = cd.cd > 0 ? left / cd.cd : 0;
    // The fraction is cut off, so 6.9 seconds show as 6 and the last second shows as 0.
    if (auto* seconds = ComponentOf<host::Text>(button->FindChild("TxtCD")))
        seconds->text = std::to_string(static_cast<int>(std::trunc(left)));
}

void SkillAreaSideButtons::OnCooldownEnd(GameCD&) {
    host::GameObject* button = HPButton();
    if (!button) return;
    if (auto* mask = ComponentOf<host::Image>(button->FindChild("CD"))) mask->fillAmount = 0;
    if (auto* seconds = ComponentOf<host::Text>(button->FindChild("TxtCD"))) seconds->text.clear();
}

// The refusals come in a fixed order: locked system, full health, dead hero, running cool-down.
// Only a chosen bottle still in the bag is drunk; with none chosen or none left, the click sends
// MEDICAMENT_OPEN instead. The tip is put away first, whatever follows.
void SkillAreaSideButtons::addHPOnClick() {
    showHPBottleTip(false);
    if (!HudSystemOpenSeams::SystemOpen(kMedicineSystem)) return PopTips::ShowPopTips("药剂功能未开启");
    if (currentHPID != 0) {
        if (const CharacterVo* hero = HeroRecord()) {
            if (hero->batHp >= hero->batHpMax) return PopTips::ShowPopTips("血量已满");
            if (hero->batHp < 1) return PopTips::ShowPopTips("死亡状态无法使用药剂");
        }
        if (BottleCooling()) return PopTips::ShowPopTips("药品还在cd中");
        ItemProxy* items = Items();
        if (items && items->GetParcelItemNumByID(currentHPID) > 0) return useHPBottle(false);
    }
    NotifyFacade(N::MEDICAMENT_OPEN);
}

// Without a medicine model the rate is 0, so no health value of 0 or more falls below the
// threshold and the automatic use stays off.
float SkillAreaSideButtons::AutoRecoverRate() {
    MedicamentProxy* medicine = MedicamentProxy::Current();
    return medicine ? medicine->getAutoRecoverRate() : 0.0f;
}

void SkillAreaSideButtons::useHPBottle(bool isAuto) {
    if (BottleCooling() || !bound() || currentHPID == 0) return;
    const CharacterVo* hero = HeroRecord();
    if (!hero) return;
    const auto hp = static_cast<double>(hero->batHp);
    const auto max = static_cast<double>(hero->batHpMax);
    if (isAuto) {
        // With a maximum of 1000 and a rate of 0.5, health of 499 drinks and 500 does not. The
        // product is taken in double, so the threshold is not rounded to a whole number.
        if (!(hp < max * static_cast<double>(AutoRecoverRate()))) return;
    } else if (!(hp < max)) {
        return PopTips::ShowPopTips("血量已满");
    }
    requestUseHPBottle();
}

bool SkillAreaSideButtons::isOnlyOneHPPoint() const {
    ItemProxy* items = Items();
    if (!items || drugSlots_.empty()) return false;
    // The sum is 64 bits wide, so adding several 32-bit counts cannot overflow it.
    std::int64_t total = 0;
    for (const IdNumberVo& slot : drugSlots_) total += items->GetParcelItemNumByID(slot.id);
    return total == 1;
}

void SkillAreaSideButtons::requestUseHPBottle() {
    ItemProxy* items = Items();
    // The stock is checked again because this method is public and can be called without the
    // checks in addHPOnClick or useHPBottle.
    if (!bound() || currentHPID == 0 || !items || items->GetParcelItemNumByID(currentHPID) <= 0) return;
    // This is asked before the item is sent, while the bottle about to be drunk is still in the
    // count.
    if (isOnlyOneHPPoint()) NotifyFacade(N::USE_HP_BOTTLE_TIP);
    const NewItemPo* drug = StaticDataManager::Instance().GetStaticData<NewItemPo>(currentHPID);
    host::UserLines::Say("hud: the health bottle drinks " +
                         (drug ? drug->name : std::to_string(currentHPID)));
    NotifyFacade(N::SEND_USER_ITEM, UserItemVo{currentHPID, 1, -1});
    // The cool-down starts with the request and waits for no reply, so a second use is refused at
    // once. The listeners are attached by showHPBottle, not here.
    GameCDMgr::getInstance().startCDTimer(kBottleKey, kBottleSeconds, kBottleTick, std::nullopt, false);
}

void SkillAreaSideButtons::showHPBottleTip(bool value) {
    host::GameObject* tip = Find("Root/BtnHPAdd/HPBottleTip");
    if (!tip) return;
    // The pulse is built on first use and then reused, so it must not be killed automatically when
    // it stops. The link ties it to the life of the tip object.
    if (!hpSequence_) {
        auto pulse = std::make_shared<host::Sequence>();
        pulse->Append(host::Tweens::Scale(tip->GetTransform(), glm::vec3(1), 0.2f));
        pulse->Append(host::Tweens::Scale(tip->GetTransform(), glm::vec3(1.05f), 0.2f));
        host::Handle<host::GameObject> target(tip);
        pulse->SetLoops(-1, host::LoopType::Yoyo).SetAutoKill(false).SetLink([target] {
            return static_cast<bool>(target);
        });
        pulse->Pause();
        hpSequence_ = pulse;
        host::TweenManager::Instance().Start(pulse);
    }
    // Restarting before the pause rewinds the pulse, so a hidden tip is not left in the middle of
    // its scaling.
    hpSequence_->Restart();
    if (!value) hpSequence_->Pause();
    tip->SetActive(value);
}

// True forces the entry hidden. False lets the guild-war flag, the unlock, the dungeon state and
// the reward state decide, in that order.
void SkillAreaSideButtons::showSystemOpen(bool hide) {
    if (!bound()) return;
    host::GameObject* button = Find("Root/BtnSystemOpen");
    if (!button) return;
    if (hide || isOpenGangWarsPreliminary || !HudSystemOpenSeams::SystemOpen(kLevelRewardSystem))
        return button->SetActive(false);
    if (SceneController::isInDungeon) {
        button->SetActive(false);
    } else {
        SystemOpenProxy* unlocks = SystemOpenProxy::Current();
        // No unlock model counts as ALL_TAKE. That keeps both branches below from using the null
        // pointer and leaves the entry hidden.
        const LvRewardState state = unlocks ? unlocks->lvRewardState : LvRewardState::ALL_TAKE;
        std::optional<GameSystemVO> reward;
        bool take = false;
        if (state == LvRewardState::UN_TAKE) {
            // Before anything is taken, the first system in the list is shown, and whether its
            // reward can be taken is asked separately.
            const std::vector<GameSystemVO>& list = unlocks->getListGameSystem();
            if (!list.empty()) {
                reward = list.front();
                take = unlocks->isSystemRewardOpen(reward);
            }
        } else if (state == LvRewardState::IN_TAKE) {
            // Untaken rewards come first and can be taken straight away. The next system is shown
            // only when none is left.
            const std::deque<GameSystemVO> untaken = unlocks->getUnTakenGameSystem();
            if (!untaken.empty()) {
                reward = untaken.front();
                take = true;
            } else {
                reward = unlocks->getNextGameSystem();
                take = unlocks->isSystemRewardOpen(reward);
            }
        }
        if (reward)
            showSystemOpen(*reward, take, true);
        else
            button->SetActive(false);
    }
    // This must come last, because the overload called above switches the button on. A group that
    // is not to be shown overrides that.
    if (!HudSystemOpenSeams::isFunctionGroupNeedShow(kRewardGroup)) button->SetActive(false);
}

void SkillAreaSideButtons::showSystemOpen(const GameSystemVO& vo, bool isTakeReward, bool show) {
    host::GameObject* button = Find("Root/BtnSystemOpen");
    if (!button) return;
    host::GameObject* icon = button->FindChild("Icon/Image");
    host::GameObject* glow = button->FindChild("Effect");
    if (auto* image = ComponentOf<host::Image>(icon)) image->SetEnabled(true);
    // Each breathing animation is created once, when its object is first found, and then only
    // restarted or paused.
    if (!systemOpenSeq_ && icon)
        systemOpenSeq_ = SceneObjectUtil::createBreathAnim(icon->GetTransform(), 0.9f, 1);
    if (!systemOpenSeq1_ && glow)
        systemOpenSeq1_ = SceneObjectUtil::createBreathAnim(glow->GetTransform(), 0.95f, 1);
    if (!show) return button->SetActive(false);
    button->SetActive(true);
    // Only the text before the first bar is kept: "Mount|Level 20" gives "Mount". Without a bar,
    // find returns npos and the whole text stays.
    const std::string label = vo.shortDes.substr(0, vo.shortDes.find('|'));
    if (label.empty()) return PopTips::ShowPopTips("配置数据错误" + vo.name);
    if (auto* text = ComponentOf<host::Text>(button->FindChild("Text1")))
        text->text = isTakeReward ? std::string("领取奖励") : label;
    if (auto* image = ComponentOf<host::Image>(button->FindChild("Icon/ImgText")))
        if (auto sprite = SpriteLoader::LoadSprite(kAtlasMainUI, vo.textImage)) image->sprite = *sprite;
    if (auto* image = ComponentOf<host::Image>(icon))
        if (auto sprite = SpriteLoader::LoadSprite(kAtlasMainUI, vo.icon)) image->sprite = *sprite;
    SetShown(glow, isTakeReward);
    for (const host::TweenHandle* breath : {&systemOpenSeq_, &systemOpenSeq1_}) {
        // Restarting first rewinds the animation, so with no reward to take it rests at its
        // beginning.
        breath->Restart();
        if (!isTakeReward) breath->Pause();
    }
}

void SkillAreaSideButtons::onGameSystemOpenClick() { NotifyFacade(N::SYSTEM_OPEN_UI_OPEN); }

void SkillAreaSideButtons::GangWarsPreliminaryOpenOrClose(bool isOpen) {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // The preliminary opens at its activity row's level; without the row it never does.
    const GameSystemPo* activity =
        StaticDataManager::Instance().GetStaticData<GameSystemPo>(kGangWarsActivity);
    if (!SceneController::curScenePo || !role || !activity || role->roleBaseInfo().level < activity->openLv)
        return;
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kGangWarsParam);
    if (!row) return;
    const std::vector<std::string> parts = StringUtil::Split(row->param, '|');
    const std::int32_t sceneId = SceneController::curScenePo->id;
    // In the two scenes named by the eighth and ninth fields of the parameter, neither the flag
    // nor the buttons change. The size tests let a shorter row through without reading past its
    // end.
    if (parts.size() > 8 && sceneId == StringUtil::ParseInt(parts[8])) return;
    if (parts.size() > 7 && sceneId == StringUtil::ParseInt(parts[7])) return;
    host::GameObject* button = Find("Root/GangWars");
    if (role->roleBaseInfo().guildId != 0) {
        // For a guild member the flag is stored before the button is checked. A call made without
        // a view is thus remembered, and bind applies it later.
        isOpenGangWarsPreliminary = isOpen;
        if (!button || !SharedFactsSeams::Instance().isSystemOpen.Filled()) return;
        button->SetActive(isOpen);
        const SystemOpenProxy* unlocks = SystemOpenProxy::Current();
        const bool noNext = !unlocks || !unlocks->getNextGameSystem();

        // With the flag set, the entry is hidden whatever this argument says. With it cleared, the
        // entry is hidden only if no next system exists or the entry's own checks fail.
        showSystemOpen(noNext);
        return;
    }
    // Without a guild the button is hidden, and the stored flag keeps its value.
    SetShown(button, false);
}

void SkillAreaSideButtons::GangWarsPreliminaryShowOrHideButton(bool isShow) {
    host::GameObject* button = Find("Root/GangWars");
    if (!button) return;
    // True hides the guild-war button and false brings it back, but only if it was visible when
    // hidden here. A second hide finds the button inactive and leaves that memory as it was.
    if (isShow) {
        if (button->ActiveSelf()) isGoOnShowGangWarsPreliminaryButton = true;
        button->SetActive(false);
    } else if (isGoOnShowGangWarsPreliminaryButton) {
        button->SetActive(true);
        isGoOnShowGangWarsPreliminaryButton = false;
    }
}

void SkillAreaSideButtons::showBtns(std::int32_t key) {
    if (!bound() || key != kMedicineSystem) return;
    std::string path = HudSystemOpenSeams::PathByKey(key);
    // Find starts at the skill area's view, so a leading "RightBottom/" has to go:
    // "RightBottom/Root/BtnHPAdd" becomes "Root/BtnHPAdd".
    if (constexpr std::string_view prefix = "RightBottom/"; path.starts_with(prefix))
        path.erase(0, prefix.size());
    // The path only proves that the unlocked widget exists here. The object shown and moved below
    // is the HP button in each case.
    if (path.empty() || !Find(path)) return;
    host::GameObject* button = HPButton();
    if (!button) return;
    button->SetActive(true);
    if (auto* rect = button->GetComponent<host::RectTransform>()) rect->SetAnchoredPosition({423, -6.5f});
}

/*
 * Keeps the player's drinking state and turns it into notices, poses and requests. The request
 * methods check the counts, the area and the bag, then send a command without touching the state;
 * OnBotState later takes the server's figures and passes them to requestBotResponse or
 * stopBotResponse, which set inBot_, pose the hero and notify the UI. When a bout runs out,
 * requestBotResponse calls continueBot, whose dialog leads back into requestCostItem. The validate
 * methods compare the hero's current position with configured areas and NPCs, so they need to be
 * called repeatedly.
 */
#include "map/tavern/BotProxy.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameConstants.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/SystemParamPo.h"
#include "core/records/UserItemVo.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemProxy.h"
#include "features/quests/rumor/RumorProxy.h"
#include "features/quests/rumor/RumorV2Svo.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "map/area/DescSceneVO.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// A missing field and one that doesn't parse both give 0, so callers can't tell either from a
// configured 0.
std::int32_t IntAt(const std::vector<std::string>& fields, std::size_t at) {
    return at < fields.size() ? StringUtil::TryParseInt(fields[at]).value_or(0) : 0;
}

float FloatAt(const std::vector<std::string>& fields, std::size_t at) {
    return at < fields.size() ? StringUtil::TryParseFloat(fields[at]).value_or(0.0f) : 0.0f;
}

Hero* TheHero() {
    const SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

// Gives 0 while no role model is registered.
std::int64_t MyRoleId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().roleid : 0;
}

void ShowIcon(bool show) {
    MessagerMgr::Instance().sendMessage(std::any(), MsgType::SHOW_ICON_BY_NAME, std::vector<std::any>{show});
}

}  // namespace

BotProxy::BotProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

BotProxy* BotProxy::Current() { return host::Registered<BotProxy>(); }

void BotProxy::Reset() {
    todayLeftBotTime = 0;
    currentLeftTime = 0;
    inBot_ = false;
    // The list is emptied but stays engaged, so after a reset it still counts as received.
    if (inBotAreaPlayers) inBotAreaPlayers->clear();
}

std::vector<std::string> BotProxy::Tuning() const {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kTuningParam);
    return row ? StringUtil::Split(row->param, '|') : std::vector<std::string>{};
}

// The row is split anew on each call, unlike the area, which CacheArea reads once. With a row
// starting "500|10|5", the item is 500, a bout has 10 drinks and a day has 5 bouts.
std::int32_t BotProxy::maxPoints() const { return IntAt(Tuning(), 1); }
std::int32_t BotProxy::maxBotTime() const { return IntAt(Tuning(), 2); }
std::int32_t BotProxy::botItemId() const { return IntAt(Tuning(), 0); }

bool BotProxy::CacheArea() {
    if (areaCached_) return true;
    const std::vector<std::string> fields = Tuning();
    // The radius is field 7, so a usable row has at least 8 fields. A missing or shorter row
    // leaves areaCached_ false, and the next call tries again.
    if (fields.size() < 8) return false;
    scene_ = IntAt(fields, 3);
    x_ = FloatAt(fields, 4);
    y_ = FloatAt(fields, 5);
    z_ = FloatAt(fields, 6);
    dis_ = FloatAt(fields, 7);
    areaCached_ = true;
    return true;
}

bool BotProxy::inBotArea() {
    if (!CacheArea()) return false;
    const Hero* hero = TheHero();
    // The centre is a position within one scene, so the scene id has to match before the distance
    // means anything.
    if (!hero || !SceneController::curScenePo || SceneController::curScenePo->id != scene_) return false;
    const glm::vec3 at = hero->Trans().Position();
    const float dx = at.x - x_, dy = at.y - y_, dz = at.z - z_;
    // Height counts here and the edge is inside: with radius 5, an offset of (3, 0, 4) gives
    // exactly 5 and passes.
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= dis_;
}

// Notifies on a change of side only, with lastInBotArea remembering the previous answer, so
// repeated calls in one place stay silent. No hero, no current scene or no usable tuning counts as
// outside and so triggers the leave notice after an enter.
void BotProxy::validateHeroInBotArea() {
    const bool inside = inBotArea();
    if (inside && !lastInBotArea) {
        lastInBotArea = true;
        host::UserLines::Say("tavern: in the drinking area");
        NotifyFacade(N::ENTER_BOT_AREA);
    } else if (!inside && lastInBotArea) {
        lastInBotArea = false;
        host::UserLines::Say("tavern: out of the drinking area");
        NotifyFacade(N::LEAVE_BOT_AREA);
    }
}

void BotProxy::validateHeroInSceneDescArea() {
    const std::optional<ScenePo>& scene = SceneController::curScenePo;
    if (!scene || scene->storyLineID.empty() || scene->storyLineID == "0") return;
    const Hero* hero = TheHero();
    if (!hero) return;
    const glm::vec3 at = hero->Trans().Position();
    for (const DescSceneVO& area : DescSceneVO::Parse(scene->storyLineID)) {
        // Only x and z are tested, so height doesn't matter. Lines already opened are skipped,
        // which lets a later call reach a second area overlapping the first.
        if (m_CurrentSceneDescIdHs.contains(area.lineID) || !area.IsInRange({at.x, at.z})) continue;
        m_CurrentSceneDescIdHs.insert(area.lineID);
        NotifyFacade(N::OPEN_NPCMINIDIALOGPANEL, area.lineID);
        return;
    }
}

std::int32_t BotProxy::RumorRad() {
    // 0 stands for "not read yet", so a missing or unparsable parameter is looked up again on the
    // next call, while any other value is kept.
    if (rumorRad == 0)
        if (const SystemParamPo* row =
                StaticDataManager::Instance().GetStaticData<SystemParamPo>(kRumorParam))
            rumorRad = StringUtil::TryParseInt(row->param).value_or(0);
    return rumorRad;
}

// Turns the rumour symbol on the hero's bar on at the first NPC in range whose template matches a
// listed rumour's monster, and off when the whole search finds none. It therefore sets the symbol
// on each call with a hero and a bar, also when there is no rumour model.
void BotProxy::validateHeroInSceneCloseToNpcArea() {
    const SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    if (!hero) return;
    CharacterInfoBar* bar = hero->infoBar();
    const glm::vec3 at = hero->Trans().Position();
    const RumorProxy* rumors = RumorProxy::Current();
    const float radius = static_cast<float>(RumorRad());
    if (rumors) {
        for (const auto& rumor : rumors->ListRumorV2) {
            if (!rumor || !rumor->Monster) continue;
            for (const auto& [id, handle] : scene->characterMap()) {
                const Character* character = handle.Get();
                if (!character || !character->characterVo) continue;
                const CharacterVo& vo = *character->characterVo;
                if (vo.type != RoleType::NPC || vo.monsterTemplateId != rumor->Monster->id) continue;
                const glm::vec3 npc = character->Trans().Position();
                // Flat distance, edge excluded: with radius 5, an NPC 3 away in x and 4 in z is at
                // 5 and doesn't count.
                if (std::hypot(npc.x - at.x, npc.z - at.z) < radius) {
                    if (bar) bar->SetRumorSymbolState(true);
                    return;
                }
            }
        }
    }
    if (bar) bar->SetRumorSymbolState(false);
}

void BotProxy::gotoBotArea() const {
    const std::vector<std::string> fields = Tuning();
    // Seven fields are enough here because walking there needs the scene and the point but not the
    // radius.
    if (fields.size() < 7) return;
    SceneController::autoFindRoad(4, IntAt(fields, 3), 0,
                                  glm::vec3(FloatAt(fields, 4), FloatAt(fields, 5), FloatAt(fields, 6)), 0, 0,
                                  {}, "", false, 0, 0);
}

void BotProxy::requestCostItem() {
    // A bout is already under way: fewer bouts are left than the daily maximum and drinks remain,
    // so it is resumed without using another item. With 5 bouts a day, 4 left and 3 drinks left,
    // this branch sends the continue command.
    if (todayLeftBotTime < maxBotTime() && currentLeftTime >= 1) {
        NetMgr::Instance().SendRequest(ByteArray::Create(ProtocolIn::CMD_ITEM_CONTINUE_QINGYIJIU));
        NotifyFacade(N::HIDE_BOT_VIEW);
        return;
    }
    const std::int32_t itemId = botItemId();
    const std::string itemName =
        KitLite::GetItemName(StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId), nullptr);
    const ItemProxy* items = ItemProxy::Current();
    // Drinks left can only get here when the day's bouts still stand at the maximum or above,
    // since the branch above has returned otherwise. The remaining checks run in order, and the
    // first that fails gives the one tip shown.
    if (currentLeftTime >= 1) {
        PopTips::ShowPopTips("本次喝酒次数还未用完");
    } else if (todayLeftBotTime <= 0) {
        PopTips::ShowPopTips("今日" + itemName + "使用次数已达上限");
    } else if (!items || items->GetParcelItemNumByID(itemId) < 1) {
        PopTips::ShowPopTips(itemName + "不足");
    } else if (inBot_) {
        PopTips::ShowPopTips("正在喝酒中");
    } else if (!inBotArea()) {
        PopTips::ShowPopTips("不在喝酒区域");
    } else {
        useItem(UserItemVo{itemId, 1, -1});
        NotifyFacade(N::HIDE_BOT_VIEW);
    }
}

// Resumes a bout with drinks left, using the same command as requestCostItem, but insists that the
// hero is in the area and not already drinking.
void BotProxy::requestBot() {
    if (currentLeftTime < 1) {
        PopTips::ShowPopTips("本次喝酒次数已用完");
    } else if (inBot_) {
        PopTips::ShowPopTips("当前正在喝酒中");
    } else if (!inBotArea()) {
        PopTips::ShowPopTips("不在喝酒区域");
    } else {
        NetMgr::Instance().SendRequest(ByteArray::Create(ProtocolIn::CMD_ITEM_CONTINUE_QINGYIJIU));
        NotifyFacade(N::HIDE_BOT_VIEW);
    }
}

void BotProxy::stopBotRequest() const {
    if (!inBot_) return;
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_ITEM_STOP_QINGYIJIU);
    request.WriteLong(MyRoleId());
    NetMgr::Instance().SendRequest(request);
}

void BotProxy::useItem(const UserItemVo& item) const {
    std::int32_t index = item.index;
    // A negative index asks for a lookup by item id; if that finds no cell or there is no item
    // model, the index stays negative and the tip replaces the request.
    if (index < 0) {
        const ItemProxy* items = ItemProxy::Current();
        index = items ? items->GetIndexByID(item.itemID) : -1;
    }
    if (index < 0) {
        PopTips::ShowPopTips("该道具不存在");
        return;
    }
    ByteArray request = ByteArray::Create(ProtocolIn::CMD_ITEM_USE);
    request.WriteInt(index);
    request.WriteInt(item.userCount);
    request.WriteLong(item.itemID);
    NetMgr::Instance().SendRequest(request);
}

void BotProxy::continueBot() {
    const ItemProxy* items = ItemProxy::Current();
    // No offer is made without an item in the bag or a bout left today, as the next bout would
    // need both.
    if (!items || items->GetParcelItemNumByID(botItemId()) < 1 || todayLeftBotTime < 1) return;
    // The same action serves the confirm button and the count-down. It captures nothing and looks
    // the proxy up when it runs, since the dialog outlives this call.
    auto again = [] {
        if (BotProxy* proxy = BotProxy::Current()) proxy->requestCostItem();
    };
    // The dialog's count-down of n runs out n - 1 seconds after it opens; one more than the 10 of
    // the text starts the next bout after 10 s, its caption counting 10 down to 0.
    MessageBox::Show("", "10秒未操作自动再次进入喝酒状态", again, MessageBoxStyleType::OK_CANCLE_SPECIAL_0,
                     {}, again, kNextBoutSeconds + 1, "确定", "取消", CanvasLayerOption::Overlay, false);
}

void BotProxy::standUp() const {
    Hero* hero = TheHero();
    // Only a hero still in the played animation is set to idle; one who has moved on to another
    // state is left in it.
    if (!hero || !hero->fms || hero->fms->currentStatus() != CharacterStatusType::PLAY_ANIMATION) return;
    hero->fms->changeStatus(CharacterStatusType::IDLE, false);
}

void BotProxy::requestBotResponse() {
    // The bout's last drink is gone. inBot_ must be cleared before continueBot, because
    // requestCostItem refuses to use an item while it is set.
    if (currentLeftTime < 1) {
        if (inBot_) standUp();
        inBot_ = false;
        NotifyFacade(N::LEAVE_BOTTING);
        ShowIcon(false);
        continueBot();
        return;
    }
    // Tested before the flag is set, so the tip comes once as drinking starts and not with each
    // further drink reported.
    if (!inBot_) PopTips::ShowPopTips("即将开始喝酒!");
    inBot_ = true;
    if (Hero* hero = TheHero(); hero && hero->fms) {
        hero->requestDisMountMyHorse();
        hero->fms->changeStatus(CharacterStatusType::PLAY_ANIMATION, false,
                                {CharacterAnimationSubType::Meditation});
    }
    NotifyFacade(N::ENTER_BOTTING);
    ShowIcon(true);
}

void BotProxy::stopBotResponse() {
    // The tip and standing up are for a player who was drinking; the notice and the icon update go
    // out regardless.
    if (inBot_) {
        PopTips::ShowPopTips("喝酒结束");
        standUp();
    }
    inBot_ = false;
    NotifyFacade(N::LEAVE_BOTTING);
    ShowIcon(false);
}

// Updates the list of drinkers for any role, then the counts for the player's own. With 5 bouts a
// day and 10 drinks a bout, state 1 with 2 turns and 4 points used leaves 3 bouts and 6 drinks.
void BotProxy::OnBotState(std::int32_t state, std::int32_t turnsUsed, std::int32_t pointsUsed,
                          std::int64_t roleId, std::int64_t leftRoleId) {
    std::vector<std::int64_t> players = inBotAreaPlayers.value_or(std::vector<std::int64_t>{});
    if (state == 1) {
        // Repeated reports for one role, such as one per drink, must not add it twice.
        if (std::find(players.begin(), players.end(), roleId) == players.end()) players.push_back(roleId);
    } else {
        std::erase(players, roleId);
    }
    // Done after the insertion, so a role reported as both drinking and gone ends up off the list.
    std::erase(players, leftRoleId);
    inBotAreaPlayers = std::move(players);
    if (roleId != MyRoleId()) return;  // the decoder moves another drinker's character itself
    // The counts are set before the response methods run, since requestBotResponse branches on the
    // drinks left and continueBot on the bouts left.
    todayLeftBotTime = maxBotTime() - turnsUsed;
    if (state == 1) {
        currentLeftTime = maxPoints() - pointsUsed;
        host::UserLines::Say("tavern: drinking, " + std::to_string(currentLeftTime) + " drinks and " +
                             std::to_string(todayLeftBotTime) + " bouts left");
        requestBotResponse();
    } else {
        // Every role hears "not drinking" when it enters; only a bout that ends is news to the player.
        if (inBot_)
            host::UserLines::Say("tavern: stopped, " + std::to_string(todayLeftBotTime) + " bouts left");
        stopBotResponse();
    }
    NotifyFacade(N::UPDATE_BOT_TIME);
}

// True only when the hero is in the area and both the given role and the player are listed as
// drinkers. Before any list has been received the answer is false.
bool BotProxy::showBotBulletScreen(std::int64_t role) {
    if (!inBotAreaPlayers || !inBotArea()) return false;
    const std::vector<std::int64_t>& players = *inBotAreaPlayers;
    auto holds = [&players](std::int64_t id) {
        return std::find(players.begin(), players.end(), id) != players.end();
    };
    return holds(role) && holds(MyRoleId());
}

/*
 * Holds the escort's state and rules: the cart list, the current cart, the guild funds and the run
 * in progress. Requests are checked locally against rank, quality and funds before they are sent;
 * the answers come back through the message handlers, change the state and notify the window.
 * Prices, rewards and cart ids come from one table row per scene, whose columns are ordered by
 * quality, so a cart's place in its camp's list is also its quality. While a run is active, a
 * countdown repeatedly asks for the cart's position, and each answer can send the hero walking
 * towards it.
 */
#include "features/guildwar/escort/CashCarrierProxy.h"

#include <cmath>

#include "base/log/DebugUtil.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/message/BattleProxy.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "features/chat/ChatProxy.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/escort/GuildDartsPo.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/RichText.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"
#include "util/color/ColorUtil.h"
#include "util/color/ItemQualityUtil.h"
#include "util/string/StringUtil.h"
#include "world/characters/Hero.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;

// The pointer leads into the role proxy's own data and is null without one; callers use it at once
// and do not keep it.
const RoleBaseInfoVO* Role() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

// A missing row is logged here, so callers just fall back to zero or an empty list.
const GuildDartsPo* Darts(std::int32_t scene) {
    const GuildDartsPo* row = StaticDataManager::Instance().GetStaticData<GuildDartsPo>(scene);
    if (!row) DebugUtil::log("帮会运镖数据未找到", DebugUtil::ERROR);
    return row;
}

// The camp's six cart ids: the first list for camp 1, the second for the other camp.
std::vector<std::int32_t> CampList(const GuildDartsPo& row, std::int32_t camp) {
    const std::vector<std::string> lists = StringUtil::Split(row.dartsList, ',');
    const std::size_t which = camp == 1 ? 0 : 1;
    // For "11|12|13,21|22|23" camp 1 gets 11, 12, 13 and camp 2 gets 21, 22, 23. A cell with a
    // single list leaves the other camp without carts.
    if (which >= lists.size()) return {};
    return GuildTableText::Ints(lists[which], '|', "dartsList");
}

// Entry k (1-based quality) of a six-entry column, its second field as an integer.
std::int32_t QualityEntry(const std::string& column, std::int32_t quality, const char* name) {
    if (quality < 1) return 0;
    const std::vector<std::string> entries = StringUtil::Split(column, ',');
    if (static_cast<std::size_t>(quality) > entries.size()) return 0;
    // In "1|100,2|200" quality 2 picks "2|200" and returns 200. A quality outside the column, or a
    // field that yields no number, gives 0.
    return GuildTableText::IntAt(entries[quality - 1], '|', 1, name).value_or(0);
}

Hero* TheHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

bool HeroAutoBattles() {
    Hero* hero = TheHero();
    // Without a hero, or with a wrap of another type, the answer is false, which callers read as
    // not auto-battling.
    const auto* wrap = hero ? dynamic_cast<const CharacterWrap*>(hero->characterWrap.Get()) : nullptr;
    return wrap && wrap->isAutoBattle();
}

void Send(std::int32_t id, const RequestList& values) {
    // Without a network manager the request is dropped silently, so a return from here does not
    // mean that it was sent.
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(id, values);
}

void GuildLine(const std::string& text) {
    if (ChatProxy* chat = ChatProxy::Current()) chat->receiveChat(1019, 0, "1", 0, text, 0, 0, 0, 0, {}, 2);
}
}  // namespace

CashCarrierProxy::CashCarrierProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

CashCarrierProxy::~CashCarrierProxy() {
    // The countdown belongs to its manager and can outlive this proxy, so the proxy takes itself
    // off as listener before it is destroyed.
    if (std::shared_ptr<GameCD> trace = GameCDMgr::getInstance().getGameCD(GameCDMgr::cashCarrierTraceCD))
        trace->removeListener(this);
}

CashCarrierProxy* CashCarrierProxy::Current() { return host::Registered<CashCarrierProxy>(); }

std::int32_t CashCarrierProxy::Camp() const {
    const RoleBaseInfoVO* role = Role();
    return role ? role->camp : 0;
}

bool CashCarrierProxy::isPresident() const {
    const RoleBaseInfoVO* role = Role();
    return role && (role->position == kLeader || role->position == kViceLeader);
}

void CashCarrierProxy::requestInitCashCarrier() { Send(ProtocolIn::CMD_GUILDDART_APPLY_DART, {}); }

// Checks rank, then quality, then funds, and stops at the first failure with its tip. The scene
// serves only these checks; the request itself carries the current cart and the payment type.
void CashCarrierProxy::requestUpgrade(std::int32_t type, std::int32_t scene) {
    if (!isPresident()) {
        PopTips::ShowPopTips("只有帮主或帮主才能升级镖车");
        return;
    }
    if (getQuality(scene, curCarrier) > 5) {
        PopTips::ShowPopTips("镖车已达顶级");
        return;
    }
    // The price sits in the entry of the cart to be reached. With carts 101 to 106 and 102
    // current, next is 103, the third cart, so the third entry applies. This relies on consecutive
    // ids within a camp.
    const std::int32_t next = curCarrier + 1;
    // Type 2 pays from the guild's funds and type 1 from the player's own ingots; any other type
    // is logged and nothing is sent.
    if (type == 2) {
        if (guildMoney < getUpgradeGuildMoneyCost(scene, next)) {
            PopTips::ShowPopTips("帮会资金不足");
            return;
        }
    } else if (type == 1) {
        ResourcePointProxy* points = ResourcePointProxy::Current();
        const std::int64_t ingots = points ? points->getPoint(kGoldIngots) : 0;
        if (ingots < getUpgradeGoldCost(scene, next)) {
            PopTips::ShowPopTips("元宝不足");
            return;
        }
    } else {
        DebugUtil::log("镖车升级类型错误", DebugUtil::ERROR);
        return;
    }
    Send(ProtocolIn::CMD_GUILDDART_UPGRADE_DART, {curCarrier, type});
}

void CashCarrierProxy::requestRun(std::int32_t scene) {
    if (!isPresident()) {
        PopTips::ShowPopTips("只有帮主或帮主才能发起运镖");
        return;
    }
    // Set when a run starts and cleared by endRun or Reset, so a second run is refused in between.
    if (myCashCarrier) {
        PopTips::ShowPopTips("镖车已经开启！");
        return;
    }
    if (guildMoney < getRunCost(scene, curCarrier)) {
        PopTips::ShowPopTips("帮会资金不足");
        return;
    }
    Send(ProtocolIn::CMD_GUILDDART_DART_START, {});
    // The window and the NPC dialog close right after sending, without waiting for the answer; a
    // refusal is then shown as a tip.
    NotifyFacade(N::CLOSE_CASH_CARRIER_VIEW);
    NotifyFacade(N::CLOSE_NPCDIALOGPANEL);
}

void CashCarrierProxy::findCashCarrier() {
    if (TheHero() && HeroAutoBattles()) {
        PopTips::ShowPopTips("自动战斗中无法追中目标");
        return;
    }
    if (BattleProxy::inBattle) {
        PopTips::ShowPopTips("战斗中无法追踪目标");
        return;
    }
    PopTips::ShowPopTips("即将开始追寻镖车");
    std::shared_ptr<GameCD> trace =
        GameCDMgr::getInstance().startCDTimer(GameCDMgr::cashCarrierTraceCD, kTraceSeconds, 1);
    // Starting again restarts the same cool-down; its listener is this one, once.
    if (trace) {
        trace->removeTimeTickListener(this);
        trace->addTimeTickListener(this, &CashCarrierProxy::OnTraceTick);
    }
}

// Auto-battle and battle can begin after the countdown was started, so both are checked again at
// each tick. A skipped tick sends nothing but leaves the countdown running, and tracing resumes
// once the fight is over.
void CashCarrierProxy::OnTraceTick(GameCD&) {
    if (HeroAutoBattles()) return;
    if (!BattleProxy::inBattle && isRunning) Send(ProtocolIn::CMD_GUILDDART_DART_TRACE, {});
}

bool CashCarrierProxy::transferToMap(std::int32_t scene) {
    const ScenePo* row = StaticDataManager::Instance().GetStaticData<ScenePo>(scene);
    const RoleBaseInfoVO* role = Role();
    if (!row || !role) return false;
    // Both limits are inclusive: with mapLv 30 and mapLvLimit 49, levels 30 and 49 pass and 50
    // does not. True means that the teleport was requested, not that the hero has arrived.
    if (role->level < row->mapLv || role->level > row->mapLvLimit) return false;
    Send(ProtocolIn::CMD_MAP_TELEPORT, {scene});
    return true;
}

void CashCarrierProxy::TransferToCashCarrierMap() {
    if (!myCashCarrier) {
        PopTips::ShowPopTips("镖车还未刷新");
        return;
    }
    if (!transferToMap(myCashCarrier->scene)) PopTips::ShowPopTips("您的等级不在进入等级范围内");
}

void CashCarrierProxy::TransferToFitCashCarrierMap() {
    // The first map that admits the hero's level wins, in the order listed. Returning at once
    // keeps a hero who fits several maps from requesting several teleports.
    for (const std::int32_t scene : {mapZhengJiang, mapJiangBian, mapYangZhou})
        if (transferToMap(scene)) return;
    PopTips::ShowPopTips("您的等级不在进入等级范围内");
}

// Rebuilds the whole list for the current scene, which invalidates pointers obtained from
// getCashCarrierVo. The show notification goes out even when the scene has no row; the list is
// then empty.
void CashCarrierProxy::updateCashCarrier(std::int32_t maxCarrierId) {
    curCarrier = maxCarrierId;
    listCashCarrierVo.clear();
    const std::int32_t scene = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    const GuildDartsPo* row = Darts(scene);
    if (row) {
        const std::vector<std::int32_t> carts = CampList(*row, Camp());
        for (std::int32_t slot = 1; slot <= 6; ++slot) {
            CashCarrierVO vo;
            vo.scene = scene;
            vo.slot = slot;
            vo.quality = slot;
            vo.faction = Camp();
            vo.carrierdList = carts;
            // A camp list shorter than six gives the remaining slots id 0, so the list still has
            // the six entries the window insists on.
            vo.carrierId = static_cast<std::size_t>(slot) <= carts.size() ? carts[slot - 1] : 0;
            // Only the current cart is unlocked; lower ones already passed are locked as well.
            vo.lockState = vo.carrierId != curCarrier;
            vo.playerExp = QualityEntry(row->rewardExp, slot, "rewardExp");
            vo.playerGuildContribution = QualityEntry(row->rewardContribute, slot, "rewardContribute");
            vo.guildMoney = QualityEntry(row->rewardCoin, slot, "rewardCoin");
            // A cart shows the price of the step after it: slot 3 reads the fourth entry. Slot 6
            // has no further step and gets 0.
            vo.upgradeGoldCost = slot < 6 ? QualityEntry(row->upCostRmb, slot + 1, "upCostRmb") : 0;
            vo.upgradeGuildMoneyCost = slot < 6 ? QualityEntry(row->upCostCoin, slot + 1, "upCostCoin") : 0;
            vo.runGoldCost = QualityEntry(row->startMoney, slot, "startMoney");
            listCashCarrierVo.push_back(std::move(vo));
        }
    }
    NotifyFacade(N::SHOW_CASH_CARRIER_VIEW);
}

void CashCarrierProxy::onUpgradeResponse(std::int32_t maxCarrierId) {
    if (SceneController::curScenePo) {
        const std::int32_t quality = getQuality(SceneController::curScenePo->id, maxCarrierId);
        // An unknown cart has quality 0 and gets no tip, but the list is rebuilt all the same.
        if (quality >= 1 && quality <= 6) {
            const std::string name = ColorUtil::GetColorStringByQualityBlack(
                ItemQualityUtil::GetQualityDescByItemQuality(quality), quality);
            PopTips::ShowPopTips("帮会镖车提升至" + name + "品质");
            host::UserLines::Say("escort: cart " + std::to_string(quality) + " upgraded");
        }
    }
    updateCashCarrier(maxCarrierId);
}

void CashCarrierProxy::onRunCashCarrierResponse(std::int32_t scene) {
    PopTips::ShowPopTips("货物准备，开始出镖");
    isRunning = true;
    // The run's state is in place before CASH_CARRIER_START goes out, so listeners that ask for it
    // see the run as active.
    myCashCarrier = CashCarrier{.scene = scene};
    host::UserLines::Say("escort: cart " + std::to_string(getQuality(scene, curCarrier)) + " started");
    NotifyFacade(N::CASH_CARRIER_START);
}

std::optional<std::pair<float, float>> CashCarrierProxy::GroundPoint(const std::string& position) {
    const std::vector<std::string> parts = StringUtil::Split(position, ',');
    // Exactly three fields are required, and all three must be integers, though only x and z are
    // used.
    if (parts.size() != 3) {
        DebugUtil::log("29023: not a position: \"" + position + "\"", DebugUtil::ERROR);
        return std::nullopt;
    }
    const std::optional<std::int32_t> x = GuildTableText::Int(parts[0], "29023 position");
    const std::optional<std::int32_t> y = GuildTableText::Int(parts[1], "29023 position");
    const std::optional<std::int32_t> z = GuildTableText::Int(parts[2], "29023 position");
    if (!x || !y || !z) return std::nullopt;
    // Positions arrive in hundredths: "1250,300,-400" becomes (12.5, -4). Casting before the
    // division keeps the fraction.
    return std::pair<float, float>{static_cast<float>(*x) / 100, static_cast<float>(*z) / 100};
}

std::optional<glm::vec3> CashCarrierProxy::TrackTarget(const std::string& position, glm::vec2 heroGround) {
    const std::optional<std::pair<float, float>> cart = GroundPoint(position);
    if (!cart) return std::nullopt;
    const float dx = cart->first - heroGround.x;
    // The hero's ground vector holds world z in its y component.
    const float dz = cart->second - heroGround.y;
    // A cart at most 5 units away gives no target, so the hero does not keep walking into it;
    // offsets 3 and 4 make exactly 5 and count as near. A malformed position also gives no target.
    if (std::sqrt(dx * dx + dz * dz) <= 5) return std::nullopt;
    return glm::vec3(cart->first, 0, cart->second);
}

void CashCarrierProxy::onFindCashCarrierResponse(const std::string& position) {
    Hero* hero = TheHero();
    if (!SceneController::curScenePo || !hero) return;
    const glm::vec3 at = hero->Trans().Position();
    const std::optional<glm::vec3> target = TrackTarget(position, glm::vec2(at.x, at.z));
    if (!target) return;
    // The walk is started in the scene the hero stands in; the answer carries a position but no
    // scene to compare it with.
    SceneController::autoFindRoad(4, SceneController::curScenePo->id, 0, *target, 0, 0, {}, "", false, 0,
                                  SceneController::curMapUid);
}

void CashCarrierProxy::startBroadcast(std::int32_t faction, const std::string& guild, std::int32_t scene,
                                      std::int32_t cashCarrier) {
    // The cart id is also the key of its monster row, which supplies the displayed name. The
    // quality search covers both camps, so the other camp's carts are announced too.
    const std::int32_t quality = getQuality(scene, cashCarrier);
    const NewMonsterPo* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(cashCarrier);
    if (quality == 0 || !monster) {
        DebugUtil::log("镖车品质错误", DebugUtil::ERROR);
        return;
    }
    const ScenePo* map = StaticDataManager::Instance().GetStaticData<ScenePo>(scene);
    if (!map) {
        DebugUtil::log("场景配置数据找不到", DebugUtil::ERROR);
        return;
    }
    const std::string badge = faction == 1 ? "<quad name=@main_ui@FactionSmallCentral x=25 y=22 width=1.2/>"
                                           : "<quad name=@main_ui@FactionSmallWestern x=25 y=22 width=1.2/>";
    // The guild's name is a player's text: it enters the banner's markup escaped.
    const std::string text = badge + host::RichText::Escape(guild) + "帮会在" + map->name + "发起了" +
                             ColorUtil::GetColorStringByQualityBlack(monster->name, quality) + "！";
    NotifyFacade(N::SYSTEM_BRAODCAST_UI_SHOW, text);
}

void CashCarrierProxy::endRun() {
    if (Hero* hero = TheHero())
        hero->stopContinueMove();
    else
        GameCDMgr::getInstance().removeCD(GameCDMgr::cashCarrierTraceCD, true);
    // With isRunning false, OnTraceTick sends nothing more, even if the countdown is still active.
    // Both fields are cleared before CASH_CARRIER_END, so its listeners find no run in progress.
    isRunning = false;
    myCashCarrier.reset();
    NotifyFacade(N::CASH_CARRIER_END);
}

void CashCarrierProxy::successGuildAnnounce() {
    // The run is ended before the chat line is added, so the state is already cleared when the
    // line arrives.
    endRun();
    GuildLine("帮会镖车顺利达到目的地");
    host::UserLines::Say("escort: ended");
}

void CashCarrierProxy::failGuildAnnounce() {
    endRun();
    GuildLine("此次帮会运镖失败");
    host::UserLines::Say("escort: ended, failed");
}

void CashCarrierProxy::changeName(std::int32_t characterId, const std::string& prefix) {
    SceneController* scene = SceneController::instance();
    if (!scene || !SceneController::curScenePo) return;
    Character* cart = scene->getCharacter(characterId);
    if (!cart) {
        DebugUtil::log("SceneMessage.campGrade:未找到角色：" + std::to_string(characterId), DebugUtil::INFO);
        return;
    }
    CharacterInfoBar* bar = cart->infoBar();
    if (!bar || !cart->characterVo) return;
    // The prefix goes in brackets before the cart's own name: "A" and "Cart" give "[A]Cart". The
    // name in characterVo is only read here, so a second change replaces the prefix and does not
    // stack on the first.
    bar->changeCashCarrierName("[" + prefix + "]" + cart->characterVo->name());
    // Only a cart of the player's own camp gets this health bar setting.
    if (cart->characterVo->camp == Camp()) bar->setCashCarrierHpBar();
    host::UserLines::Say("escort: cart head bar " + cart->characterVo->name());
}

std::int32_t CashCarrierProxy::getQuality(std::int32_t scene, std::int32_t carrier) const {
    const GuildDartsPo* row = Darts(scene);
    // Cart id 0 means none and must not be searched for.
    if (!row || carrier == 0) return 0;
    for (const std::int32_t camp : {1, 2}) {
        const std::vector<std::int32_t> carts = CampList(*row, camp);
        // The quality is the 1-based place in whichever camp's list holds the cart: 22 in
        // "11|12|13,21|22|23" gives 2. An id in neither list gives 0.
        for (std::size_t i = 0; i < carts.size(); ++i)
            if (carts[i] == carrier) return static_cast<std::int32_t>(i) + 1;
    }
    return 0;
}

std::int32_t CashCarrierProxy::getFirstCarrier(std::int32_t scene) const {
    return getCarrierId(scene, 1, Camp());
}

// Reverse of getQuality for one camp: slot 2 returns that camp's second cart id. Zero means the
// row or slot does not exist.
std::int32_t CashCarrierProxy::getCarrierId(std::int32_t scene, std::int32_t slot,
                                            std::int32_t faction) const {
    const GuildDartsPo* row = Darts(scene);
    if (!row || slot < 1) return 0;
    const std::vector<std::int32_t> carts = CampList(*row, faction);
    return static_cast<std::size_t>(slot) <= carts.size() ? carts[slot - 1] : 0;
}

const CashCarrierVO* CashCarrierProxy::getCashCarrierVo(std::int32_t scene, std::int32_t carrier) const {
    // The pointer refers to an element of the list and is valid only until updateCashCarrier or
    // Reset changes it.
    for (const CashCarrierVO& vo : listCashCarrierVo)
        if (vo.scene == scene && vo.carrierId == carrier) return &vo;
    return nullptr;
}

// The column is passed as a member pointer, so the three price getters share one lookup. The cart
// id is first turned into its quality, which then picks the entry.
std::int32_t CashCarrierProxy::CostOf(const std::string GuildDartsPo::*column, std::int32_t scene,
                                      std::int32_t carrier) const {
    const GuildDartsPo* row = Darts(scene);
    if (!row) return 0;
    const std::int32_t quality = getQuality(scene, carrier);
    if (quality == 0) {
        DebugUtil::log("品质错误", DebugUtil::ERROR);
        return 0;
    }
    return QualityEntry((*row).*column, quality, "cost");
}

// Here, as for the guild funds price, the cart is the one to be reached, not the current one;
// getRunCost takes the current cart.
std::int32_t CashCarrierProxy::getUpgradeGoldCost(std::int32_t scene, std::int32_t carrier) const {
    return CostOf(&GuildDartsPo::upCostRmb, scene, carrier);
}

std::int32_t CashCarrierProxy::getUpgradeGuildMoneyCost(std::int32_t scene, std::int32_t carrier) const {
    return CostOf(&GuildDartsPo::upCostCoin, scene, carrier);
}

std::int32_t CashCarrierProxy::getRunCost(std::int32_t scene, std::int32_t carrier) const {
    return CostOf(&GuildDartsPo::startMoney, scene, carrier);
}

void CashCarrierProxy::Reset() {
    listCashCarrierVo.clear();
    // Zero makes the window pick the camp's first cart when it is next loaded.
    curCarrier = 0;
    isRunning = false;
    myCashCarrier.reset();
}

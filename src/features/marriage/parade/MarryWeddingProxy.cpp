/*
 * Holds the client's knowledge of running weddings and of the one current parade, and acts on the
 * server's answers. Requests check local conditions where they can, show a tip on refusal and
 * otherwise send a packet; the answers come back through MarryWeddingMessage. A stored
 * _marryDemonstrationInfor means a parade is known, and most parade checks depend on it, so it is
 * set before anything that reads it and cleared after. Prices, candy items and the route come from
 * static data on each call and are not cached.
 */
#include "features/marriage/parade/MarryWeddingProxy.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/IdValueVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "features/companions/model/TovanProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/marriage/MarryParams.h"
#include "features/marriage/MarryProxy.h"
#include "features/shops/CommerceShopPo.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Transform.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Ids of system parameters, whose first piece is the value used, and rows of the commerce shop,
// from which only the price is read.
constexpr std::int32_t kApplyGoldParam = 338;
constexpr std::int32_t kNormalCandyParam = 339;
constexpr std::int32_t kAdvancedCandyParam = 340;
constexpr std::int32_t kNormalCandyShopRow = 50;
constexpr std::int32_t kAdvancedCandyShopRow = 51;
// The husband's cars and the wife's.
constexpr std::int32_t kFirstHusbandCar = 201003911;
// Both ends of each range count: 201003911 to 201003914 are the husband's, 201003915 and 201003916
// the wife's.
constexpr std::int32_t kLastHusbandCar = 201003914;
constexpr std::int32_t kFirstWifeCar = 201003915;
constexpr std::int32_t kLastWifeCar = 201003916;

// A missing row, an empty split and a first piece that is no number all give 0, so callers cannot
// tell these cases from a real 0.
std::int32_t FirstPieceOfParam(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row) return 0;
    const std::vector<std::string> pieces = MarryParams::Split(row->param, MarryParams::kBar);
    return pieces.empty() ? 0 : MarryParams::Int(pieces.front()).value_or(0);
}

std::int32_t ShopPrice(std::int32_t row) {
    const CommerceShopPo* shop = StaticDataManager::Instance().GetStaticData<CommerceShopPo>(row);
    return shop ? shop->price : 0;
}

// Gives 0 while there is no role model.
std::int64_t MyRoleId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().roleid : 0;
}

// Null when there is no scene controller or it has no hero yet; callers must test the result.
Hero* TheHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

// The route's start, in the integer units of the teleport request (world metres times 100).
std::optional<glm::ivec3> RouteStart() {
    const std::optional<std::string> text = MarryParams::Text(MarryParams::kRoute);
    // A missing parameter and a text that yields no start both end as nullopt, which makes
    // TeleportToRouteStart do nothing.
    const std::optional<std::array<std::int32_t, 3>> start =
        text ? MarryParams::RouteStart(*text) : std::nullopt;
    if (!start) return std::nullopt;
    return glm::ivec3((*start)[0], (*start)[1], (*start)[2]);
}

// The horn text with both names put in one pass: a name that holds "{1}" stays as typed.
std::string ParadeAnnouncement(const std::string& husband, const std::string& wife) {
    static constexpr std::string_view kText = "新郎{0}，新娘{1}开启了巡游活动，快去祝福他们吧！";
    std::string out;
    for (std::size_t i = 0; i < kText.size(); ++i) {
        // Near the end of the text compare() looks at fewer than three characters, so it cannot
        // run past the end. On a match, i += 2 and the loop's own ++i together step over the three
        // characters of the mark. Other bytes are copied one by one, which keeps multi-byte
        // characters intact because "{" never occurs inside one in UTF-8.
        if (kText.compare(i, 3, "{0}") == 0) {
            out += StringUtil::EscapeRichText(husband);
            i += 2;
        } else if (kText.compare(i, 3, "{1}") == 0) {
            out += StringUtil::EscapeRichText(wife);
            i += 2;
        } else {
            out += kText[i];
        }
    }
    return out;
}

}  // namespace

MarryWeddingProxy::MarryWeddingProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

// The timer belongs to GameCDMgr and can outlast this proxy, so the listener added in
// responseDemonstrationEnd has to go before the object does.
MarryWeddingProxy::~MarryWeddingProxy() {
    if (const std::shared_ptr<GameCD> cd = GameCDMgr::Instance().getGameCD(GameCDMgr::delayCD))
        cd->removeListener(this);
    DataModelManager::UnregisterDataModel(this);
}

MarryWeddingProxy* MarryWeddingProxy::Current() { return host::Registered<MarryWeddingProxy>(); }

void MarryWeddingProxy::SendToGetMarryingList() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MARRY_LIST));
}

void MarryWeddingProxy::SendToGoIntoScene(std::int32_t weddingId) {
    ByteArray msg(ProtocolIn::CMD_MARRY_GOINTO);
    msg.WriteInt(weddingId);
    NetMgr::Instance().SendRequest(msg);
}

void MarryWeddingProxy::requestdemonstrationQuery() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MARRY_CRUISE_INFO));
}

void MarryWeddingProxy::requestDemonstrationApply() {
    const MarryProxy* marry = MarryProxy::Current();
    const PersonalMarryVO* marriage = marry ? marry->m_pmv.get() : nullptr;
    // A non-null marriage implies a non-null marry, so the call after || is reached only with a
    // valid pointer.
    if (!marriage || !marry->CheckIfMarry()) {
        PopTips::ShowPopTips("您还没有结婚");
        return;
    }
    if (marriage->demonstrationed > 0) {
        PopTips::ShowPopTips("您已经巡游过了");
        return;
    }
    TeamProxy* team = TeamProxy::Current();
    // Points at the team handle instead of copying it, hence the double access (*mine)-> below.
    // Null covers both no team model and no team.
    const TeamProxy::Team* mine = team && team->HasMyTeam() ? &team->GetMyTeam() : nullptr;
    // No team and a team of one get this tip, three or more members get the next, and exactly two
    // pass.
    if (!mine || (*mine)->Members.size() < 2) {
        PopTips::ShowPopTips("夫妻必须在一个队伍中");
        return;
    }
    if ((*mine)->Members.size() > 2) {
        PopTips::ShowPopTips("队伍中只能有夫妻2人");
        return;
    }
    if (!(*mine)->IsCaptainOfTeam()) {
        PopTips::ShowPopTips("需要队长发起申请");
        return;
    }
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    if (!points || points->getPoint(kGoldIngot) < getApplyGold()) {
        PopTips::ShowPopTips("大侠，您的元宝不足");
        return;
    }
    // Reached only when every check has passed, so a refused application leaves the hero mounted.
    dismount();
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MARRY_CRUISE_APPLY));
}

void MarryWeddingProxy::requestDemonstrationConfirm(std::int32_t agree) {
    ByteArray msg(ProtocolIn::CMD_MARRY_CRUISE_AFFIRN);
    msg.WriteInt(agree);
    NetMgr::Instance().SendRequest(msg);
}

void MarryWeddingProxy::requestDemonstrationEnd() {
    if (!_marryDemonstrationInfor || _marryDemonstrationInfor->husband != MyRoleId()) return;
    ByteArray msg(ProtocolIn::CMD_MARRY_CRUISE_END);
    msg.WriteLong(_marryDemonstrationInfor->husband);
    NetMgr::Instance().SendRequest(msg);
}

void MarryWeddingProxy::requestUseCandy(std::int64_t type) {
    if (!isMarryMajorCharacterInDemonstrationArea()) {
        PopTips::ShowPopTips("只有巡游中的新郎，新娘才能发喜糖哦");
        return;
    }
    if (type == 1 || type == 2) {
        // Without an item row the id still comes from the parameter, so the bag count and the
        // get-way view have something to work with; only the name in the tip is then empty.
        const NewItemPo* candy = type == 1 ? getNormalCandy() : getAdvancedCandy();
        const std::int32_t id =
            candy ? candy->id : FirstPieceOfParam(type == 1 ? kNormalCandyParam : kAdvancedCandyParam);
        const ItemProxy* bag = ItemProxy::Current();
        if (!bag || bag->GetParcelItemNumByID(id) < 1) {
            PopTips::ShowPopTips("大侠，您的" + (candy ? candy->name : std::string()) + "不足");
            SendNotification(N::SHOW_GET_WAY_VIEW, std::array<std::int32_t, 2>{id, 1});
            return;
        }
    }
    ByteArray msg(ProtocolIn::CMD_MARRY_CRUISE_USE_CANDY);
    msg.WriteLong(type);
    NetMgr::Instance().SendRequest(msg);
}

void MarryWeddingProxy::requestQueryDemensonstrationPoint() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MARRY_CRUISE_SITE));
}

void MarryWeddingProxy::ReceiveMarryingList(std::vector<WeddingListVO> list) {
    // Stored before the notification so that listeners read the new list. Once set, an empty list
    // means no weddings, while nullopt means no answer yet.
    m_wlvList = std::move(list);
    SendNotification(N::MARRY_WEDDING_LIST_LOADED);
}

void MarryWeddingProxy::responDemonstrationQuery(std::optional<MarryDemonstrationVO> parade) {
    if (!parade) {
        PopTips::ShowPopTips("当前没有巡游");
        _marryDemonstrationInfor.reset();
        return;
    }
    // A new object replaces the old one instead of being written over it, so whoever still holds
    // the earlier shared pointer keeps an unchanged parade.
    _marryDemonstrationInfor = std::make_shared<MarryDemonstrationVO>(std::move(*parade));
    SendNotification(N::MARRY_DEMONSTRATION_QUERY_VIEW_SHOW);
}

// Both buttons answer the server, 1 for yes and 0 for no. The callbacks look the proxy up when
// pressed and do not capture this, since the box may still be open after the proxy is gone.
void MarryWeddingProxy::responseDemonstartionApply() {
    MessageBox::Show(
        "巡游", std::string(40, ' ') + "是否开始巡游？",
        [] {
            dismount();
            if (MarryWeddingProxy* proxy = Current()) proxy->requestDemonstrationConfirm(1);
        },
        MessageBoxStyleType::OK_CANCLE,
        [] {
            if (MarryWeddingProxy* proxy = Current()) proxy->requestDemonstrationConfirm(0);
        },
        {}, 0, {}, "取消", CanvasLayerOption::Overlay, false);
}

// Only the partner's refusal is worth a tip; consent and the player's own refusal pass silently.
void MarryWeddingProxy::responseDemonstrationConfirm(std::int64_t roleID, std::int32_t agree) {
    if (agree == 0 && roleID != MyRoleId()) PopTips::ShowPopTips("您的伴侣拒绝了本次巡游申请");
}

// Runs for 23213 and also for 23216. The parade must be stored before the later steps: hiding the
// couple and the groom-or-bride test both read it. Candy ids fall back to 0 when the item row is
// missing, and the costs come from the shop rows, not from the items.
void MarryWeddingProxy::responseDemonstrationStart(MarryDemonstrationVO parade) {
    const NewItemPo* normal = getNormalCandy();
    const NewItemPo* advanced = getAdvancedCandy();
    parade.normalCandy = normal ? normal->id : 0;
    parade.advancedCandy = advanced ? advanced->id : 0;
    parade.normalCandyCost = getNormalCandyCost();
    parade.advancedCandyCost = getAdvancedCandyCost();
    _marryDemonstrationInfor = std::make_shared<MarryDemonstrationVO>(std::move(parade));
    SendNotification(N::MARRY_DEMONSTRATION_START);
    if (TovanProxy* companions = TovanProxy::Current()) companions->setPetOffBattle();
    setHusbandAndWifeVisibel(false);
    if (isMarryMajorCharacterInDemonstrationArea()) TeleportToRouteStart();
}

void MarryWeddingProxy::responseDemonstrationEnd(std::int64_t husband, std::int64_t wife) {
    (void)husband;
    (void)wife;
    // This test and setHusbandAndWifeVisibel below need the stored parade, so the reset has to
    // follow them. Reset first, and the couple would stay hidden and the groom and bride would not
    // be moved.
    if (isMarryMajorCharacterInDemonstrationArea()) {
        TeleportToRouteStart();
        if (const std::shared_ptr<GameCD> cd = GameCDMgr::Instance().startCDTimer(GameCDMgr::delayCD, 2, 1))
            cd->addTimeEndListener(this, &MarryWeddingProxy::OnParadeEndCD);
    }
    setHusbandAndWifeVisibel(true);
    _marryDemonstrationInfor.reset();
    SendNotification(N::MARRY_DEMONSTRATION_END);
}

// Runs after the parade has been reset, so it must not rely on _marryDemonstrationInfor.
void MarryWeddingProxy::OnParadeEndCD(GameCD&) {
    PopTips::ShowPopTips("巡游已结束");
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MARRY_MESSAGE));
    if (Hero* hero = TheHero()) hero->runStop(true);
}

void MarryWeddingProxy::responseUseCandy() { PopTips::ShowPopTips("使用了糖果"); }

void MarryWeddingProxy::demonstrationNotify(const std::string& husband, const std::string& wife) {
    SendNotification(N::HORN_UI_SHOW, IdValueVO<std::string, std::string, bool>{
                                          "巡游", ParadeAnnouncement(husband, wife), false});
}

// Stores the target without moving anyone. The position keeps the wire's integer units: 1250
// becomes 1250.0, not 12.5 metres.
void MarryWeddingProxy::setTeleportInfo(std::int32_t map, std::int32_t x, std::int32_t y, std::int32_t z) {
    _teleportMapUid = map;
    _teleportPos = glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

// Uses up the map uid from setTeleportInfo: afterwards it is 0, so another call moves nobody until
// a new uid arrives. The target is cleared even when there is no hero to move.
void MarryWeddingProxy::teleport(std::int32_t x, std::int32_t y, std::int32_t z) {
    _teleportPos = glm::vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    if (Hero* hero = TheHero(); hero && _teleportMapUid != 0) hero->teleport(_teleportMapUid, x, y, z);
    _teleportMapUid = 0;
    _teleportPos = glm::vec3(0, 0, 0);
}

bool MarryWeddingProxy::isInDemonstrationArea() {
    return TheHero() && SceneController::curScenePo && SceneController::curScenePo->id == kParadeScene;
}

bool MarryWeddingProxy::IsMajorCharacter() const {
    if (!_marryDemonstrationInfor) return false;
    const std::int64_t me = MyRoleId();
    return me == _marryDemonstrationInfor->husband || me == _marryDemonstrationInfor->wife;
}

bool MarryWeddingProxy::isMarryMajorCharacterInDemonstrationArea() const {
    return isInDemonstrationArea() && IsMajorCharacter();
}

// The result is the same with or without the tip; true means the player is parading here and the
// caller's action is to be refused.
bool MarryWeddingProxy::isMarryMajorCharacterDemenstrationCheck(bool showTip) const {
    const bool parading = isMarryMajorCharacterInDemonstrationArea();
    if (parading && showTip) PopTips::ShowPopTips("正在巡游中无法进行此操作");
    return parading;
}

// For example, 201003913 gives the husband's name and 201003916 the wife's. Other monsters, or no
// known parade, give an empty string.
std::string MarryWeddingProxy::getDemonstartionCarName(std::int32_t monster) const {
    if (!_marryDemonstrationInfor) return "";
    if (monster >= kFirstHusbandCar && monster <= kLastHusbandCar)
        return _marryDemonstrationInfor->husbandName;
    if (monster >= kFirstWifeCar && monster <= kLastWifeCar) return _marryDemonstrationInfor->wifeName;
    return "";
}

std::int32_t MarryWeddingProxy::getApplyGold() { return FirstPieceOfParam(kApplyGoldParam); }

const NewItemPo* MarryWeddingProxy::getNormalCandy() {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(FirstPieceOfParam(kNormalCandyParam));
}

const NewItemPo* MarryWeddingProxy::getAdvancedCandy() {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(FirstPieceOfParam(kAdvancedCandyParam));
}

std::int32_t MarryWeddingProxy::getNormalCandyCost() { return ShopPrice(kNormalCandyShopRow); }
std::int32_t MarryWeddingProxy::getAdvancedCandyCost() { return ShopPrice(kAdvancedCandyShopRow); }

// Acts only on characters present in the scene at the time of the call; an absent one is skipped
// and the other is still handled.
void MarryWeddingProxy::setHusbandAndWifeVisibel(bool value) const {
    SceneController* scene = SceneController::instance();
    if (!_marryDemonstrationInfor || !scene) return;
    for (std::int64_t roleId : {_marryDemonstrationInfor->husband, _marryDemonstrationInfor->wife}) {
        Character* character = scene->getCharacterByRoleId(roleId);
        if (!character) continue;
        // The world's show and hide does nothing for the state it is already in.
        character->visibel = !value;
        character->setVisibel(value);
    }
}

void MarryWeddingProxy::dismount() {
    if (Hero* hero = TheHero()) hero->requestDisMountMyHorse();
}

// Both conditions must fail to hold: a groom or bride outside the area gets no leave notification,
// and neither does anyone still inside.
void MarryWeddingProxy::validHeroLeaveDemonstrationArea() {
    if (!isInDemonstrationArea() && !IsMajorCharacter()) SendNotification(N::MARRY_DEMONSTRATION_LEAVE_AREA);
}

void MarryWeddingProxy::addPoint(const host::Transform& transform) {
    // Keeps the position by value, so the transform may move or disappear afterwards.
    centerList.push_back(transform.Position());
}

void MarryWeddingProxy::clearPoints() { centerList.clear(); }

// The point (1.5, 0, -2.25) becomes "150|0|-225,". The cast cuts towards zero, so 1.239 gives 123.
// Every point ends in a comma, the last one included, and no points give an empty string.
std::string MarryWeddingProxy::printAllPoints() const {
    std::string text;
    for (const glm::vec3& point : centerList) {
        text += std::to_string(static_cast<std::int32_t>(point.x * 100)) + "|" +
                std::to_string(static_cast<std::int32_t>(point.y * 100)) + "|" +
                std::to_string(static_cast<std::int32_t>(point.z * 100)) + ",";
    }
#ifndef NDEBUG
    host::Log::Info(text);
#endif
    return text;
}

// Both callers first make sure the player is parading in the parade scene, which is why the
// current map uid is the right one here.
void MarryWeddingProxy::TeleportToRouteStart() const {
    Hero* hero = TheHero();
    const std::optional<glm::ivec3> start = RouteStart();
    if (hero && start) hero->teleport(SceneController::curMapUid, start->x, start->y, start->z);
}

// Leaves the list present but empty, not nullopt as in a new proxy, and sends no notification. The
// recorder's points are kept; clearPoints drops those.
void MarryWeddingProxy::Reset() {
    m_wlvList.emplace();
    _teleportMapUid = 0;
    _marryDemonstrationInfor.reset();
    _teleportPos = glm::vec3(0, 0, 0);
}

/*
 * Keeps which game systems are open for the role and answers what the HUD and the level-reward
 * screens ask about them. Two records are kept apart: the server's flags and close list decide
 * whether a system is open, while openedSystem_ holds the ids already announced on the HUD. The
 * save methods only send requests; the open state changes when the message handlers report the
 * server's answer. Button paths, table rows and level rewards are built on first use and then
 * reused.
 */
#include "settings/unlocks/SystemOpenProxy.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

#include "base/random/RandomUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemNoticePo.h"
#include "settings/unlocks/SystemOpenRecords.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

// The HUD's button of each system below the HUD's root, in the order the HUD walks them. The HUD's
// layout names its two entry groups "...Prefab"; the last four are whole parts of the HUD.
// clang-format off
constexpr std::pair<std::int32_t, const char*> kMainUIFunctions[] = {
    {5208, "OtherEntrysPrefab/Group/BtnMall"},
    {5211, "OtherEntrysPrefab/Group/BtnActivityCenter"},
    {5210, "OtherEntrysPrefab/Group/BtnWelfare"},
    {5209, "OtherEntrysPrefab/Group/BtnSell"},
    {5207, "OtherEntrysPrefab/Group/BtnRank"},
    {5213, "OtherEntrysPrefab/Group/BtnFirstCharge"},
    {5212, "OtherEntrysPrefab/Group/BtnStrong"},
    {5214, "OtherEntrysPrefab/Group/BtnDraw"},
    {5254, "OtherEntrysPrefab/Group/BtnGrowthTask"},
    {5305, "OtherEntrysPrefab/Group/BtnGuildDragon"},
    {5307, "OtherEntrysPrefab/Group/BtnScoreStore"},
    {5310, "OtherEntrysPrefab/Group/BtnNewServerChargeActivity"},
    {5237, "OtherEntrysPrefab/Group/BtnCharge"},
    {5311, "OtherEntrysPrefab/Group/BtnSevenDay"},
    {5203, "BtnHorse"},
    {5215, "GrowthEntrysPrefab/Group/BtnRole"},
    {5216, "GrowthEntrysPrefab/Group/BtnWuxue"},
    {5217, "GrowthEntrysPrefab/Group/BtnModel"},
    {5218, "GrowthEntrysPrefab/Group/BtnForge"},
    {5202, "GrowthEntrysPrefab/Group/BtnGuild"},
    {5272, "GrowthEntrysPrefab/Group/BtnSetting"},
    {5259, "GrowthEntrysPrefab/Group/BtnSoul"},
    {5206, "topBtnLayout/BtnPet"},
    {5223, "CenterBottom/Scroll View/BG/BtnAutoAttack"},
    {5268, "CenterBottom/Scroll View/BG/BtnGuild"},
    {5296, "BtnOpenSwitchGenre"},
    {5282, "RightBottom/Root/BtnHPAdd"},
    {5291, "topBtnLayout/BtnGrowUp"},
    {5221, "OtherEntrysPrefab/Group/BtnSocial"},
    {5236, "OtherEntrysPrefab/Group/BtnMonthCard"},
    {5297, "CenterBottom/Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion"},
    {5220, "CenterBottom/BtnFriend"},
    {5298, "CenterBottom/Scroll View/BG/BtnAutoTeamHelp"},
    {5224, "GrowthEntrysPrefab/Group/BtnHero"},
    {5225, "GrowthEntrysPrefab/Group/BtnHeroRecruit"},
    {5309, "GrowthEntrysPrefab/Group/BtnHolyBook"},
    {5312, "OtherEntrysPrefab/Group/BtnLegend"},
    {5319, "OtherEntrysPrefab/Group/BtnVip"},
    {5313, "GrowthEntrysPrefab/Group/BtnCharacter"},
    {5315, "MainPart_MAIN_UI_RAW_1"},
    {5316, "MainPart_MAIN_UI_RAW_2"},
    {5317, "MainPart_MAIN_UI_RAW_BAG"},
    {5318, "MainPart_MAIN_UI_CENTERBOTTOM"},
};

// Buttons that take their place without flying in.
constexpr const char* kIconDoNotNeedAinm[] = {
    "BtnHorse",
    "CenterBottom/Scroll View/BG/BtnGuild",
    "CenterBottom/Scroll View/BG/BtnAutoAttack",
    "BtnOpenSwitchGenre",
    "topBtnLayout/BtnGrowUp",
    "RightBottom/Root/BtnHPAdd",
    "CenterBottom/Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion",
    "CenterBottom/BtnFriend",
    "topBtnLayout/BtnPet",
    "CenterBottom/Scroll View/BG/BtnAutoTeamHelp",
};
// clang-format on

bool Contains(const std::optional<std::vector<std::int32_t>>& list, std::int32_t id) {
    // A list that was never created and an empty one give the same answer, false.
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

}  // namespace

SystemOpenProxy::SystemOpenProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

SystemOpenProxy* SystemOpenProxy::Current() { return host::Registered<SystemOpenProxy>(); }

// Clears what belongs to one role. The button paths and the table rows stay, since they do not
// depend on who is logged in. The close list goes back to "never created", while openedSystem_ is
// only emptied.
void SystemOpenProxy::Reset() {
    if (openedSystem_) openedSystem_->clear();
    listGameSystem.clear();
    histroy.clear();
    queWaitToShowSystem_.clear();
    rightBottomSystemOpening = false;
    iconAnimInitPos = glm::vec3(0, 0, 0);
    listServerCloseSystem.reset();
}

std::int32_t SystemOpenProxy::RoleLevel() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Level 0 stands for "no role yet", so a row that needs level 1 or more does not pass a level
    // check.
    return role ? role->roleBaseInfo().level : 0;
}

// The result can be null for an id the table lacks, so the callers test it before use.
const OpenSystemPo* SystemOpenProxy::Row(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<OpenSystemPo>(id);
}

bool SystemOpenProxy::isSystemOpen(std::int32_t openID) const {
    // The close list wins over the flag: an id on it reads as closed even when
    // systemOpenFromServer holds true for it. An id the server has not mentioned is closed as
    // well.
    if (isSystemHideByServer(openID)) return false;
    const auto found = systemOpenFromServer.find(openID);
    return found != systemOpenFromServer.end() && found->second;
}

bool SystemOpenProxy::GetSystemOpenState(std::int32_t id) {
    const SystemOpenProxy* proxy = Current();
    // Without a registered proxy each system counts as closed.
    return proxy && proxy->isSystemOpen(id);
}

bool SystemOpenProxy::isSystemHideByServer(std::int32_t id) const {
    return Contains(listServerCloseSystem, id);
}

// Made to be used as a guard: true means go on, false means the player has already been sent to
// the tip.
bool SystemOpenProxy::checkAndShowSystemNotOpenTip(std::int32_t systemId) const {
    if (isSystemOpen(systemId)) return true;
    showSystemNotOpenTip(systemId);
    return false;
}

std::string SystemOpenProxy::NotOpenTip(const std::string& name) {
    const std::vector<std::string_view> parts = StringUtil::SplitViews(name, '-');
    // Only a name of exactly two parts is cut, to the part after the dash: "Bag-Pets" gives "Pets"
    // and the suffix, while "Pets" and "A-B-C" are kept whole.
    return std::string(parts.size() == 2 ? parts[1] : std::string_view(name)) + kNotOpenSuffix;
}

void SystemOpenProxy::showSystemNotOpenTip(std::int32_t systemID) const {
    // An id without a table row has no name to show, so no tip appears.
    if (const OpenSystemPo* row = Row(systemID)) PopTips::ShowPopTips(NotOpenTip(row->name));
}

// Tells whether a system is due to be announced: its row has this trigger, the role's level
// suffices and openedSystem_ does not hold it yet. The server's open flag is not consulted.
bool SystemOpenProxy::isSystemOpening(std::int32_t openID, SystemOpenTriggerType type) const {
    const OpenSystemPo* row = Row(openID);
    return row && row->trigger == static_cast<std::int32_t>(type) && RoleLevel() >= row->openLv &&
           !Contains(openedSystem_, openID);
}

// Asks the server to open the system and leaves the local flag as it is, so isSystemOpen changes
// only when the reply has been handled. Ids on the close list are not asked for.
void SystemOpenProxy::saveSystemOpenState(std::int32_t systemID) const {
    if (isSystemHideByServer(systemID)) return;
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_OPENEDSYATEM_SET, Message::SystemIdRecord{systemID}));
}

void SystemOpenProxy::saveSystemOpenStateByType(SystemOpenTriggerType type, std::int32_t) {
    // Other trigger types return before the table is touched.
    if (type != SystemOpenTriggerType::GET_HORSE && type != SystemOpenTriggerType::GET_HERO &&
        type != SystemOpenTriggerType::ENTER_DUNGEON)
        return;
    // The rows are fetched once and kept for later calls.
    if (listOpenSystemPo.empty())
        listOpenSystemPo = StaticDataManager::Instance().GetStaticData<OpenSystemPo>();
    const std::int32_t level = RoleLevel();
    // Sends one request per matching row: at level 30, rows with openLv 10 and 30 are requested
    // and one with 31 is not. Rows that are open already are requested again.
    for (const OpenSystemPo& row : listOpenSystemPo)
        if (row.trigger == static_cast<std::int32_t>(type) && row.openLv <= level)
            saveSystemOpenState(row.id);
}

// One request goes out per table row whatever the role's level; saveSystemOpenState still leaves
// out the ids on the close list.
void SystemOpenProxy::openAllSystem() const {
    for (const OpenSystemPo& row : StaticDataManager::Instance().GetStaticData<OpenSystemPo>())
        saveSystemOpenState(row.id);
}

void SystemOpenProxy::updateSystemOpenFromServer(std::int32_t systemID, bool isOpen) {
    systemOpenFromServer[systemID] = isOpen;
}

void SystemOpenProxy::addListServerClose(std::int32_t systemId) {
    if (!listServerCloseSystem) listServerCloseSystem.emplace();
    // Each id is kept once, so a repeated close message does not make the list grow.
    if (!Contains(listServerCloseSystem, systemId)) listServerCloseSystem->push_back(systemId);
}

void SystemOpenProxy::startTriggerByID(std::int32_t systemID) const {
    // An id the table does not know raises nothing, which spares listeners a trigger without a
    // row.
    if (Row(systemID)) NotifyFacade(NotificationConstant::SYSTEM_OPEN_TRIGGER, systemID);
}

void SystemOpenProxy::initDicMainUIFunction() {
    // The paths and the pop-up rows are filled together, so the one check covers both.
    if (!dicMainUIFunctionOpen_.empty()) return;
    // Pairs in a sequence keep the order of the table above; a map would sort the buttons by id.
    for (const auto& [id, path] : kMainUIFunctions) dicMainUIFunctionOpen_.emplace_back(id, path);
    listSystemOpenPop_ = StaticDataManager::Instance().GetStaticData<OpenSystemPo>();
}

const std::vector<std::pair<std::int32_t, std::string>>& SystemOpenProxy::dicMainUIFunctionOpen() {
    initDicMainUIFunction();
    return dicMainUIFunctionOpen_;
}

// Goes through the getter so the paths are there even on a first call. Key 5203 gives "BtnHorse";
// an id without a button gives kNoPath.
std::string SystemOpenProxy::getPathByKey(std::int32_t key) {
    for (const auto& [id, path] : dicMainUIFunctionOpen())
        if (id == key) return path;
    return kNoPath;
}

// The whole path has to match an entry. "BtnHorse" stays still, while
// "GrowthEntrysPrefab/Group/BtnRole" is not listed and is animated.
bool SystemOpenProxy::isIconNeedAnim(const std::string& path) const {
    return std::none_of(std::begin(kIconDoNotNeedAinm), std::end(kIconDoNotNeedAinm),
                        [&path](const char* still) { return path == still; });
}

bool SystemOpenProxy::ListHidesRow(const std::string& hiddenButtonList, std::int32_t row) {
    if (hiddenButtonList.empty()) return false;
    // Whole items are compared as numbers, so "3|12" hides rows 3 and 12 but not row 1. An item
    // that is not a number parses to nothing and matches no row.
    for (const std::string_view item : StringUtil::SplitViews(hiddenButtonList, '|'))
        if (StringUtil::TryParseInt(item) == row) return true;
    return false;
}

bool SystemOpenProxy::isFunctionGroupNeedShow(std::int32_t row) {
    // Before a scene is known nothing is hidden; a scene without a table row is treated the same
    // way below.
    if (!SceneController::curScenePo) return true;
    const ScenePo* scene =
        StaticDataManager::Instance().GetStaticData<ScenePo>(SceneController::curScenePo->id);
    return !scene || !ListHidesRow(scene->hiddenButtonList, row);
}

void SystemOpenProxy::addOpenedSystem(std::int32_t key) {
    if (!openedSystem_) openedSystem_.emplace();
    // Leaving here for a known id keeps the notification below to one per id until the list is
    // cleared.
    if (Contains(openedSystem_, key)) return;
    // Recorded before the notification, so a listener that asks isSystemOpening no longer finds
    // this system due.
    openedSystem_->push_back(key);
    const OpenSystemPo* row = Row(key);
    if (row && row->isNotice == 1) NotifyFacade(NotificationConstant::MAINUI_SYSTEM_OPEN_SHOW);
}

// After this each system counts as not yet announced, so isSystemOpening can be true for it again.
void SystemOpenProxy::clearOpenedDicMainUIFunction() {
    if (openedSystem_) openedSystem_->clear();
}

const std::vector<OpenSystemPo>& SystemOpenProxy::listSystemOpenPop() {
    // The rows are loaded along with the button paths, so this getter works whichever of the two
    // is asked for first.
    initDicMainUIFunction();
    return listSystemOpenPop_;
}

void SystemOpenProxy::addWaitToShowSystem(std::int32_t key, host::GameObject* tran) {
    // The HUD queues before it records the system as announced: a system opened a second time, or
    // queued already, would otherwise get a second pop-up.
    if (Contains(openedSystem_, key)) return;
    // Compared by id alone: a second request for the same system is dropped even if it brings
    // another object.
    if (std::any_of(queWaitToShowSystem_.begin(), queWaitToShowSystem_.end(),
                    [key](const WaitToShowSystem& waiting) { return waiting.Key == key; }))
        return;
    WaitToShowSystem entry;
    entry.Key = key;
    entry.Transform = tran;
    queWaitToShowSystem_.push_back(std::move(entry));
}

// Reads "101|5,102|2" as item 101 five times and item 102 twice. A pair with a missing, extra or
// non-numeric part, such as "101", "101|5|9" or "x|5", is skipped and the others are kept.
std::vector<IdValueVO<std::int32_t, std::int32_t>> SystemOpenProxy::ParseAward(const std::string& award) {
    std::vector<IdValueVO<std::int32_t, std::int32_t>> items;
    if (award.empty()) return items;
    for (const std::string_view pair : StringUtil::SplitViews(award, ',')) {
        const std::vector<std::string_view> parts = StringUtil::SplitViews(pair, '|');
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(parts[0]);
        // The size is tested before the second part is touched, since a pair without '|' has only
        // one.
        const std::optional<std::int32_t> count = parts.size() > 1 ? StringUtil::TryParseInt(parts[1]) : std::nullopt;
        if (parts.size() != 2 || !id || !count) continue;
        items.emplace_back(*id, *count);
    }
    return items;
}

const std::vector<GameSystemVO>& SystemOpenProxy::getListGameSystem() {
    // The list is built once and kept until Reset empties it.
    if (!listGameSystem.empty()) return listGameSystem;
    for (const SystemNoticePo& row : StaticDataManager::Instance().GetStaticData<SystemNoticePo>()) {
        GameSystemVO vo;
        vo.id = row.id;
        vo.name = row.name;
        vo.descripe = row.description;
        vo.award = row.award;
        vo.openLv = row.needLv;
        vo.showListItem = ParseAward(row.award);
        vo.icon = row.icon;
        vo.shortDes = row.shortDes;
        vo.textImage = row.textImage;
        listGameSystem.push_back(std::move(vo));
    }
    // Lowest level first, an order getNextGameSystem relies on. The stable sort keeps rewards of
    // equal level in table order, and "< 0" turns the three-way result into the strict ordering
    // the sort requires.
    std::stable_sort(listGameSystem.begin(), listGameSystem.end(),
                     [](const GameSystemVO& a, const GameSystemVO& b) { return compare(a, b) < 0; });
    return listGameSystem;
}

// Gives the rewards the role can take now: those whose ids are not in the comma-separated list and
// whose level is reached. With ids 1, 2 and 3 at levels 10, 20 and 30, the list "1" and a role of
// level 25, only reward 2 is left. The level order carries over.
std::deque<GameSystemVO> SystemOpenProxy::buildUnTakenGameSystem(const std::string& s) {
    // Works on a copy, because the erasing below would otherwise remove rewards from the shared
    // list.
    std::vector<GameSystemVO> copy = getListGameSystem();
    if (!s.empty()) {
        for (const std::string_view item : StringUtil::SplitViews(s, ',')) {
            const std::optional<std::int32_t> id = StringUtil::TryParseInt(item);
            // An item that is not a number is passed over and the remaining ids still count.
            if (!id) continue;
            std::erase_if(copy, [&id](const GameSystemVO& vo) { return isMatch(vo, *id); });
        }
    }
    const std::int32_t level = RoleLevel();
    std::deque<GameSystemVO> untaken;
    for (const GameSystemVO& vo : copy)
        if (vo.openLv <= level) untaken.push_back(vo);
    return untaken;
}

// Reads listGameSystem as it stands and, being const, cannot build it, so getListGameSystem has to
// have run since the last Reset; otherwise the result is empty.
std::optional<GameSystemVO> SystemOpenProxy::getNextGameSystem() const {
    switch (lvRewardState) {
        case LvRewardState::UN_TAKE:
            if (listGameSystem.empty()) return std::nullopt;
            // The list is sorted by level, so the front is the reward with the lowest one.
            return listGameSystem.front();
        case LvRewardState::IN_TAKE: {
            const std::int32_t level = RoleLevel();
            for (const GameSystemVO& vo : listGameSystem)
                if (vo.openLv > level) return vo;
            return std::nullopt;
        }
        case LvRewardState::ALL_TAKE:
            break;
    }
    return std::nullopt;
}

bool SystemOpenProxy::isSystemRewardOpen(const std::optional<GameSystemVO>& a) const {
    // Accepts getNextGameSystem's result directly; no reward counts as not open.
    return a && RoleLevel() >= a->openLv;
}

void SystemOpenProxy::updateUnTakenSystem(const std::string& s) {
    // Stored before the notification so that listeners can read the new text from histroy.
    histroy = s;
    NotifyFacade(NotificationConstant::LV_REWARD_UPDATE);
}

int SystemOpenProxy::compare(const GameSystemVO& a, const GameSystemVO& b) {
    if (a.openLv > b.openLv) return 1;
    return a.openLv == b.openLv ? 0 : -1;
}

std::vector<OpenSystemPo> SystemOpenProxy::getRecommendSystem(std::int32_t lv) const {
    std::vector<OpenSystemPo> rows;
    for (const OpenSystemPo& row : StaticDataManager::Instance().GetStaticData<OpenSystemPo>())
        if (row.isBattleFail == 1 && row.openLv == lv) rows.push_back(row);
    return rows;
}

std::vector<OpenSystemPo> SystemOpenProxy::getRecommendSuitForLv(std::int32_t lv, std::int32_t count) const {
    // Down from the role's level, only through the levels the table has rows for: the level comes
    // from the server, and a step per level from one as high as 0x7fffffff would stop the frame.
    std::map<std::int32_t, std::vector<OpenSystemPo>, std::greater<>> byLevel;
    for (const OpenSystemPo& row : StaticDataManager::Instance().GetStaticData<OpenSystemPo>())
        if (row.isBattleFail == 1 && row.openLv >= 1 && row.openLv <= lv) byLevel[row.openLv].push_back(row);
    std::vector<OpenSystemPo> result;
    // Highest level first, through std::greater. With count 3 and two rows each at levels 30, 20
    // and 10, the loop takes both of level 30 and both of level 20, then stops; the cut below
    // leaves the level 30 pair and one of level 20.
    for (const auto& [level, rows] : byLevel) {
        // Shuffled within one level only, so a higher level stays ahead of a lower one and the cut
        // below drops a random row of the last level.
        const std::vector<OpenSystemPo> shuffled = RandomUtil::randomSortList(rows);
        result.insert(result.end(), shuffled.begin(), shuffled.end());
        if (static_cast<std::int32_t>(rows.size()) >= count ||
            static_cast<std::int32_t>(result.size()) >= count)
            break;
    }
    // A negative count must not reach the cast, where it would become a huge size. It ends the
    // loop after the first level, whose rows are then returned uncut; a count of 0 gives an empty
    // list.
    if (count >= 0 && static_cast<std::int32_t>(result.size()) > count)
        result.resize(static_cast<std::size_t>(count));
    return result;
}

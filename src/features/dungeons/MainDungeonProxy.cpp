/*
 * Answers questions about the player's party from the team model at the moment of the call, and
 * questions about dungeons from the static tables, so no party data is kept here. The party
 * queries reach the team through MyTeam, and each supplies its own fallback when that gives null.
 * System parameters are read as '|'-separated text through ParamFields and IntField, which turn a
 * missing row into an empty list and a missing field into 0. The novice scene id is kept once it
 * has been read as non-zero, while the getters for the shown level and power read their parameter
 * again on each call.
 */
#include "features/dungeons/MainDungeonProxy.h"

#include <string_view>

#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/DungeonPo.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/DungeonRecords.h"
#include "features/team/model/TeamProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

constexpr std::int32_t kSceneNamedDungeonsParam = 294;
constexpr std::int32_t kNewBieShownParam = 365;
constexpr std::int32_t kNewBieSceneParam = 373;

// Null when there is no team model or the player is in no party. The raw pointer keeps nothing
// alive, so callers use it within one call and never store it.
const TeamSVO* MyTeam() {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->HasMyTeam() ? team->GetMyTeam().get() : nullptr;
}

std::vector<std::string> ParamFields(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row) return {};
    return StringUtil::Split(row->param, '|');
}

// The field as a number; a missing field or one that is no number reads 0.
std::int32_t IntField(const std::vector<std::string>& fields, std::size_t index) {
    if (index >= fields.size()) return 0;
    return StringUtil::TryParseInt(fields[index]).value_or(0);
}

TeamMemberInfo CopyOf(const TeamMemberSVO& member) {
    return TeamMemberInfo{member.GuildName, member.Name, member.RoleID, member.Lv,
                          member.Clan,      member.Camp, member.Gender, member.IsFollow};
}

}  // namespace

// The data model side of this object is what Reset belongs to. Reset clears dungeonID alone, so
// the state, the last info and the novice values outlive it.
MainDungeonProxy::MainDungeonProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

MainDungeonProxy* MainDungeonProxy::Current() { return host::Registered<MainDungeonProxy>(); }

bool MainDungeonProxy::IsCurMainDungeon() const { return IsMainDungeon(dungeonID); }

bool MainDungeonProxy::IsMainDungeon(std::int32_t id) { return GetDungeonTaskType(id) == 1; }

std::int32_t MainDungeonProxy::GetDungeonTaskType(std::int32_t id) {
    const DungeonPo* row = GetDungeonPoByID(id);
    return row ? row->type : 0;
}

const DungeonPo* MainDungeonProxy::GetDungeonPoByID(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<DungeonPo>(id);
}

// The same id serves as key in both tables: if the parameter read "101|205", dungeon 205 would
// take its name from scene row 205 and dungeon 300 from dungeon row 300.
std::string MainDungeonProxy::GetDungeonName(std::int32_t id) {
    bool sceneNamed = false;
    for (const std::string& field : ParamFields(kSceneNamedDungeonsParam)) {
        if (field.empty()) continue;
        // The parsed value is optional, and an empty optional equals no number, so a field that is
        // not a number never matches, not even for id 0.
        if (StringUtil::TryParseInt(field) == id) {
            sceneNamed = true;
            break;
        }
    }
    // A listed dungeon whose scene row is missing gets an empty name; it does not fall back to the
    // dungeon row.
    if (sceneNamed) {
        const ScenePo* scene = StaticDataManager::Instance().GetStaticData<ScenePo>(id);
        return scene ? scene->name : std::string();
    }
    const DungeonPo* row = GetDungeonPoByID(id);
    return row ? row->name : std::string();
}

bool MainDungeonProxy::IsTeam() const { return MyTeam() != nullptr; }

std::int32_t MainDungeonProxy::GetTeamID() const {
    const TeamSVO* team = MyTeam();
    return team ? team->ID : 0;
}

bool MainDungeonProxy::IsTeamCaptain() const {
    const TeamSVO* team = MyTeam();
    return team && team->IsCaptainOfTeam();
}

std::int64_t MainDungeonProxy::GetCaptainRoleID() const {
    const TeamSVO* team = MyTeam();
    return team ? team->CaptainID : 0;
}

// Counts the entries as they stand, null ones included, whereas GetTeamMemberInfo drops nulls, so
// the two sizes can differ.
std::int32_t MainDungeonProxy::GetTeamPeopleNumber() const {
    const TeamSVO* team = MyTeam();
    return team ? static_cast<std::int32_t>(team->Members.size()) : 0;
}

// Only the list is copied. The pointers still lead to the team model's own records, so a change
// made through them reaches the model; GetTeamMemberInfo gives detached copies instead.
std::vector<MainDungeonProxy::Member> MainDungeonProxy::GetTeamAllMemberInfo() const {
    const TeamSVO* team = MyTeam();
    return team ? team->Members : std::vector<Member>{};
}

std::vector<TeamMemberInfo> MainDungeonProxy::GetTeamMemberInfo() const {
    std::vector<TeamMemberInfo> copies;
    for (const Member& member : GetTeamAllMemberInfo())
        if (member) copies.push_back(CopyOf(*member));
    return copies;
}

// Hands out the shared record, not a copy. Null means either no party or no member marked as the
// player.
MainDungeonProxy::Member MainDungeonProxy::GetTeamMemberInfoSelf() const {
    const TeamSVO* team = MyTeam();
    if (!team) return nullptr;
    for (const Member& member : team->Members)
        if (member && member->IsSelf) return member;
    return nullptr;
}

std::optional<TeamMemberInfo> MainDungeonProxy::GetTeamMemberInfoByRoleID(std::int64_t roleId) const {
    for (const TeamMemberInfo& member : GetTeamMemberInfo())
        if (member.RoleID == roleId) return member;
    return std::nullopt;
}

// The -1 tells "not in the party" apart from a member whose clan is 0.
std::int32_t MainDungeonProxy::GetTeamClanByRoleID(std::int64_t roleId) const {
    const std::optional<TeamMemberInfo> member = GetTeamMemberInfoByRoleID(roleId);
    return member ? member->Clan : -1;
}

std::int32_t MainDungeonProxy::GetSingleClanByRoleID(std::int64_t) const {
    const RoleBaseInfoVO* role = GetRoleBaseInfo();
    return role ? role->clan : 0;
}

const RoleBaseInfoVO* MainDungeonProxy::GetRoleBaseInfo() const {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

void MainDungeonProxy::ReadNewBieParams() {
    const std::vector<std::string> shown = ParamFields(kNewBieShownParam);
    lv = IntField(shown, 0);
    power = IntField(shown, 1);
}

// Zero in newBieScene doubles as "not read yet", so the parameters are read again on each call
// until a non-zero scene id turns up, and after that the id is fixed for the life of the proxy.
bool MainDungeonProxy::isInNewBieDungeon() {
    if (newBieScene == 0) {
        newBieScene = IntField(ParamFields(kNewBieSceneParam), 0);
        ReadNewBieParams();
    }
    // The test against 0 keeps an unset parameter from matching a scene, and the null test covers
    // the time when no scene is current.
    return newBieScene != 0 && SceneController::curScenePo && SceneController::curScenePo->id == newBieScene;
}

bool MainDungeonProxy::InNewBieDungeonNow() {
    MainDungeonProxy* dungeons = Current();
    return dungeons && dungeons->isInNewBieDungeon();
}

// Reads the parameter itself, so it does not depend on isInNewBieDungeon having run first. With
// "30|5000" this returns 30 and getNewBieFakePower returns 5000.
std::int32_t MainDungeonProxy::getNewBieFakeLv() {
    ReadNewBieParams();
    return lv;
}

std::int32_t MainDungeonProxy::getNewBieFakePower() {
    ReadNewBieParams();
    return power;
}

void MainDungeonProxy::TeamEnterRaidApply(std::int32_t teamId, std::int32_t dungeonId) {
    const TeamSVO* team = MyTeam();
    if (!team) return;
    bool spectating = false;
    // The loop runs through the whole party instead of stopping at the first spectator, so that
    // each one gets a tip; the request is dropped only afterwards.
    for (const Member& member : team->Members) {
        if (!member || !member->GuanZhan) continue;
        spectating = true;
        PopTips::ShowPopTips("队员" + host::RichText::Escape(member->Name) + "处于观战状态,无法准备");
    }
    if (spectating) return;
    // The ids sent are the caller's; the team looked up above serves only for the spectator check.
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_TEAM_ENTER_RAID_APPLY, DungeonTeamRequest{teamId, dungeonId}));
}

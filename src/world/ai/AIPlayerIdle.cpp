/*
 * Each update takes one of two ways. When the scene controller already holds a captain's id or
 * scene, the hero sets out after a captain in view, or asks the server for the position of one out
 * of view. When it holds neither, the team's own data decides whether to ask. The answer does not
 * come back here, so later updates work from whatever the controller then holds.
 */
#include "world/ai/AIPlayerIdle.h"

#include <optional>

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/scene/Transform.h"
#include "util/math/MapUtil.h"
#include "world/HeroSeams.h"
#include "world/WorldTeamSeams.h"
#include "world/ai/AIPlayerFollowCaptain.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// The captain of a team whose own entry follows it; none otherwise.
std::optional<HeroTeamMember> FollowedCaptain(const std::optional<HeroTeam>& team) {
    // Both entries of the team may be missing, so each is tested before use.
    if (!team || !team->self || !team->self->IsFollow || !team->captain) return std::nullopt;
    return team->captain;
}

void AskWhereTheCaptainIs(const HeroTeam& team, const HeroTeamMember& captain) {
    // A hero who leads the team has no other captain to look for.
    if (team.self->IsCaptain) return;
    ByteArray request(ProtocolIn::CMD_MAP_QUERY_POS);
    request.WriteLong(captain.RoleID);
    NetMgr::Instance().SendRequest(request);
}

}  // namespace

float AIPlayerIdle::followDistance() { return AIPlayerFollowCaptain::followDistance(); }

bool AIPlayerIdle::isFreeToFollow(const Character& hero) {
    if (!hero.fms) return false;
    const int status = hero.fms->currentStatus();
    if (status != CharacterStatusType::IDLE && status != CharacterStatusType::MOVE &&
        status != CharacterStatusType::Battle)
        return false;
    const HeroSeams& sources = HeroSeams::Instance();
    return !(sources.moveInAct());
}

void AIPlayerIdle::update() {
    if (!_me.fms || _me.fms->currentStatus() == CharacterStatusType::DIE) return;
    SceneController* controller = SceneController::instance();
    if (!controller) return;
    const std::optional<HeroTeam> team = WorldTeamSeams::Instance().MyTeam();
    const std::optional<HeroTeamMember> captain = FollowedCaptain(team);
    if (controller->folllowUid != 0 || controller->captainSceneId > 0) {
        if (!isFreeToFollow(_me)) return;
        // With only captainSceneId set there is no character to look up, and the update falls
        // through to the question.
        if (Character* inView =
                controller->folllowUid != 0 ? controller->getCharacter(controller->folllowUid) : nullptr) {
            const glm::vec3 a = _me.Trans().Position();
            const glm::vec3 b = inView->Trans().Position();
            if (MapUtil::getRange(a.x, a.z, b.x, b.z) > followDistance() && _me.aiFms)
                _me.aiFms->changeStatus(AIStatusType::AI_PLAYER_FOLLOW, false);
            // A captain in view ends the update even when near, so no request is sent for it.
            return;
        }
        if (captain) AskWhereTheCaptainIs(*team, *captain);
        return;
    }
    const std::int64_t ownRoleId = _me.characterVo ? _me.characterVo->roleId : 0;
    // Without character data the own id counts as 0.
    if (captain && captain->RoleID != ownRoleId) AskWhereTheCaptainIs(*team, *captain);
}

/*
 * Applies the gathering rules to CHEST characters, finding each one's monster row by its template
 * id and judging by the row's subType. One check only answers yes or no; the other walks the
 * scene's characters and sends the server a gather request for each matching object near the hero.
 * No state is kept between calls.
 */
#include "world/gather/SceneControllerMgr.h"

#include <cmath>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "core/wire/ByteArray.h"
#include "host/scene/Transform.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneCharacters.h"

namespace {

// Reads characterVo without a test, so callers check it first; they also handle a null row.
const NewMonsterPo* RowOf(const Character& character) {
    return StaticDataManager::Instance().GetStaticData<NewMonsterPo>(
        character.characterVo->monsterTemplateId);
}

}  // namespace

bool SceneControllerMgr::canCollet(Character& character) {
    if (!character.characterVo || character.characterVo->type != RoleType::CHEST) return true;
    const NewMonsterPo* row = RowOf(character);
    // A chest whose row is missing still counts as collectable.
    return !row || (row->subType != RoleType::PARKOUR_EFFECT && row->subType != RoleType::SCENE_EFFECT);
}

void SceneControllerMgr::checkAutoBuff() {
    SceneCharacters* scene = CharacterMgr::getInstance().scene();
    if (!scene) return;
    const Character* hero = scene->getCharacter(scene->heroUid());
    if (!hero) return;
    const glm::vec3 at = hero->Trans().Position();
    // A copy: a request never changes the registry, but the walk must not depend on that.
    const std::vector<Character*> characters = scene->characters();
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
        Character* character = *it;
        if (!character->characterVo || character->characterVo->type != RoleType::CHEST) continue;
        const NewMonsterPo* row = RowOf(*character);
        if (!row || (row->subType != RoleType::PARKOUR_AUTOBUFF && row->subType != RoleType::BOX_ZIYUAN))
            continue;
        const glm::vec3 there = character->Trans().Position();
        // Height is ignored: an object 0.3 off in x and 0.4 in z is 0.5 away and is asked for, one
        // 1 off in both is about 1.41 away and is not.
        if (std::hypot(there.x - at.x, there.z - at.z) > kAutoBuffRadius) continue;
        ByteArray request = ByteArray::Create(ProtocolIn::CMD_GATHER);
        request.WriteInt(character->characterVo->id);
        NetMgr::Instance().SendRequest(request);
    }
}

#include "world/RoleWorldSeams.h"

#include <cstdint>
#include <optional>
#include <string>

#include "host/log/UserLines.h"
#include "role/RoleNeighbours.h"
#include "world/Character.h"
#include "world/CharacterVo.h"
#include "world/Hero.h"
#include "world/SceneController.h"

namespace {

Hero* CurrentHero() {
    SceneController* controller = SceneController::instance();
    return controller ? controller->hero() : nullptr;
}

void Wear(CharacterVo& vo, const RoleNeighbours::TitleFields& fields) {
    vo.title = fields.title;
    vo.titleName = fields.titleName;
    vo.titleNo = fields.titleNo;
}

}  // namespace

void InstallRoleWorldSeams() {
    RoleNeighbours::World& world = RoleNeighbours::Get().world;
    world.setHeroTitle = [](const std::string& headText,
                            const std::optional<RoleNeighbours::TitleFields>& record) {
        Hero* hero = CurrentHero();
        if (!hero) return false;
        if (record && hero->characterVo) Wear(*hero->characterVo, *record);
        hero->setTitleName(headText);
        host::UserLines::Say(headText.empty() ? std::string("world: the hero's head bar shows no title")
                                              : "world: the hero's head bar shows the title " + headText);
        return true;
    };
    world.setCharacterTitle = [](std::int64_t roleId, const RoleNeighbours::TitleFields& fields) {
        SceneController* controller = SceneController::instance();
        Character* character = controller ? controller->getCharacterByRoleId(roleId) : nullptr;
        if (!character || !character->characterVo) return false;
        Wear(*character->characterVo, fields);
        character->setTitleName(fields.titleName);
        return true;
    };
}

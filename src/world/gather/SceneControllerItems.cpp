// The characters the scene controller makes without a server record: the preset NPCs of the
// scene's deployment table and the drops of a dead monster.

#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/NewMonsterPo.h"
#include "host/scene/Transform.h"
#include "util/math/MapUtil.h"
#include "util/math/PhysicsUtil.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"
#include "world/gather/TreasureVo.h"

namespace {

// The preset at list index i gets the id 90000 + i, so the first 1000 records stay below 91000,
// where the ids of drop pieces begin.
constexpr std::int32_t kPresetFirstId = 90000;
// A record at this height is dropped onto the ground under its x and z.
constexpr float kOnGround = 150;
// Cast down from a height of 150, a ray of this length reaches y = -150.
constexpr std::int32_t kProbeLength = 300;
constexpr float kDropHover = 1.5f;

}  // namespace

// Loads the scene's deployment table, then makes a character for each record of the two accepted
// monster types. The table is loaded even when the scene has no presets, since isPresetMonster is
// tested only afterwards. While the flag and the table both stand, a further call returns at once
// and adds no preset a second time.
void SceneController::addSceneItemList() {
    if (!curScenePo || (sceneDeployLoaded && sceneDeployEntitiesPo)) return;
    sceneDeployEntitiesPo.emplace();
    sceneDeployEntitiesPo->LoadSceneEntity(curScenePo->id);
    sceneDeployLoaded = true;
    const auto& records = sceneDeployEntitiesPo->sceneDeployEntityRecordPoList;
    if (!records || curScenePo->isPresetMonster != 1) return;
    StaticDataManager& data = StaticDataManager::Instance();
    for (std::size_t i = 0; i < records->size(); ++i) {
        const SceneDeployEntityRecordPo& record = (*records)[i];
        const NewMonsterPo* row = data.GetStaticData<NewMonsterPo>(record.monsterid);
        if (!row || (row->monsterType != RoleType::AIRWALL_FAKE && row->monsterType != RoleType::COLLECTION))
            continue;
        auto vo = std::make_shared<CharacterVo>();
        // Skipped records still use up their index, so ids can have gaps: if only records 0 and 2
        // pass, they become 90000 and 90002.
        vo->id = kPresetFirstId + static_cast<std::int32_t>(i);
        vo->type = row->monsterType;
        vo->pos = glm::vec3(record.x, kOnGround, record.z);
        vo->monsterTemplateId = record.monsterid;
        vo->name(row->name);
        vo->modelAvatar = row->model;
        vo->direct(record.rotate);
        vo->interval = record.interval;
        CharacterMgr::getInstance().addInScene(vo);
    }
}

// Makes one TREASURE character per piece of the drop text. Each starts where the monster died and
// carries its own landing point in targetPos.
void SceneController::dropTreasure(Character& character, const std::string& treasureInfo) {
    if (treasureInfo.empty()) return;
    StaticDataManager& data = StaticDataManager::Instance();
    const std::vector<TreasureVo> pieces = TreasureVo::FromDropText(
        treasureInfo, [&data](std::int32_t itemId) { return data.GetStaticData<NewItemPo>(itemId); });
    const std::int32_t count = static_cast<std::int32_t>(pieces.size());
    if (count == 0) return;
    const glm::vec3 dying = character.Trans().Position();
    const std::int32_t spread = static_cast<std::int32_t>(MapUtil::getTreasureDist(count));
    const std::vector<glm::vec3> points = MapUtil::getItemPosList(spread, dying);
    // Stops at the shorter list: a piece without a point of its own is not made.
    for (std::size_t k = 0; k < pieces.size() && k < points.size(); ++k) {
        const TreasureVo& piece = pieces[k];
        const NewItemPo* item = data.GetStaticData<NewItemPo>(piece.itemId);
        const std::optional<std::int32_t> model =
            item ? StringUtil::TryParseInt(item->dropModel) : std::nullopt;
        // No model also covers a missing item row, so item is not null below this line.
        if (!model) continue;
        glm::vec3 landing =
            PhysicsUtil::getPointByRayToGround(glm::vec3(points[k].x, kOnGround, points[k].z),
                                               glm::vec3(0, -1, 0), kProbeLength, WorldLayers::NAV);
        // An exact zero vector is read as a ray that met no ground; the piece then lands on the
        // spread point itself.
        if (landing == glm::vec3(0)) landing = points[k];
        auto vo = std::make_shared<CharacterVo>();
        vo->id = piece.id;
        vo->type = RoleType::TREASURE;
        vo->pos = glm::vec3(dying.x, kOnGround, dying.z);
        vo->targetPos = landing + glm::vec3(0, kDropHover, 0);
        vo->treasureIndex = static_cast<std::int32_t>(k);
        // Counted before the model check, so it can exceed the number of characters made, and
        // treasureIndex can skip values.
        vo->treasureCount = count;
        vo->monsterTemplateId = piece.id;
        vo->treasureQuality = piece.quality;
        vo->name(piece.showNum != 0 ? std::to_string(piece.showNum) + item->name : item->name);
        vo->modelAvatar = *model;
        // The head bar writes this straight after a # in the colour tag of a TREASURE name.
        vo->otherValue = NewItemPo::GetQualityHexColor(piece.quality);
        CharacterMgr::getInstance().addInScene(vo);
    }
}

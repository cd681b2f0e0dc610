/*
 * Brings characters into the scene in two steps and governs which of them are seen. addInScene
 * builds the character from its record and queues the record; update then loads one model at a
 * time, nearest to the hero first, and onModelLoaded attaches it and applies the visibility rules.
 * The queue, the loading flag and the load ticket are shared by these steps, so clearing or
 * removing has to keep them consistent. The remaining methods count, show, hide, find or remove
 * characters already in the scene.
 */
#include "world/characters/CharacterMgr.h"
#include "core/facts/SharedFactsSeams.h"
#include "world/CharacterMgrSeams.h"
#include "world/characters/CharacterMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "assets/AssetBundleLoadMode.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/records/CareerPo.h"
#include "core/records/DressPo.h"
#include "core/records/HeroPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/RobotPo.h"
#include "core/records/SystemParamPo.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Knight.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/characters/PetPo.h"
#include "world/characters/Player.h"
#include "world/characters/Robot.h"
#include "world/characters/RoleType.h"
#include "world/characters/WeddingCar.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/scene/SceneCharacters.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

template <class T>
T* Row(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<T>(id);
}

// The gather limit of chests (system parameter 126), when it is a number.
std::optional<std::int32_t> ChestGatherLimit() {
    // No row, text that does not start with a number, or a number too large gives no limit.
    // Trailing text is ignored, so "12a" reads as 12.
    const SystemParamPo* row = Row<SystemParamPo>(126);
    if (!row) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, rc] = std::from_chars(row->param.data(), row->param.data() + row->param.size(), value);
    if (rc != std::errc()) return std::nullopt;
    return value;
}

bool IsRobotPlayer(const Character& character) {
    // A record can be of type PLAYER and still be a robot; the nonzero robotId tells them apart.
    return character.characterVo && character.characterVo->robotId != 0;
}

void Show(Character& character, bool visible) { character.setVisibel(visible); }

}  // namespace

void CharacterMgr::ResetForTests() {
    isShowOtherRoles = true;
    modelLoader_ = nullptr;
    Singleton<CharacterMgr>::ResetForTests();
}

// The record is changed as well as read: names, models and levels from the tables are written into
// it, and the later model load uses modelAvatar from there. Standard exceptions are logged here
// and do not reach the caller.
void CharacterMgr::addInScene(std::shared_ptr<CharacterVo> characterVo) {
    if (!characterVo || !scene_) return;
    try {
        // A second record with an id already in the scene is ignored, and the first one stays as
        // it is.
        if (scene_->getCharacter(characterVo->id)) return;
        const std::int32_t type = characterVo->type;
        // Only players and knights are held back by the crowd; monsters, NPCs and the rest still
        // enter. A count equal to MAX_CROWD admits one more, and a refused record is not queued
        // for later.
        if ((type == RoleType::PLAYER || type == RoleType::KNIGHT) && scene_->characterCount() > MAX_CROWD)
            return;

        // Bundles load from the server: a player whose model the patcher has not downloaded yet
        // wears its career's default model.
        if (type == RoleType::PLAYER &&
            AssetBundleManagerSettings::LoadMode() == AssetBundleLoadMode::Server) {
            // With no resource row there is no bundle name to check, and the model stays as the
            // record gave it.
            if (const ResourcePo* model =
                    ResourcesMgr::getInstance().getResourcePo(characterVo->modelAvatar)) {
                if (!AssetBundleManager::IsAssetBundleDownloaded(
                        SceneObjectFactory::modelBundleName(*model))) {
                    // The record's clanId serves as the key of the career table.
                    if (const CareerPo* career = Row<CareerPo>(characterVo->clanId)) {
                        characterVo->modelAvatar = career->defaultModel;
                    }
                }
            }
        }

        bool atFront = false;
        Character* built = nullptr;
        const glm::vec3 pos = characterVo->pos;
        const glm::vec3 rotation(0, 0, 0);
        switch (type) {
            case RoleType::PLAYER:
            case RoleType::MIRROR:
                built = SceneObjectFactory::createRole(characterVo, pos, rotation);
                break;
            case RoleType::KNIGHT:
                if (const HeroPo* hero = Row<HeroPo>(characterVo->heroId)) {
                    // Set before the queue sees the record, since updateQueue takes the model id
                    // from it.
                    characterVo->modelAvatar = hero->model;
                    built = SceneObjectFactory::createKnight(characterVo, pos, rotation);
                } else {
                    DebugUtil::log("未找到角色的HeroPo heroId：" + std::to_string(characterVo->heroId),
                                   DebugUtil::ERROR);
                }
                break;
            case RoleType::ROBOT:
                if (const RobotPo* robot = Row<RobotPo>(characterVo->robotId)) {
                    characterVo->modelAvatar = robot->model;
                    characterVo->weaponAvatar = robot->weaponAvatar;
                    characterVo->clanId = robot->careerId;
                    characterVo->bodyDressId = SceneObjectFactory::getDefaultDressId(robot->careerId);
                    built = SceneObjectFactory::createRobot(characterVo, robot, pos, rotation);
                } else {
                    DebugUtil::log("未找到角色的RobotPo robotId：" + std::to_string(characterVo->robotId),
                                   DebugUtil::ERROR);
                }
                break;
            case RoleType::PET:
                if (const PetPo* pet = Row<PetPo>(characterVo->petId)) {
                    characterVo->modelAvatar = pet->model;
                    // Pets are built by the knight factory; they differ from knights in the table
                    // their model comes from.
                    built = SceneObjectFactory::createKnight(characterVo, pos, rotation);
                } else {
                    DebugUtil::log("未找到角色的PetPo petId：" + std::to_string(characterVo->petId),
                                   DebugUtil::ERROR);
                }
                break;
            case RoleType::TREASURE: {
                // A treasure has no table row to look up, so a default row with only the name
                // filled in is given to the factory.
                NewMonsterPo row;
                row.name = characterVo->name();
                built = &SceneObjectFactory::createNpc(characterVo, row, pos, rotation);
                break;
            }
            default: {
                // The types not named above take their name, level and model from the monster
                // table.
                const NewMonsterPo* row = Row<NewMonsterPo>(characterVo->monsterTemplateId);
                if (!row) {
                    DebugUtil::log("未找到角色的NewMonsterPo monsterTemplateId：" +
                                       std::to_string(characterVo->monsterTemplateId),
                                   DebugUtil::ERROR);
                    break;
                }
                characterVo->lv = row->lv;
                characterVo->name(row->name);
                characterVo->modelAvatar = row->model;
                if (type == RoleType::CHEST) {
                    Character* hero = scene_->getCharacter(scene_->heroUid());
                    const auto limit = ChestGatherLimit();
                    // The limit applies only when the hero, its gather counts and a numeric limit
                    // all exist; otherwise the chest is built.
                    if (hero && hero->characterVo && hero->characterVo->gatherDic && limit) {
                        const auto& gathered = *hero->characterVo->gatherDic;
                        const auto found = gathered.find(characterVo->monsterTemplateId);
                        // With a limit of 5, a chest type gathered 5 times is neither built nor
                        // queued, while one gathered 4 times still appears.
                        if (found != gathered.end() && found->second >= *limit) return;
                    }
                }
                if (type == RoleType::NPC || type == RoleType::CHEST || type == RoleType::COLLECTION ||
                    type == RoleType::AIRWALL || type == RoleType::AIRWALL_FAKE) {
                    if (SceneObjectFactory::isWeddingNPC(characterVo->monsterTemplateId)) {
                        built = &SceneObjectFactory::createWeddingCar(characterVo, *row, pos, rotation);
                    } else {
                        built = &SceneObjectFactory::createNpc(characterVo, *row, pos, rotation);
                    }
                } else if (type == RoleType::MONSTER) {
                    // Copied because the clan boss name is written into it; the table's row is
                    // shared and must keep its own name.
                    NewMonsterPo monster = *row;
                    if (monster.subType == RoleType::MONSTER_CLAN_BOSS &&
                        CharacterMgrSeams::Instance().clanBossName.Filled()) {
                        monster.name = CharacterMgrSeams::Instance().clanBossName();
                        characterVo->name(monster.name);
                    }
                    // Empty and "0" both mean no debut. A monster that has one cannot be selected
                    // for now and its record goes to the front of the queue.
                    if (!monster.debutType.empty() && monster.debutType != "0") {
                        characterVo->isCanSelect = false;
                        atFront = true;
                    }
                    if (const ResourcePo* model = ResourcesMgr::getInstance().getResourcePo(monster.model)) {
                        if (model->damageHeight != 0) {
                            // The table holds tenths: 25 becomes 2.5. A zero leaves the record's
                            // height alone, and a height of 0 makes the hit numbers use the
                            // model's bounds.
                            characterVo->damageHeight = static_cast<float>(model->damageHeight) * 0.1f;
                        }
                    }
                    built = &SceneObjectFactory::createMonster(characterVo, monster, pos, rotation);
                }
                break;
            }
        }
        // The character has to be in the scene before its turn in the queue, because updateQueue
        // discards records whose id is not found there. A record for which nothing was built is
        // queued too and is dropped that way.
        if (built) scene_->addCharacter(*built);
        if (atFront) {
            // The front place decides the order as long as the hero is absent. Once the hero is
            // there, updateQueue sorts by distance and the place settles only ties.
            listCharacter_.insert(listCharacter_.begin(), characterVo);
        } else {
            listCharacter_.push_back(characterVo);
        }
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("CharacterMgr.addInScene: ") + error.what(), DebugUtil::ERROR);
    }
}

void CharacterMgr::update() {
    const host::Engine* engine = host::Engine::Current();
    // The queue advances on every fourth frame, which spreads the model loads: at 60 frames a
    // second, at most 15 are started.
    if (!engine || engine->Time().frameCount % 4 != 0) return;
    updateQueue();
}

// Also prunes: a record whose character has left the scene gets no key and is missing from the
// result. With distances 9, gone and 4 the keys are (9, 0) and (4, 2), and the queue ends as the
// third record followed by the first.
void CharacterMgr::sortByDistance(std::vector<std::shared_ptr<CharacterVo>>& queue, SceneCharacters& scene,
                                  const glm::vec3& from) {
    // Each distance once: the comparison reads the cached figure, not the transforms, and the sort
    // moves (distance, place) pairs rather than the records.
    std::vector<std::pair<float, std::uint32_t>> keyed;
    keyed.reserve(queue.size());
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (Character* character = scene.getCharacter(queue[i]->id)) {
            keyed.emplace_back(glm::distance(from, character->Trans().Position()),
                               static_cast<std::uint32_t>(i));
        }
    }
    // Stable, so records at equal distance keep their order in the queue.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<CharacterVo>> sorted;
    sorted.reserve(keyed.size());
    // Each place occurs once among the keys, so no record is moved from twice.
    for (const auto& [distance, place] : keyed) sorted.push_back(std::move(queue[place]));
    queue = std::move(sorted);
}

void CharacterMgr::updateQueue() {
    // One load at a time: while isLoading_ is set, the queue waits.
    if (!scene_ || listCharacter_.empty() || isLoading_) return;
    if (Character* hero = scene_->getCharacter(scene_->heroUid())) {
        sortByDistance(listCharacter_, *scene_, hero->Trans().Position());
    } else {
        // Without a hero there is nothing to measure from, so the order stays and only departed
        // characters are removed. Going backwards keeps an erase from shifting entries not yet
        // looked at.
        for (std::size_t i = listCharacter_.size(); i-- > 0;) {
            if (!scene_->getCharacter(listCharacter_[i]->id))
                listCharacter_.erase(listCharacter_.begin() + i);
        }
    }
    if (listCharacter_.empty()) return;
    std::shared_ptr<CharacterVo> record = listCharacter_.front();
    // Taken out before the load starts, so a model that fails to load is not tried again from the
    // queue.
    listCharacter_.erase(listCharacter_.begin());
    if (!scene_->getCharacter(record->id)) return;
    // Set before the loader is called, because a loader may answer at once; setting it afterwards
    // would undo the reset in onModelLoaded and stop the queue.
    isLoading_ = true;
    // The ticket tells loads apart. If load 7 is running when the queue is cleared and load 8
    // begins, the late answer of 7 does not match and leaves the guard of 8 in place.
    const std::uint64_t ticket = ++loadTicket_;
    const std::int32_t uid = record->id;
    loadingUid_ = uid;
    const std::int32_t modelId = record->modelAvatar;
    // The callback carries plain numbers, not the character, which may have been removed by the
    // time the model arrives.
    auto loaded = [uid, ticket, modelId](AssetObject asset) {
        CharacterMgr& manager = getInstance();
        host::GameObject* model = asset ? SceneObjectFactory::instantiateModel(asset, modelId) : nullptr;
        manager.onModelLoaded(uid, ticket, model);
    };
    // A loader that has been set takes the place of the resource manager but has to call the same
    // callback, or the queue stays blocked.
    if (modelLoader_) {
        modelLoader_(modelId, std::move(loaded));
    } else {
        loadModelTemplate(modelId, std::move(loaded));
    }
}

void CharacterMgr::loadModelTemplate(std::int32_t modelId, std::function<void(AssetObject)> loaded) {
    ResourcesMgr::getInstance().getTemplateAsync(modelId, std::move(loaded), AssetType::Prefab, true, true);
}

void CharacterMgr::onModelLoaded(std::int32_t uid, std::uint64_t ticket, host::GameObject* model) {
    // Whatever became of the character, this load is over; a load the queue forgot (it was
    // cleared since) leaves the guard of the newer one alone.
    if (ticket == loadTicket_) isLoading_ = false;
    // A failed load leaves the character in the scene without a model.
    if (!model) return;
    Character* character = scene_ ? scene_->getCharacter(uid) : nullptr;
    if (!character || character->hasDestroyed) {
        // The model has already been instantiated, and with its character gone nothing else would
        // remove it.
        host::Engine::Destroy(*model);
        return;
    }
    const host::Transform& at = character->Trans();
    // Uses the character's present position and angles, as it may have moved since it was queued.
    character->addModelObj(*model, at.Position(), at.EulerAngles(), false);
    // Comes after the model is attached, so the player count in the rules includes the newcomer.
    applyShownRules(*character);
}

// Only ever hides: a character that passes the rules keeps the visibility it had.
void CharacterMgr::applyShownRules(Character& character) {
    if (!character.characterVo || !scene_) return;
    const std::int32_t type = character.characterVo->type;
    const bool hero = character.characterVo->id == scene_->heroUid();
    if (SharedFactsSeams::PlayingCG() || !isShowOtherRoles) {
        // During a cutscene, or while other roles are switched off, NPCs and the hero are left
        // alone and the rest are hidden. The crowd limit is not consulted in that case.
        if (type != RoleType::NPC && !hero) Show(character, false);
        return;
    }
    // The count includes this player. With a limit of 10 the tenth stays, since 10 is not below
    // 10, and the eleventh is hidden. Robots are neither counted nor hidden.
    if (type == RoleType::PLAYER && !IsRobotPlayer(character) && !hero &&
        CharacterMgrSeams::Instance().peopleNum.Filled() &&
        CharacterMgrSeams::Instance().peopleNum() < getRoleNumByType(RoleType::PLAYER)) {
        Show(character, false);
    }
}

void CharacterMgr::checkPlayerNum() {
    if (!scene_) return;
    const int layer = host::Layers::NameToLayer("Character1");
    // A negative index means the layer name is not defined, and there is nothing to assign.
    if (layer < 0) return;
    const std::int32_t heroId = scene_->heroUid();
    int seen = 0;
    for (Character* character : scene_->characters()) {
        if (!character->characterVo || character->characterVo->type != RoleType::PLAYER ||
            character->characterVo->id == heroId) {
            continue;
        }
        // The first three other players, in the scene's order, are left as they are. The count
        // rises before the model check, so a player still waiting for a model takes up one of the
        // three places.
        if (++seen <= 3) continue;
        if (character->GetGameObject().Layer() == 0 || !character->modelObj) continue;
        // Goes through the direct children; the model object itself is not given the layer here.
        for (std::size_t i = 0; i < character->modelObj->ChildCount(); ++i) {
            character->modelObj->GetChild(i).SetLayer(layer);
        }
    }
}

void CharacterMgr::delSceneCharacter(std::int32_t id) {
    // A record still queued for this id is not touched here; updateQueue drops it once the
    // character is no longer found.
    if (scene_) scene_->delCharacter(id);
}

void CharacterMgr::clearQueueList() {
    listCharacter_.clear();
    // A load under way is not cancelled. Its answer still reaches onModelLoaded, which destroys
    // the model if the character has gone.
    isLoading_ = false;
}

void CharacterMgr::removeAllRoles(bool isRemoveSelf) {
    DebugUtil::log("移除场景所有角色", DebugUtil::INFO);
    if (scene_) {
        const std::int32_t heroId = scene_->heroUid();
        // The ids are gathered first, because deleting while walking the scene's characters would
        // change the collection under the loop.
        std::vector<std::int32_t> ids;
        for (Character* character : scene_->characters()) {
            if (!character->characterVo) continue;
            const CharacterVo& record = *character->characterVo;
            // Collection objects survive this call, whatever isRemoveSelf says.
            if (record.type == RoleType::COLLECTION) continue;
            if (record.id == heroId && !isRemoveSelf) continue;
            ids.push_back(record.id);
        }
        // Covers a hero the loop passed over, for instance one without a record, so that
        // isRemoveSelf still holds.
        if (isRemoveSelf && heroId != 0 && std::find(ids.begin(), ids.end(), heroId) == ids.end() &&
            scene_->getCharacter(heroId)) {
            ids.push_back(heroId);
        }
        for (const std::int32_t id : ids) scene_->delCharacter(id);
    }
    clearQueueList();
}

int CharacterMgr::getRoleNumByType(std::int32_t type) {
    if (!scene_) return 0;
    const std::int32_t heroId = scene_->heroUid();
    int count = 0;
    for (Character* character : scene_->characters()) {
        const CharacterVo* record = character->characterVo.get();
        // The hero and robots are left out, and below only characters that already have a model
        // are counted.
        if (!record || record->type != type || record->id == heroId || record->robotId != 0) continue;
        if (character->modelObj) ++count;
    }
    return count;
}

void CharacterMgr::setRoleShowNum(std::int32_t type, int showNum) {
    if (!scene_) return;
    const std::int32_t heroId = scene_->heroUid();
    int shown = 0;
    for (Character* character : scene_->characters()) {
        const CharacterVo* record = character->characterVo.get();
        if (!record || record->type != type || record->id == heroId) continue;
        // The first showNum of the type, in the scene's order, are shown and the others hidden:
        // with 2 of 5, the first two are seen. Zero hides them all. Robots count here, unlike in
        // getRoleNumByType.
        Show(*character, shown < showNum);
        ++shown;
    }
}

void CharacterMgr::setRolesVisibel(bool visibel, std::int32_t ignoreType) {
    if (scene_) {
        const std::int32_t heroId = scene_->heroUid();
        // A limit of -1 means that no limit has been provided.
        const int limit =
            CharacterMgrSeams::Instance().peopleNum.Filled() ? CharacterMgrSeams::Instance().peopleNum() : -1;
        int players = 0;
        for (Character* character : scene_->characters()) {
            const CharacterVo* record = character->characterVo.get();
            if (!record || record->id == heroId || record->type == ignoreType) continue;
            if (record->type == RoleType::NPC) {
                // NPCs whose row has showNpc 0 keep their present state, whether the call shows or
                // hides.
                if (const auto* npc = dynamic_cast<const NPC*>(character);
                    npc && npc->monsterPo.showNpc == 0) {
                    continue;
                }
            }
            if (visibel && record->type == RoleType::PLAYER && record->robotId == 0) {
                // Real players over the limit are not hidden, just left as they were, while robots
                // fall through to the plain setting below.
                if (limit < 0 || players < limit) Show(*character, true);
                ++players;
                continue;
            }
            Show(*character, visibel);
        }
    }
    // Stored even without a scene, because applyShownRules reads it for models that arrive later.
    isShowOtherRoles = visibel;
}

void CharacterMgr::setRolesNameVisibel(bool visibel) {
    if (!scene_) return;
    for (Character* character : scene_->characters()) {
        if (character->characterInfoBar) character->characterInfoBar->SetActive(visibel);
    }
}

void CharacterMgr::resetRolesInfoBar() {
    if (!scene_) return;
    for (Character* character : scene_->characters()) {
        if (!character->characterVo) continue;
        const std::int32_t type = character->characterVo->type;
        if (type != RoleType::PLAYER && type != RoleType::ROBOT) continue;
        if (CharacterInfoBar* bar = character->infoBar()) bar->initInfoBar();
    }
}

void CharacterMgr::setRoleListIsShow(const std::vector<std::int32_t>& roleList, bool visibel) {
    if (!scene_) return;
    const std::int32_t heroId = scene_->heroUid();
    for (const std::int32_t id : roleList) {
        // The hero's visibility is not changed by a list, even one that contains its id.
        if (id == heroId) continue;
        if (Character* character = scene_->getCharacter(id)) Show(*character, visibel);
    }
}

Character* CharacterMgr::getNearbyCharacter(const glm::vec3& targetPos, std::int32_t type, float dis) {
    if (!scene_) return nullptr;
    Character* nearest = nullptr;
    // The search radius doubles as the first best distance, so characters beyond it never qualify.
    float best = dis;
    for (Character* character : scene_->characters()) {
        if (!character->characterVo || character->characterVo->type != type) continue;
        const glm::vec3 at = character->Trans().Position();
        // Height is ignored: an offset of 3 in x and 4 in z is a distance of 5, however far apart
        // the two are vertically.
        const float distance = std::hypot(at.x - targetPos.x, at.z - targetPos.z);
        // The comparison admits a character exactly on the radius, and of two at the same distance
        // the later one wins.
        if (distance <= best) {
            best = distance;
            nearest = character;
        }
    }
    return nearest;
}

// Gives the model to wear: the dress's resource when the dress has a row, otherwise the avatar
// unchanged. An avatar of 0 stays 0 even with a dress.
std::int32_t CharacterMgr::ParseAvatarAndDressId(std::int32_t avatar, std::int32_t dressId) {
    if (avatar == 0 || dressId == 0) return avatar;
    const DressPo* dress = Row<DressPo>(dressId);
    return dress ? dress->resourceId : avatar;
}

std::shared_ptr<CharacterVo> CharacterMgr::checkListCharacter(std::int32_t uid) const {
    for (const auto& record : listCharacter_) {
        if (record->id == uid) return record;
    }
    return nullptr;
}

bool CharacterMgr::waitsForModel(std::int32_t uid) const {
    // The record being loaded has already left the queue, so both places are checked. loadingUid_
    // keeps its value after a load ends and means something only while isLoading_ is set.
    return (isLoading_ && loadingUid_ == uid) || checkListCharacter(uid) != nullptr;
}

bool CharacterMgr::IsVisible(const host::Bounds& bounds, const glm::mat4& viewProjection) {
    // The six planes of the frustum from the rows of the matrix; the box is out when it lies wholly
    // behind one of them.
    const glm::vec3 center = bounds.center;
    const glm::vec3 extents = bounds.Extents();
    for (int plane = 0; plane < 6; ++plane) {
        // Planes 0 and 1 use row 0, 2 and 3 row 1, 4 and 5 row 2; even ones add the row to the
        // last row and odd ones subtract it.
        const int row = plane / 2;
        const float sign = plane % 2 == 0 ? 1.0f : -1.0f;
        glm::vec4 p;
        for (int column = 0; column < 4; ++column) {
            // glm stores columns, so the second index selects the row, and index 3 is the row that
            // yields w.
            p[column] = viewProjection[column][3] + sign * viewProjection[column][row];
        }
        const glm::vec3 normal(p.x, p.y, p.z);
        // The reach is the box's half size along the plane's normal. The planes need no
        // normalizing, because only the sign of the sum is used.
        const float reach = extents.x * std::fabs(normal.x) + extents.y * std::fabs(normal.y) +
                            extents.z * std::fabs(normal.z);
        // With normal (1, 0, 0), p.w 3 and half width 1, a center at x -5 gives -1 and is out; at
        // -4 the sum is 0 and the box still counts as visible.
        if (glm::dot(normal, center) + p.w + reach < 0) return false;
    }
    // A box near a corner of the frustum can pass all six tests while lying outside, so true means
    // possibly visible and false means certainly not.
    return true;
}

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

#include "assets/AssetObject.h"

struct ModelVariable;
struct NewMonsterPo;
struct ResourcePo;
struct RobotPo;
namespace host {
class GameObject;
}
class Character;
class CharacterVo;
class Horse;
class Knight;
class Monster;
class NPC;
class PatrolNPC;
class Player;
class Robot;
class WeddingCar;
class Hero;

// The builder of world objects. Each builder makes the character's object under its root and on
// its layer, inactive; adds the component of its class with the record, its collider, mover,
// navigation agent and battle entity; places it, puts it on the ground below and activates it last,
// so that the components wake with everything in place. Models come later: the character registry
// queues them, except for the hero, mounts, cutscene actors and patrols, whose builders load them.
class SceneObjectFactory {
public:
    // Monster table ids of the wedding parade's cars, and of all its NPCs (cars included).
    static bool isWeddingCar(std::int32_t id) { return id >= 201003911 && id <= 201003916; }
    static bool isWeddingNPC(std::int32_t id) { return id >= 201003911 && id <= 201003922; }

    // The patrols walking now, as (npc id, task id), in the order they set out; a pair may repeat.
    static inline std::vector<std::pair<std::int32_t, std::int32_t>> listPatrolingNPC;

    // The hero, hidden until its model is in: then placed, activated, the callback runs,
    // onMainUIComplete when the HUD is already open, "ROLE_LOGIN_GAME_SERVER_SUCCESS", the patrols
    // forgotten, the camera on it (with the flag), the battle effects preloaded. A model that does
    // not load is logged and the hero stays hidden. None for a null record.
    static Hero* createHero(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& position,
                            const glm::vec3& rotation, bool setCameraTarget,
                            std::function<void(Hero&)> onModelReady = {});
    // Players and mirrors, under the Player root, dressed; none for a null record.
    static Player* createRole(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& pos,
                              const glm::vec3& rotation);
    // NPCs: kinds 5, 6, 7, 9 on layer 13 under the Item root, 1 and 2 on layer 10 under the Monster
    // root with a mover, any other kind at the top of the scene on layer 0; only a robot record
    // steers with an agent.
    static NPC& createNpc(std::shared_ptr<CharacterVo> characterVo, const NewMonsterPo& monsterPo,
                          const glm::vec3& pos, const glm::vec3& rotation);
    static Monster& createMonster(std::shared_ptr<CharacterVo> characterVo, const NewMonsterPo& monsterPo,
                                  const glm::vec3& pos, const glm::vec3& rotation);
    // Wedding cars always get the agent; kinds 1 and 2 go under the Monster root on layer 10.
    static WeddingCar& createWeddingCar(std::shared_ptr<CharacterVo> characterVo,
                                        const NewMonsterPo& monsterPo, const glm::vec3& pos,
                                        const glm::vec3& rotation);
    static PatrolNPC& createPatrolNPC(std::shared_ptr<CharacterVo> characterVo, const NewMonsterPo& monsterPo,
                                      const glm::vec3& pos, const glm::vec3& rotation);
    // Companions and pets; none for a null record.
    static Knight* createKnight(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& pos,
                                const glm::vec3& rotation);
    // nullptr without a robot row.
    static Robot* createRobot(std::shared_ptr<CharacterVo> characterVo, const RobotPo* robotPo,
                              const glm::vec3& pos, const glm::vec3& rotation);
    // A mount of the rider: hidden under the Player root until the row's model arrives, then placed,
    // dropped, activated and handed to the callback. When the model fails nothing is called and the
    // mount is disposed.
    static Horse& createHorse(std::shared_ptr<CharacterVo> characterVo, const NewMonsterPo& monsterPo,
                              const glm::vec3& position, const glm::vec3& rotation, Character* rider,
                              std::function<void(Horse&)> callback);
    // A cutscene actor "stroyModel_<id>" under the running cutscene's root (the scene's top without
    // one), a Hero for id 0: its model from the path's "mode_bundle_", then its animator state, the
    // ghost on "addGhost", the skins, and the callback with the id. None for a null record.
    static Character* createStoryRole(std::int32_t storyId, std::shared_ptr<CharacterVo> characterVo,
                                      const std::string& modelPath, const glm::vec3& pos,
                                      const glm::vec3& rotation, const std::string& extraValue,
                                      std::function<void(std::int32_t)> callback = {});
    // A quest's patrol: a client-only record from the monster row (its npcType, speed, model and
    // name; 100 hp) at the first point of the row's guidance path, remembered by (npc id, task id),
    // its model loading. None, logged, for a row the table lacks or a path without a point.
    static PatrolNPC* addPatrolNPC(std::int32_t npcId, std::int32_t taskId);
    static void addPatroling(std::int32_t npcId, std::int32_t taskId);
    // Forgets the first pair equal to (npc id, task id), if any.
    static void delPatroling(std::int32_t npcId, std::int32_t taskId);
    // A patrol of the task is still walking.
    static bool getPatrolingState(std::int32_t taskId);
    static const std::vector<std::pair<std::int32_t, std::int32_t>>& patrolings() { return listPatrolingNPC; }
    static void ResetForTests();

    // A copy of the weapon template of the resource, handed with its slot (0 the right or only hand,
    // 1 the left); nothing when it does not load.
    static void createWeapon(std::int32_t resId, int index,
                             std::function<void(host::GameObject&, int)> callback);
    // A copy of the wing template inside a new object "wing" that carries the WingEffect, restarted
    // every whole second of the show interval of the dress whose resource it is (under a second:
    // never). Nothing when the template does not load or no dress has the resource (logged).
    static void createWing(std::int32_t resId, std::function<void(host::GameObject&)> callback);
    // A copy of the effect template under the Particle root, handed to the callback; nothing
    // happens when the template does not load.
    static void createEffect(std::int32_t resId, std::function<void(host::GameObject&)> callback);
    // The same for the effect of that file name from its "effect_bundle_".
    static void createEffect(const std::string& folderPath, const std::string& fileName,
                             std::function<void(host::GameObject&)> callback);

    // Preview models for the screens. The player model of the resource (its gender's id where the
    // resource names two), at the position and rotation, level of detail off, its clan's animator
    // following; its hair and cloth bones wake 0.5 s after it shows.
    static void createUIRole(std::int32_t modelId, std::int32_t clanId, std::int32_t gender,
                             const glm::vec3& position, const glm::vec3& rotation,
                             std::function<void(host::GameObject&)> callback);
    // The dressed body model of the variable (the undressed one while the dress's bundle is not
    // downloaded), at the origin; the callback gets the variable with its Model set.
    static void createUIRole(ModelVariable mv, std::function<void(ModelVariable)> callback);
    // The model of a player resource for a gender: a "|"-joined pair names the first for gender 1
    // and the second for the others; any other text keeps the resource's own id. None when the part
    // is no whole number.
    static std::optional<std::int32_t> GenderModelId(std::string_view profab, std::int32_t modelId,
                                                     std::int32_t gender);
    // Plain copies, where the template puts them.
    static void createUINpc(std::int32_t modelId, std::function<void(host::GameObject&)> callback);
    static void createUITovan(std::int32_t modelId, std::function<void(host::GameObject&)> callback);

    // Loads the model template of the record's body avatar and hands a copy, at the origin, to the
    // character's addModelObj, unless the character is gone or disposed by then. A template that
    // does not load, or does not read as a template, leaves the character without a model.
    static void loadModel(const CharacterVo& characterVo, Character& character);
    // A copy of a loaded model template at the origin, parented nowhere; nullptr (logged) when the
    // asset is none or reads as no template.
    static host::GameObject* instantiateModel(const AssetObject& asset, std::int32_t modelId);
    // 0 for career 0; else the number at 2 x career - 2 of system parameter 128 split at "|".
    static std::int32_t getDefaultDressId(std::int32_t career);
    // The bundle of a model resource, without ".bundle": "mode_bundle_" and its path, in the lower
    // case bundles are named and listed in.
    static std::string modelBundleName(const ResourcePo& model);

    // Skins. A dress's body texture, the four face-part textures of a face code and a specular map,
    // in the slots: 0 body, 1 to 4 face parts 1 to 4, 5 specular. A slot whose load gave no texture
    // stays empty.
    using SkinTextureSet = std::array<AssetObject, 6>;
    // Nothing, the body texture of a dress without face parts, or the slots.
    using SkinTextures = std::variant<std::monostate, AssetObject, SkinTextureSet>;

    // The units, tens, hundreds and thousands digits of a face code.
    static std::array<std::int32_t, 4> GetFaceIds(std::int32_t faceId);
    // Loads the dress's textures and puts them on the materials of the model's first skinned mesh
    // (the first material, then the others by name): a body texture alone on the first material,
    // slot i on material i, the specular map on the first material when it takes one. A model
    // without a skinned mesh or with more materials than slots takes nothing (logged). Then the
    // callback, if any, gets the model, also when nothing was found; not when the model is gone.
    static void GetSkinTexture(std::int32_t dressId, std::int32_t faceId, host::GameObject& model,
                               std::function<void(host::GameObject&)> callback = {});
    // The texture form: what the dress gives, one load after the other. Nothing for dress 0, a dress
    // without a row or a texture name without "_", and, in the server load mode, a bundle not yet
    // downloaded.
    static void GetSkinTexture(std::int32_t dressId, std::int32_t faceId,
                               std::function<void(SkinTextures)> callback, bool specular);
    // Face texture faceId (0 counts as 1) of the dress on material matIndex of that order. Nothing for
    // a dress without a row, an index outside the materials or, in the server load mode, a bundle not
    // yet downloaded.
    static void UpdateFaceByIndex(std::int32_t dressId, std::int32_t matIndex, std::int32_t faceId,
                                  host::GameObject& model);
    // Makes these the preview models, skin loads, weapons and resource rows the screens use.
    static void InstallForPreviews();
};

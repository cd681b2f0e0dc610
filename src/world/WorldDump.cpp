/*
 * Writes a plain-text snapshot of the world: a scene line, a line per live character, a line of
 * counts and a line per player wearing an appearance. The scene line comes from the scene
 * controller's static state, so it is written even without a controller; the characters come from
 * the controller's map. Small helpers turn a character's class, AI state, jump, effects and model
 * into single words, with a fixed word such as "none" or "-" where there is nothing to show.
 */
#include "world/WorldDump.h"

#include <charconv>
#include <map>
#include <string>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterStatusName.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/characters/PatrolNPC.h"
#include "world/characters/Player.h"
#include "world/characters/Robot.h"
#include "world/characters/WeddingCar.h"
#include "world/effects/DissolveEffect.h"
#include "world/effects/ModelAlphaEffect.h"
#include "world/effects/MotionGhostEffect.h"
#include "world/effects/WingEffect.h"
#include "world/scene/SceneController.h"

namespace {

// Two decimals, so 1.5 gives "1.50". A value whose digits do not fit the buffer gives "?": 1e30
// would need 31 digits plus ".00", 34 characters against 32.
std::string Fixed(float value) {
    char text[32];
    const auto [end, rc] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return rc == std::errc() ? std::string(text, end) : std::string("?");
}

// The first cast that succeeds names the class, so a class has to be tested before any class it
// derives from. A new subclass needs its line above its base's, or it is reported and counted
// under the base's name.
std::string ClassOf(const Character& character) {
    if (dynamic_cast<const Hero*>(&character)) return "Hero";
    if (dynamic_cast<const Robot*>(&character)) return "Robot";
    if (dynamic_cast<const Player*>(&character)) return "Player";
    if (dynamic_cast<const WeddingCar*>(&character)) return "WeddingCar";
    if (dynamic_cast<const PatrolNPC*>(&character)) return "PatrolNPC";
    if (dynamic_cast<const NPC*>(&character)) return "NPC";
    if (dynamic_cast<const Monster*>(&character)) return "Monster";
    return "Character";
}

const char* StatusName(int status) { return CharacterStatusName(status); }

// The AI machine's current key, "none" without one.
std::string AiKey(const Character& character) {
    return character.aiFms ? std::to_string(character.aiFms->currentStatus()) : std::string("none");
}

// A player's jump in the chain (0 on the ground), "-" for the kinds that do not jump.
std::string JumpOf(const Character& character) {
    const auto* player = dynamic_cast<const Player*>(&character);
    return player ? std::to_string(player->jumpNum) : std::string("-");
}

// The model effects running on the character, each by its own name; "none" when none runs.
std::string RunningEffects(const Character& character) {
    std::string names;
    // The comma goes in front of every name but the first, so the list never starts or ends with
    // one.
    const auto add = [&names](const char* name) { names += (names.empty() ? "" : ",") + std::string(name); };
    const host::GameObject& object = character.GetGameObject();
    // The search takes in the whole object tree, and a name is added per running component, so two
    // running fades list the name twice.
    for (const auto* fade : object.GetComponentsInChildren<ModelAlphaEffect>(true))
        if (fade->running()) add(ModelAlphaEffect::NAME);
    // Dissolving is judged by the component's presence alone, and its name is added once however
    // many there are.
    if (!object.GetComponentsInChildren<DissolveEffect>(true).empty()) add(DissolveEffect::NAME);
    // A ghost effect that has stopped drawing still counts while ghosts are left in its list.
    for (const auto* ghost : object.GetComponentsInChildren<MotionGhostEffect>(true))
        if (ghost->drawing() || !ghost->_motionGhosts.empty()) add(MotionGhostEffect::NAME);
    for (const auto* wing : object.GetComponentsInChildren<WingEffect>(true))
        if (wing->repeating()) add(WingEffect::NAME);
    return names.empty() ? "none" : names;
}

// "loaded" with a model, "queued" while the spawn queue still brings one, "none" when nothing will
// (its load failed, or it never had one to load).
const char* ModelState(const Character& character) {
    // Tested first, so a character that has its model reads "loaded" whatever the queue says.
    if (character.modelObj) return "loaded";
    // The queue is asked by the record's id, so a character without a record falls through to
    // "none".
    if (character.characterVo && CharacterMgr::getInstance().waitsForModel(character.characterVo->id))
        return "queued";
    return "none";
}

}  // namespace

void WorldDump::Write(std::ostream& out) {
    // May be null; the scene line and a zero count are still written then.
    SceneController* controller = SceneController::instance();
    const std::optional<ScenePo>& scene = SceneController::curScenePo;
    // Without a current scene, id and asset are 0. The entered flag needs all three: a controller,
    // at least one delayDoAction run and a hero.
    out << "scene id=" << (scene ? scene->id : 0) << " asset=" << (scene ? scene->mapScence : 0)
        << " mapUid=" << SceneController::curMapUid << " hero=" << SceneController::curUid
        << " loaded=" << (SceneController::loadingFinished ? 1 : 0)
        << " entered=" << (controller && controller->delayDoActionRuns > 0 && controller->hero() ? 1 : 0)
        << "\n";
    // A sorted map, so the classes on the counts line come in alphabetical order from one dump to
    // the next, whatever order the characters were met in.
    std::map<std::string, int> counts;
    int total = 0;
    if (controller) {
        for (const auto& [id, handle] : controller->characterMap()) {
            const Character* character = handle.Get();
            // Skipped characters get no line and are not counted either. The record test also
            // guards the dereference below.
            if (!character || character->hasDestroyed || !character->characterVo) continue;
            const CharacterVo& vo = *character->characterVo;
            const glm::vec3 at = character->Trans().Position();
            const std::string kind = ClassOf(*character);
            out << "character " << id << " class=" << kind << " kind=" << vo.type << " name=" << vo.name()
                << " pos=" << Fixed(at.x) << "," << Fixed(at.y) << "," << Fixed(at.z)
                << " yaw=" << Fixed(character->Trans().EulerAngles().y)
                << " status=" << (character->fms ? StatusName(character->fms->currentStatus()) : "none")
                << " ai=" << AiKey(*character) << " jump=" << JumpOf(*character)
                << " model=" << ModelState(*character) << " visible=" << (character->visibel ? 1 : 0)
                << " hp=" << vo.batHp << "/" << vo.batHpMax << " effects=" << RunningEffects(*character)
                << "\n";
            // A class met for the first time starts at 0. The total rises with it, so the class
            // counts always add up to it: "counts characters=4 Hero=1 Monster=3".
            ++counts[kind];
            ++total;
        }
    }
    out << "counts characters=" << total;
    for (const auto& [kind, count] : counts) out << " " << kind << "=" << count;
    out << "\n";
    if (!controller) return;
    // The looks players wear by their appearances, once some appearance is put on.
    for (const auto& [id, handle] : controller->characterMap()) {
        // The cast gives null both for a dead handle and for a character that is not a player, so
        // one test below drops both.
        const auto* player = dynamic_cast<const Player*>(handle.Get());
        if (!player || player->hasDestroyed || !player->characterVo) continue;
        const CharacterVo& vo = *player->characterVo;
        // One appearance id other than 0 is enough for the line, which then shows all four looks.
        // With just wing dress 7 it ends in "dress=0,0,7,0", in the order body, horse, wing,
        // weapon.
        if (vo.bodyDressId == 0 && vo.horseDressId == 0 && vo.wingDressId == 0 && vo.weaponDressId == 0)
            continue;
        out << "look " << id << " body=" << vo.modelAvatar << " horse=" << vo.horseResourceId
            << " wing=" << vo.wingAvatar << " weapon=" << vo.weaponAvatar << " dress=" << vo.bodyDressId
            << "," << vo.horseDressId << "," << vo.wingDressId << "," << vo.weaponDressId << "\n";
    }
}

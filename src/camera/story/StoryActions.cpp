// The action interpreter of the cutscene controller and its camera-path and timeline operations.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/geometric.hpp>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "camera/CameraController.h"
#include "camera/RotateCamera.h"
#include "camera/story/StoryController.h"
#include "camera/story/StoryMgr.h"
#include "camera/story/StoryType.h"
#include "camera/story/StoryValues.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/DungeonInfoVO.h"
#include "core/wire/ByteArray.h"
#include "host/anim/Animator.h"
#include "host/log/UserLines.h"
#include "host/nav/NavMeshAgent.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/timeline/CameraPathAnimator.h"
#include "host/timeline/PlayableDirector.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"
#include "ui/view/BaseUIView.h"
#include "util/math/MapUtil.h"
#include "util/sound/SoundPlayer.h"
#include "util/sound/SoundUtil.h"
#include "util/string/StringUtil.h"
#include "util/tween/TweenUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

using N = NotificationConstant;
namespace V = StoryValues;

// Prefixes of the child names under the story root; their spelling is part of the lookup key. An
// effect with id 3 is created, moved and removed as "stroyEffect_3", and a role is found only if
// its object is named in the same way.
constexpr const char* kStoryModel = "stroyModel_";
constexpr const char* kStoryEffect = "stroyEffect_";
// The move a story role makes under the table's control: animated as a walk, steered by the row.
constexpr int kStoryMoveType = 9;
// How far a story role's jump carries, and how long it takes to face the landing point.
constexpr float kJumpRange = 3;
constexpr float kJumpTurnTime = 0.2f;
// A logo laid over the cutscene screen stays this long.
constexpr double kLogoSeconds = 8;

Hero* SceneHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

// Takes a handle because the object can be removed before the wait ends, for instance by an
// effect_Remove row.
host::Task DestroyLater(host::Handle<host::GameObject> object, double seconds) {
    co_await host::WaitForSeconds{seconds};
    if (object) host::Engine::Destroy(*object);
}

host::Task SlowMotion(double delay, double slowTime, double slowValue) {
    co_await host::WaitForSeconds{delay};
    if (host::Engine* engine = host::Engine::Current()) engine->SetTimeScale(slowValue);
    co_await host::WaitForSeconds{slowTime};
    if (host::Engine* engine = host::Engine::Current()) engine->SetTimeScale(1);
}

host::Task IdleAfter(host::Handle<Character> character, double seconds) {
    co_await host::WaitForSeconds{seconds};
    // The stop belongs to the cutscene: if isPlayingCG has been cleared during the walk, the role
    // is left in whatever state it has by then.
    if (Character* live = character.Get(); live && StoryMgr::isPlayingCG) live->runStop(false);
}

void StartStoryMove(Character& character) {
    if (character.fms)
        character.fms->changeStatus(CharacterStatusType::MOVE, true, StatusParameters{kStoryMoveType});
}

// A built-in screen path under "UI/": folders are allowed, climbing out of them is not.
bool IsScreenPath(std::string_view path) {
    return !path.empty() && path.find("..") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos && path.front() != '/';
}

// Finds a role by the id in the table row, so id "2" is the child "stroyModel_2" of the root. The
// result is null when there is no root, no such child or no Character on it, and callers have to
// allow for that.
Character* StoryRole(host::GameObject* root, const std::string& cgId) {
    if (!root) return nullptr;
    host::GameObject* child = root->FindChild(kStoryModel + cgId);
    return child ? child->GetComponent<Character>() : nullptr;
}

// The hero's story double, made at the row's place when it is not there yet.
Character* HeroDouble(host::GameObject* root, const glm::vec3& position, const glm::vec3& angles,
                      const std::string& otherValue) {
    // An existing double is returned as it stands: position, angles and otherValue count only when
    // it is first made.
    if (Character* existing = StoryRole(root, "0")) return existing;
    // A fresh record takes just the looks from the hero's own, so later writes to the double's
    // record, such as the otherValue of a waiting animation, do not reach the hero.
    auto record = std::make_shared<CharacterVo>();
    std::string modelPath = "Role/shaolin_001";
    if (Hero* hero = SceneHero(); hero && hero->characterVo) {
        const CharacterVo& own = *hero->characterVo;
        // Without a resource row there is no model name, so no double is made; with no hero at all
        // the default model above is used instead.
        const ResourcePo* resource = ResourcesMgr::getInstance().getResourcePo(own.modelAvatar);
        if (!resource) return nullptr;
        record->modelAvatar = own.modelAvatar;
        // A nonzero story weapon wins over the hero's own; the ResetWeapon event below sets it
        // back to 0.
        record->weaponAvatar = StoryMgr::weaponResId != 0 ? StoryMgr::weaponResId : own.weaponAvatar;
        record->clanId = own.clanId;
        record->bodyDressId = own.bodyDressId;
        record->faceDressId = own.faceDressId;
        modelPath = "Role/" + resource->profab;
    }
    return SceneObjectFactory::createStoryRole(0, record, modelPath, position, angles, otherValue);
}

}  // namespace

// Runs one row of the story table. The funcType decides how the columns are read into a position,
// angles, a role or a look target; the chain on actType then works with these values through
// StoryMgr, tweens, notifications or server requests. A role or object that cannot be found often
// ends the step with nothing done, and an actType that matches no branch does nothing beyond the
// log lines and the sound. The time is used as seconds, and several branches schedule no ending
// when it is 0.
void StoryController::excuteAction(const StoryActionPo& row, float time) {
    const std::string& special = row.specialValue;
    const std::string& other = row.otherValue;
    DebugUtil::log("播放剧情动作 id:" + std::to_string(row.id) + " funcType:" + row.funcType +
                       " actType:" + row.actType + " specialValue:" + special + " slot:" + row.slot +
                       " angle:" + row.angle + " otherValue:" + other + " groupId:" +
                       std::to_string(row.groupId) + " durationMs:" + std::to_string(row.durationMs) +
                       " storySound:" + row.storySound + " ease:" + std::to_string(row.ease),
                   DebugUtil::INFO);
    host::UserLines::Say("cutscene: action " + std::to_string(row.id) + " " + row.actType +
                         (special.empty() ? std::string() : " " + special));
    storyActionId = row.id;
    Character* character = nullptr;
    // A column that does not read as a vector leaves its value at zero, so such a row acts at the
    // origin.
    glm::vec3 position(0, 0, 0), angles(0, 0, 0);
    host::Transform* lookTarget = nullptr;
    host::GameObject* root = storyRoot.Get();
    const std::string& act = row.actType;

    if (row.funcType == StoryType::cg_RoleControl) {
        if (const auto v = V::Vector(row.slot)) position = *v;
        if (const auto v = V::Vector(row.angle)) angles = *v;
        // role_Create is left out because its role does not exist yet and its special value is not
        // a plain id but "id|models".
        if (act != StoryType::role_Create) {
            if (special != "0") {
                character = StoryRole(root, special);
            } else {
                // Id 0 is the hero's double, made on first use, so the role row that first names
                // it also fixes where it appears.
                character = HeroDouble(root, position, angles, other);
            }
        }
    } else if (row.funcType == StoryType::cg_Cam || row.funcType == StoryType::cg_Effect) {
        // A slot that reads as a vector is a fixed place. Otherwise otherValue may name a child of
        // the story root, whose transform becomes the look target while position stays at the
        // origin.
        if (const auto v = V::Vector(row.slot)) {
            position = *v;
        } else if (!other.empty() && root) {
            if (host::GameObject* target = root->FindChild(other)) lookTarget = &target->GetTransform();
        }
        if (const auto v = V::Vector(row.angle)) angles = *v;
    }
    // Started before the branches, so the sound plays even when the step itself returns early for
    // want of a role or hero.
    if (!row.storySound.empty()) SoundUtil::playUISound(row.storySound, time);

    const host::Ease ease = V::EaseOf(row.ease);
    if (act == "cg_Lock") {
        // Value 1 calls cgLock with a false second argument and stops there. Every other value,
        // known or not, ends in the call with true below, after the notices that 2, 3 or 4 add.
        if (special == "1") {
            StoryMgr::cgLock(true, false);
            return;
        }
        if (special == "2") {
            host::UserLines::Say("cutscene: STORY_PLAY_START");
            NotifyFacade(N::STORY_PLAY_START);
        } else if (special == "3") {
            NotifyFacade(N::CLOSE_STORY_VIEW);
            NotifyFacade(N::SHOW_BOSS_SHOW_VIEW);
        } else if (special == "4") {
            NotifyFacade(N::HIDE_STORY_BLACKCURTAIN);
        }
        StoryMgr::cgLock(true, true);
    } else if (act == "cg_Unlock") {
        StoryMgr::cgLock(false, true);
    } else if (act == "cg_EnterScene") {
        // Tested before the dark screen is shown, so a teleport that is not even requested cannot
        // leave it up.
        if (!SceneHero()) return;
        NotifyFacade(N::SHOW_DARKVIEW);
        // A teleport the client refuses (a scene that allows none, a cancelled question) closes the
        // dark screen again: no loading screen would come to close it.
        Message::SceneMessage::RequestMapTeleport(
            V::ToInt(special), [] { NotifyFacade(N::SET_CAMPFIGHTINFOPANEL_VIS, false); },
            [] { NotifyFacade(N::CLOSE_DARKVIEW); });
    } else if (act == "cg_EnterDungeon") {
        // An empty value means leaving: the boss bar is hidden at once and the leave request goes
        // out. Entering needs a hero, and without one nothing happens.
        if (special.empty()) {
            if (BaseUIView* hud = UIManager::GetUI("MainUITemplate"))
                if (host::GameObject* bar = hud->GetGameObject().FindChild("BossInfoBar"))
                    bar->SetActive(false);
            NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_LEAVE_RAID));
        } else if (SceneHero()) {
            DungeonInfoVO info;
            info.dungeonId = V::ToInt(special);
            info.type = 0;
            info.taskId = 0;
            NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, info);
        }
    } else if (act == "cam_Fadein") {
        StoryMgr::doFadeInOut(true, time, false);
    } else if (act == "cam_Fadeout") {
        StoryMgr::doFadeInOut(false, time, false);
    } else if (act == "cam_Fadein_White") {
        StoryMgr::doFadeInOut(true, time, true);
    } else if (act == "cam_Fadeout_White") {
        StoryMgr::doFadeInOut(false, time, true);
    } else if (act == "cam_Vague") {
        if (other.empty()) {
            StoryMgr::screenBlurEffect(V::ToFloat(special), time);
        } else if (CameraController* camera = CameraController::instance()) {
            camera->startRadialBlur(V::ToFloat(special), time);
        }
    } else if (act == "cam_InitView") {
        CameraController* camera = CameraController::instance();
        if (!camera || !camera->rotateCamera) return;
        try {
            camera->rotateCamera->init(special);
        } catch (const std::invalid_argument&) {
            // The orbit keeps the view it had: a row's own text is no reason to stop the cutscene.
            DebugUtil::log("剧情镜头初始视角不合法:" + special, DebugUtil::ERROR);
        }
    } else if (act == "cam_Vibration") {
        StoryMgr::doScreenShake(time);
    } else if (act == "cam_Create") {
        StoryMgr::cameraSwitch(position, angles);
    } else if (act == "cam_Position") {
        StoryMgr::cameraPosition(position, angles, time, ease);
    } else if (act == "cam_Rotate") {
        StoryMgr::cameraRotate(position, time, ease);
    } else if (act == "cam_MoveLookPos") {
        StoryMgr::cameraMoveLookPos(position, angles, lookTarget, time, ease);
    } else if (act == "cam_View") {
        StoryMgr::cameraView(V::ToInt(special));
    } else if (act == StoryType::cam_Path) {
        // A comma tells a list of points from the name of a path object in the scene, so such a
        // name cannot contain one.
        if (special.find(',') != std::string::npos) {
            StoryMgr::cameraPath(V::Points(special), position, angles, lookTarget, time, ease);
        } else {
            playCameraPath(special);
        }
    } else if (act == StoryType::cam_MotionPath) {
        const std::vector<std::string_view> parts = StringUtil::SplitViews(special, '|');
        // With two parts the path is only stored, and the load callback in role_Create starts it
        // when the role with the matching id has loaded. This row must therefore run before that
        // load ends. A later row of this kind replaces a path still waiting. With one part the
        // move starts at once.
        if (parts.size() >= 2) {
            currMotionPath = MotionPath{std::string(parts[0]), std::string(parts[1]), std::to_string(time)};
        } else {
            playCameraMotionPath(special, time);
        }
    } else if (act == StoryType::talk_Continue) {
        // The dialogue is not opened without a hero, so no finish message would come; the cutscene
        // is moved on here instead.
        if (!SceneHero()) {
            playStoryAction();
            return;
        }
        // Several talk rows can run on one controller; the flag keeps the listener from being
        // added again for each.
        if (!talkRegistered_) {
            MessagerMgr::getInstance().addMessageLister(
                this, "STORY_TALK_FINISHED", MsgHandler::Of<&StoryController::OnStoryTalkFinished>(this));
            talkRegistered_ = true;
        }
        NotifyFacade(N::OPEN_NPCDIALGOPANEL_BY_SCENARIO,
                     std::vector<std::int32_t>{V::ToInt(special), V::ToInt(other)});
        if (host::Canvas* game = UIManager::GetCanvasLayer(CanvasLayerOption::Game)) {
            host::GameObject& layer = game->GetGameObject();
            // The loop switches off everything in the layer, the dialogue included, so the
            // dialogue has to be switched on again after it. Turning the two steps round would
            // leave the player with an empty layer.
            for (std::size_t i = 0; i < layer.ChildCount(); ++i) layer.GetChild(i).SetActive(false);
            if (host::GameObject* dialog = layer.FindChild("NpcDialogPanel")) dialog->SetActive(true);
            layer.SetActive(true);
        }
        NotifyFacade(N::CLOSE_STORY_VIEW);
    } else if (act == StoryType::text_Input) {
        Hero* hero = SceneHero();
        if (!hero) {
            playStoryAction();
            return;
        }
        const std::string name = hero->characterVo ? hero->characterVo->name() : std::string();
        NotifyFacade(N::STORY_PLAY_TALK, std::vector<std::string>{V::WithHeroName(special, name),
                                                                  std::to_string(row.durationMs)});
    } else if (act == StoryType::role_Create) {
        const std::vector<std::string_view> parts = StringUtil::SplitViews(special, '|');
        if (parts.size() < 2) return;
        const std::string cgId(parts[0]);
        const std::vector<std::string_view> models = StringUtil::SplitViews(parts[1], ',');
        std::string model(models.front());
        // A list of six or more models is indexed by clan, counted from 1: clanId 4 takes
        // models[3]. A shorter list, no hero or a clan outside the list gives the first model.
        if (Hero* hero = SceneHero(); hero && hero->characterVo && models.size() >= 6) {
            const std::int32_t index = hero->characterVo->clanId - 1;
            if (index >= 0 && index < static_cast<std::int32_t>(models.size()))
                model = std::string(models[static_cast<std::size_t>(index)]);
        }
        host::Handle<StoryController> self(this);
        SceneObjectFactory::createStoryRole(V::ToInt(cgId), std::make_shared<CharacterVo>(), model, position,
                                            angles, other, [self](std::int32_t loaded) {
                                                // Loading can end after the controller is gone or
                                                // with no camera path waiting, and a role other than
                                                // the one waited for must not start the path.
                                                StoryController* live = self.Get();
                                                if (!live || !live->currMotionPath) return;
                                                if (V::ToInt(live->currMotionPath->cgId) != loaded) return;
                                                // Copied first because reset destroys the stored
                                                // path, and reset before the start so that a later
                                                // load with the same id does not run it again.
                                                const MotionPath path = *live->currMotionPath;
                                                live->currMotionPath.reset();
                                                live->playCameraMotionPath(path.objName,
                                                                           V::ToFloat(path.time));
                                            });
    } else if (act == "role_Show") {
        if (character) character->setVisibel(V::ToInt(special) == 1);
    } else if (act == "role_Clean") {
        if (character) host::Engine::Destroy(character->GetGameObject());
    } else if (act == "role_Wait") {
        if (character) character->runStop(false);
    } else if (act == "role_ToPoint") {
        if (!character) return;
        StartStoryMove(*character);
        // An active agent would steer the same transform as the tween, so it is switched off here;
        // role_FindRoad switches it on again.
        if (host::NavMeshAgent* agent = character->navMeshAgent.Get()) agent->SetEnabled(false);
        host::Transform& transform = character->GetTransform();
        TweenUtil::moveTo(transform, position, time, host::Ease::Linear, {});
        // The walk status does not end with the tween, so the stop is scheduled for the same
        // moment; a time of 0 schedules none.
        if (time != 0) character->StartCoroutine(IdleAfter(host::Handle<Character>(character), time));
        // With an empty otherValue the role turns towards its goal; any text there makes the row's
        // angles count instead. A role already at the goal keeps its rotation, as there is no
        // direction to face.
        if (other.empty()) {
            if (position != transform.Position()) transform.LookAt(position);
        } else {
            transform.SetEulerAngles(angles);
        }
    } else if (act == "role_FindRoad") {
        if (!character) return;
        StartStoryMove(*character);
        if (host::NavMeshAgent* agent = character->navMeshAgent.Get()) {
            agent->SetEnabled(true);
            agent->ResetPath();
            agent->SetDestination(position);
            if (!other.empty()) agent->speed = V::ToFloat(other);
        }
    } else if (act == "role_Jump") {
        auto* player = dynamic_cast<Player*>(character);
        if (!player) return;
        host::Transform& transform = player->GetTransform();
        const glm::vec3 from = transform.Position();
        const glm::vec3 target = MapUtil::getTargetVectorByAngle(from, V::ToFloat(other), kJumpRange);
        const glm::vec3 step = target - from;
        // The landing point lies kJumpRange away at the angle in otherValue. A zero step is kept
        // as it is, because normalizing it would divide by zero. Direction and facing are set
        // before doJump, so the jump finds them in place.
        player->moveDirect = glm::length(step) > 0 ? glm::normalize(step) : step;
        if (player->characterVo)
            player->characterVo->direct(MapUtil::getDegree(from.x, from.z, target.x, target.z));
        TweenUtil::lookTo(transform, target, kJumpTurnTime, V::EaseOf(0), {});
        player->doJump();
    } else if (act == "role_ToPath") {
        if (!character) return;
        std::vector<glm::vec3> points = V::Points(other);
        if (points.size() < 2) return;
        TweenUtil::movePath(character->GetTransform(), std::move(points), time,
                            TweenUtil::PathType::CatmullRom, host::Ease::Linear, {}, 0);
    } else if (act == "role_Turn") {
        if (character) TweenUtil::rotateTo(character->GetTransform(), angles, time, {});
    } else if (act == "role_Animation") {
        if (!character) return;
        if (character->animator) {
            character->animator->CrossFade(other, 0.1f);
        } else if (character->characterVo) {
            // The model is still loading: it plays the state when it arrives.
            character->characterVo->otherValue = other;
        }
    } else if (act == "role_Ghost") {
        if (!character) return;
        const std::vector<std::string_view> parts = StringUtil::SplitViews(other, '|');
        // Starting needs four parts, "1|colour|number|number"; anything else, an empty value
        // included, ends the effect.
        if (!parts.empty() && parts[0] == "1" && parts.size() >= 4) {
            character->playGhost(V::ToFloat(parts[2]), V::ToFloat(parts[3]), V::GhostColour(parts[1]));
        } else {
            character->stopGhost();
        }
    } else if (act == "effect_Add") {
        if (!root) return;
        const std::vector<std::string_view> parts = StringUtil::SplitViews(special, '|');
        const std::string id(parts[0]);
        // The holder exists from this moment, while the effect itself is put into it when its load
        // ends. So effect_ToPoint can move the holder and effect_Remove can delete it before the
        // effect has arrived.
        host::GameObject& holder = host::GameObject::Create(kStoryEffect + id, root);
        holder.GetTransform().SetPosition(position);
        holder.GetTransform().SetEulerAngles(angles);
        host::Handle<host::GameObject> owner(&holder);
        if (time != 0) holder.StartCoroutine(DestroyLater(owner, time));
        if (parts.size() < 2) return;
        // Just the last part of the path names the effect: "3|role/fire" makes the holder
        // "stroyEffect_3" and loads "fire".
        const std::vector<std::string_view> path = StringUtil::SplitViews(parts[1], '/');
        SceneObjectFactory::createEffect("Assets/Kelvast/Effect", std::string(path.back()),
                                         [owner](host::GameObject& copy) {
                                             host::GameObject* live = owner.Get();
                                             // If the holder went away during loading, the copy
                                             // has no owner that would take it along, so it is
                                             // destroyed here. The destroy request is tested too,
                                             // because a holder that is about to go can still be
                                             // reached through the handle.
                                             if (!live || live->IsDestroyRequested()) {
                                                 host::Engine::Destroy(copy);
                                                 return;
                                             }
                                             copy.SetParent(live, false);
                                             copy.GetTransform().SetLocalPosition({0, 0, 0});
                                             copy.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
                                             // The effect is shown either way; a false result here
                                             // switches off its sound component and nothing else.
                                             if (SoundUtil::isOpenMusic(2)) return;
                                             if (auto* sound = copy.GetComponentInChildren<SoundPlayer>())
                                                 sound->SetEnabled(false);
                                         });
    } else if (act == "effect_Remove") {
        if (root)
            if (host::GameObject* holder = root->FindChild(kStoryEffect + special))
                host::Engine::Destroy(*holder);
    } else if (act == "effect_ToPoint") {
        if (root)
            if (host::GameObject* holder = root->FindChild(kStoryEffect + special))
                TweenUtil::moveTo(holder->GetTransform(), position, time, host::Ease::Linear, {});
    } else if (act == "obj_Play") {
        StoryMgr::objPlay(special);
    } else if (act == "obj_Show") {
        const std::vector<std::string_view> parts = StringUtil::SplitViews(special, '|');
        // The second argument is true just for a second part of "1", as in "door|1"; "door|0" and
        // a bare "door" both pass false.
        StoryMgr::objShow(std::string(parts[0]), parts.size() >= 2 && parts[1] == "1");
    } else if (act == "music_PlayMusic") {
        SoundUtil::playAudio("Assets/Kelvast/Audio/" + special, false, root);
    } else if (act == "music_BgmVolume") {
        SoundUtil::setBGMVolume(V::ToFloat(special));
    } else if (act == "cg_ShowLogo") {
        host::GameObject* view = host::GameObject::Find("StoryView");
        if (!view) return;
        std::shared_ptr<const host::Template> screen;
        if (IsScreenPath(special)) screen = ResourcesMgr::Load("UI/" + special);
        if (!screen) {
            DebugUtil::log("剧情Logo未找到:" + special, DebugUtil::ERROR);
            return;
        }
        host::GameObject& logo = screen->Instantiate(view);
        logo.GetTransform().SetLocalPosition({0, 0, 0});
        logo.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        StartCoroutine(DestroyLater(host::Handle<host::GameObject>(&logo), kLogoSeconds));
    } else if (act == "cg_AddPet") {
        if (special.empty()) {
            NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_RAID_REMOVE_PET));
        } else {
            ByteArray request(ProtocolIn::CMD_RAID_CALL_PET);
            request.WriteInt(V::ToInt(special));
            NetMgr::Instance().SendRequest(request);
        }
    } else if (act == "cg_SlowMotion") {
        const std::vector<std::string_view> parts = StringUtil::SplitViews(special, '|');
        // Three numbers are needed: "0.5|2|0.3" waits 0.5, sets the time scale to 0.3, waits 2 and
        // then sets the scale to 1, whatever it was before.
        if (parts.size() < 3) return;
        StartCoroutine(SlowMotion(V::ToFloat(parts[0]), V::ToFloat(parts[1]), V::ToFloat(parts[2])));
    } else if (act == "cg_HeroToPoint") {
        Hero* hero = SceneHero();
        if (!hero) return;
        hero->GetTransform().SetPosition(position);
        hero->GetTransform().SetEulerAngles(angles);
        // Read back from the transform after the move, so the server is told the place the hero
        // really has. A coordinate of 12.349 is sent as 1234 and -0.567 as -56.
        const glm::vec3 at = hero->GetTransform().Position();
        // Centimetres, cut toward zero as the server reads them.
        ByteArray request(ProtocolIn::CMD_MAP_MOVE_POS);
        request.WriteInt(static_cast<std::int32_t>(at.x * 100));
        request.WriteInt(static_cast<std::int32_t>(at.y * 100));
        request.WriteInt(static_cast<std::int32_t>(at.z * 100));
        NetMgr::Instance().SendRequest(request);
    } else if (act == "cg_RefMonster") {
        ByteArray request(ProtocolIn::CMD_RAID_CLIENT);
        request.WriteInt(V::ToInt(special));
        NetMgr::Instance().SendRequest(request);
    } else if (act == StoryType::cg_ShowUI) {
        if (special.empty()) return;
        NotifyFacade(N::CHANGENAME_SHOW, false);
        if (special == "CHANGENAME_SHOW")
            if (host::Canvas* system = UIManager::GetCanvasLayer(CanvasLayerOption::System))
                system->GetGameObject().SetActive(true);
    } else if (act == "cg_RoleEvent") {
        const std::vector<std::string_view> parts = StringUtil::SplitViews(other, '|');
        // The event is read from otherValue: "showBossId|12" stores 12. The trail event also needs
        // a row of the role-control kind, as character is null otherwise, and a role that is a
        // Hero.
        if (parts.size() < 2) return;
        if (parts[0] == "showBossId") {
            showBossId = V::ToInt(parts[1]);
        } else if (parts[0] == "addTrailEffect") {
            if (auto* hero = dynamic_cast<Hero*>(character)) hero->showOrHideJumpTrailEffect(parts[1] == "1");
        }
    } else if (act == "cg_OpenAutoBattle") {
        NotifyFacade(N::ROLE_CONTROL_SWITCH_AUTO_BATTLE, V::ToInt(special) == 1);
    } else if (act == "cg_ShowEvent") {
        if (special == "Show_DepthOfFiled") {
            if (CameraController* camera = CameraController::instance()) {
                if (other == "1")
                    camera->startDepthOfFiled(7);
                else
                    camera->stopDepthOfFiled();
            }
        } else if (special == "ResetWeapon") {
            // Clearing the override goes together with giving the live hero its own weapon again;
            // a double made afterwards takes that weapon too.
            StoryMgr::weaponResId = 0;
            if (Hero* hero = SceneHero(); hero && hero->characterVo)
                hero->addWeapon(hero->characterVo->weaponAvatar);
        } else if (special == "Task_Auto") {
            if (other == "1")
                NotifyFacade(N::RESUME_TASK_AUTOEXEC);
            else
                NotifyFacade(N::INTERRUPT_TASK_AUTO_EXECUTION, std::string("storycontroller1420"));
        }
    } else if (act == StoryType::cg_Timeline) {
        playTimeline(special);
    }
}

void StoryController::playCameraPath(const std::string& cameraPathName) {
    host::GameObject* found =
        V::IsPlainName(cameraPathName) ? host::GameObject::Find(cameraPathName) : nullptr;
    if (!found) {
        if (!V::IsPlainName(cameraPathName))
            DebugUtil::log("镜头路径名不合法:" + cameraPathName, DebugUtil::ERROR);
        DebugUtil::log("未找到CameraPath:" + cameraPathName, DebugUtil::ERROR);
        host::UserLines::Say("cutscene: no camera path " + cameraPathName + ", going on");
        // Without a path no "finished" event will come to send STORY_NEXT; the flag records that
        // there is nothing to wait for.
        cameraPathMissing_ = true;
        return;
    }
    cameraPath = host::Handle<host::GameObject>(found);
    auto* animator = found->GetComponent<host::CameraPathAnimator>();
    if (!animator) return;
    animator->Stop();
    // The path's end is the step's event: it moves the cutscene on while the lock holds.
    animator->SetListener([](const std::string& event) {
        // A path can also be started outside a cutscene, through the world seam; with isPlayingCG
        // false its end sends nothing.
        if (event == "finished" && StoryMgr::isPlayingCG)
            MessagerMgr::getInstance().sendMessage(std::any(), "STORY_NEXT");
    });
    animator->Play();
}

// Hangs the main camera on an animated scene object for the given time, so that the object's
// animation carries it, then lets it go. A missing object or camera ends the call early; by the
// time the camera is tested, the object has been remembered and its animation started.
void StoryController::playCameraMotionPath(const std::string& objName, float time) {
    host::GameObject* motion = host::GameObject::Find(objName);
    if (!motion) return;
    cameraMotionPath = host::Handle<host::GameObject>(motion);
    if (host::Animator* animator = motion->GetComponent<host::Animator>()) animator->Play("donghua");
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    // The camera takes over the object's place, so its local pose is set afresh after the change
    // of parent, with a half turn about the vertical axis.
    camera->GetGameObject().SetParent(motion, false);
    camera->GetTransform().SetLocalPosition({0, 0, 0});
    camera->GetTransform().SetLocalEulerAngles({0, -180, 0});
    host::Handle<host::GameObject> eye(&camera->GetGameObject());
    DelayToInvokeDo(
        [eye] {
            if (host::GameObject* live = eye.Get()) live->SetParent(nullptr, true);
        },
        time);
}

void StoryController::playTimeline(const std::string& timelineName) { doPlayTimeline(timelineName); }

void StoryController::doPlayTimeline(const std::string& timelineName) {
    // One timeline at a time: while the instance of an earlier one is alive, a new request is
    // dropped without a log line.
    if (timeline_) return;
    std::shared_ptr<const host::Template> loaded;
    if (V::IsPlainName(timelineName)) {
        loaded = ResourcesMgr::Load("Template/Timeline/" + timelineName);
    } else {
        DebugUtil::log("时间轴名不合法:" + timelineName, DebugUtil::ERROR);
    }
    if (!loaded) {
        DebugUtil::log("未找到timelineName:" + timelineName, DebugUtil::ERROR);
        host::UserLines::Say("cutscene: no timeline " + timelineName + ", going on");
        return;
    }
    host::GameObject& instance = loaded->Instantiate(nullptr);
    instance.SetName(timelineName);
    static constexpr const char* kDoubles[] = {"modle/xuershanweiyi", "modle/shaolinweiyi", "modle/emeiweiyi",
                                               "modle/wuduweiyi"};
    // The first double is switched off before the hero's own is switched on. For clan 1 they are
    // the same object, so swapping the two steps would hide it.
    if (host::GameObject* first = instance.FindChild(kDoubles[0])) first->SetActive(false);
    const Hero* hero = SceneHero();
    const std::int32_t clan = hero && hero->characterVo ? hero->characterVo->clanId : 0;
    // Clans 1, 4, 5 and 6 have a double each: clan 5 gives index 2, "modle/emeiweiyi". Any other
    // clan, or no hero, gives -1 and no double is switched on.
    const int index = clan == 1 ? 0 : clan == 4 ? 1 : clan == 5 ? 2 : clan == 6 ? 3 : -1;
    if (index >= 0)
        if (host::GameObject* own = instance.FindChild(kDoubles[index])) own->SetActive(true);
    DebugUtil::log("播放过场动画 timelineName:" + timelineName, DebugUtil::INFO);
    timeline_ = host::Handle<host::GameObject>(&instance);
    // The doubles are settled and timeline_ is set before the instance is activated and played, so
    // whatever the start sets off finds both in place.
    instance.SetActive(true);
    if (auto* director = instance.GetComponent<host::PlayableDirector>()) {
        director->SetEnabled(true);
        director->Play();
    }
}

/*
 * Builds the hero hidden at the requested place, asks for its body model, and shows it once the
 * model has been copied. The callback then starts the main screen's entry step if that screen is
 * open, and announces the login. A hero whose model fails stays hidden and is not announced.
 */
#include <string>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"
#include "ui/screen/UIManager.h"
#include "world/Player.h"
#include "world/SceneController.h"
#include "world/SceneObjectFactory.h"

Hero& SceneObjectFactory::createHero(std::shared_ptr<CharacterVo> characterVo, const glm::vec3& position,
                                     const glm::quat& rotation, bool /*setCameraTarget*/) {
    host::GameObject& object =
        host::GameObject::Create(characterVo ? characterVo->name() : std::string("Hero"));
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    Hero& hero = object.AddComponent<Hero>();
    // A missing record is replaced by a default one, so the avatar id below can be read without a
    // test.
    hero.characterVo = characterVo ? std::move(characterVo) : std::make_shared<CharacterVo>();
    object.SetActive(false);
    host::Handle<Hero> target(hero);
    const std::int32_t modelId = hero.characterVo->modelAvatar;
    ResourcesMgr::getInstance().getTemplateAsync(
        modelId,
        [target, modelId, position, rotation](AssetObject asset) {
            if (!target || target->hasDestroyed) return;
            std::shared_ptr<const host::Template> model;
            // An absent asset and a parse error both end with model empty, so the single check
            // below handles both.
            try {
                if (asset) model = host::Template::Parse(asset->text);
            } catch (const host::TemplateError& error) {
                DebugUtil::log("SceneObjectFactory.createHero: " + std::string(error.what()),
                               DebugUtil::ERROR);
            }
            if (!model) {
                DebugUtil::log(
                    "SceneObjectFactory.createHero: model " + std::to_string(modelId) + " did not load",
                    DebugUtil::ERROR);
                return;
            }
            host::GameObject& copy = model->Instantiate(nullptr);
            host::Template::StripClone(copy);
            Hero& hero = *target;
            // Position and rotation are set again because the hero may have been moved while the
            // load ran.
            hero.Trans().SetPosition(position);
            hero.Trans().SetRotation(rotation);
            hero.GetGameObject().SetActive(true);
            hero.addModelObj(copy, position, hero.Trans().EulerAngles(), true);
            // Skipped when there is no scene controller or the screen is not open yet; the
            // announcement below goes out either way.
            if (SceneController* controller = SceneController::instance();
                controller && UIManager::GetUI("MainUITemplate"))
                controller->onMainUIComplete({}, nullptr);
            NotifyFacade(NotificationConstant::ROLE_LOGIN_GAME_SERVER_SUCCESS);
        },
        AssetType::Prefab, true, true);
    return hero;
}

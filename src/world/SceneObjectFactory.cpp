#include "world/SceneObjectFactory.h"

#include <string>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"
#include "world/Character.h"

void SceneObjectFactory::loadModel(const CharacterVo& characterVo, Character& character) {
    host::Handle<Character> target(character);
    const std::int32_t modelId = characterVo.modelAvatar;
    ResourcesMgr::getInstance().getTemplateAsync(
        modelId,
        [target, modelId](AssetObject asset) {
            if (!asset || !target || target->hasDestroyed) return;
            std::shared_ptr<const host::Template> model;
            try {
                model = host::Template::Parse(asset->text);
            } catch (const host::TemplateError& error) {
                DebugUtil::log(
                    "SceneObjectFactory.loadModel: model " + std::to_string(modelId) + " " + error.what(),
                    DebugUtil::ERROR);
                return;
            }
            host::GameObject& copy = model->Instantiate(nullptr);
            host::Template::StripClone(copy);
            copy.GetTransform().SetPosition(glm::vec3(0, 0, 0));
            copy.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
            const host::Transform& at = target->Trans();
            target->addModelObj(copy, at.Position(), at.EulerAngles(), false);
        },
        AssetType::Prefab, true, true);
}

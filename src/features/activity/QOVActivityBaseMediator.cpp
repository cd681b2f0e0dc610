/*
 * Holds the plain function bodies that the base mediator template forwards to, so one compiled
 * copy serves each mediator type; a template that fails to load yields null before its transform
 * is touched.
 */
#include "features/activity/QOVActivityBaseMediator.h"

#include <glm/vec3.hpp>

#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "ui/view/UIViewLoader.h"

namespace activity_base_detail {

host::GameObject* CreatUITemplate(const std::string& path, host::GameObject* parentObj) {
    host::Component* made = UIViewLoader::LoadUIView<host::Component>(path, parentObj);
    if (!made) return nullptr;
    host::GameObject& object = made->GetGameObject();
    object.GetTransform().SetLocalPosition(glm::vec3(0));
    object.GetTransform().SetLocalScale(glm::vec3(1));
    return &object;
}

void SetCanvasGroup(host::CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1.0f : 0.0f;
    group.interactable = shown;
    group.blocksRaycasts = shown;
}

}  // namespace activity_base_detail

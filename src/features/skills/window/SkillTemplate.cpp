/*
 * Makes a child object for a template path, falling back to a bare object when loading gives
 * nothing.
 */
#include "features/skills/window/SkillTemplate.h"

#include <memory>

#include "assets/ResourcesMgr.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"

host::GameObject& InstantiateSkillTemplate(const std::string& path, host::GameObject& parent) {
    if (const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(path)) {
        host::GameObject& object = made->Instantiate(&parent);
        host::Template::StripClone(object);
        return object;
    }
    // The last part becomes the name: "UI/SkillUI/New/SkillRoot" gives "SkillRoot", and a path
    // without a slash is used whole.
    const std::size_t slash = path.find_last_of('/');
    host::GameObject& object =
        host::GameObject::Create(slash == std::string::npos ? path : path.substr(slash + 1), &parent);
    object.AddComponent<host::RectTransform>();
    return object;
}

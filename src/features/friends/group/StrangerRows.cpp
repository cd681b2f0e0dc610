/*
 * Builds the objects that friend rows are made of: whole rows from a template or bare, parts that
 * a template lacks, and the portrait. ReplaceHead also destroys: the caller passes in its old
 * handle and has to keep the returned one, or the next call cannot remove that portrait.
 */
#include "features/friends/group/StrangerRows.h"

#include <memory>
#include <stdexcept>

#include "assets/ResourcesMgr.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/view/ObjectPath.h"
#include "ui/view/OnScreen.h"
#include "ui/widget/CommonWidget.h"

namespace StrangerRows {

host::GameObject& MakeRow(const char* templatePath, host::GameObject& parent, const std::string& name) {
    // A template that does not load still gives a row, an empty one with just a RectTransform, so
    // the caller gets an object to fill either way.
    if (const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(templatePath)) {
        host::GameObject& object = made->Instantiate(&parent);
        host::Template::StripClone(object);
        object.SetName(name);
        return object;
    }
    host::GameObject& object = host::GameObject::Create(name, &parent);
    object.AddComponent<host::RectTransform>();
    return object;
}

host::GameObject& PartApart(host::GameObject& root, std::string_view path) {
    return ObjectAtPath(root, path, [&root](host::GameObject& made, host::GameObject& parent) {
        auto& rect = made.AddComponent<host::RectTransform>();
        rect.SetSizeDelta({120, 32});
        // The offset follows the root's child count: 0 with one child, 130 with two. That is ten
        // more than the width of 120, which leaves a gap between neighbours.
        if (&parent == &root)
            rect.SetAnchoredPosition({130.0f * static_cast<float>(root.ChildCount() - 1), 0});
        KeepOnScreen(rect);
    });
}

void Stack(host::GameObject& row, std::size_t index) {
    // Each row stands 60 below the one before: index 0 at 0, index 2 at -120.
    row.GetTransform().SetLocalPosition({0, -60.0f * static_cast<float>(index), 0});
}

host::Handle<host::GameObject> ReplaceHead(host::Handle<host::GameObject> old, host::GameObject& parent,
                                           const FriendVO& fv) {
    // The old portrait goes first, so that when the new one cannot be made the row shows none
    // instead of the previous friend's.
    if (old) host::Engine::Destroy(*old);
    try {
        host::GameObject& head = CommonWidget::CreateHeadObj(fv.clan, fv.sex, fv.lv, false, false, false, 1);
        head.SetParent(&parent, false);
        head.GetTransform().SetLocalPosition(glm::vec3(0));
        head.GetTransform().SetLocalScale(glm::vec3(1));
        return host::Handle<host::GameObject>(&head);
    } catch (const std::invalid_argument&) {
        // a school the portraits do not know: the row shows no portrait
        return {};
    }
}

}  // namespace StrangerRows

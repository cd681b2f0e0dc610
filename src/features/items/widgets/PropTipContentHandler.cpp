/*
 * Supplies the steps with which content handlers build and empty a pane's body. New lines are
 * cloned from templates and prepared before they join the content, while old ones are detached and
 * destroyed at once. Pointers returned here may be null, so callers have to check them before use.
 */
#include "features/items/widgets/PropTipContentHandler.h"

#include <memory>

#include "assets/ResourcesMgr.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"
#include "util/sceneobject/SceneObjectUtility.h"

// The tip is held by reference and must outlive the handler; the data is moved into the handler's
// own copy.
PropTipContentHandler::PropTipContentHandler(PropTip& tip, PropTipData shown)
    : propTipView(tip), data(std::move(shown)) {}

host::GameObject* PropTipContentHandler::AddElement(host::Transform& content, const char* templatePath) {
    const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(templatePath);
    if (!made) {
        host::Log::Error(std::string("no tip template ") + templatePath);
        return nullptr;
    }
    host::GameObject& element = made->Instantiate(nullptr);
    host::Template::StripClone(element);
    // The layer is set while the clone has no parent, so the line is already on the building layer
    // when it joins the pane.
    ScriptExtension::SetLayerIncludeChildren(element, PropTip::kBuildingLayer);
    element.SetParent(&content.GetGameObject(), false);
    return &element;
}

host::GameObject* PropTipContentHandler::AddText(host::Transform& content, const std::string& text,
                                                 std::optional<float> lineSpacing) {
    host::GameObject* line = AddElement(content, kTextPath);
    if (!line) return nullptr;
    host::Text& label = line->GetOrAddComponent<host::Text>();
    label.SetMarkup(host::Markup::Own(text));
    // Without a given spacing the template's own value stays.
    if (lineSpacing) label.lineSpacing = *lineSpacing;
    return line;
}

void PropTipContentHandler::ExtendComparePane(host::Transform& content, const ItemVO& worn,
                                              const CompareAction& action) {
    // An empty action leaves the viewport as it is, including parts an earlier action added.
    if (!action) return;
    host::GameObject* viewport = content.GetGameObject().Parent();
    if (!viewport) return;
    // Counts down so that a removal shifts only children already visited: with Content, A, B,
    // index 2 removes B, 1 removes A and 0 keeps Content.
    for (std::size_t i = viewport->ChildCount(); i-- > 0;) {
        host::GameObject& child = viewport->GetChild(i);
        if (child.Name() == "Content") continue;
        child.SetParent(nullptr, true);
        host::Engine::DestroyImmediate(child);
    }
    action(viewport->GetTransform(), worn);
}

void PropTipContentHandler::ClearContent(host::Transform& content) {
    host::GameObject& object = content.GetGameObject();
    while (object.ChildCount() > 0) {
        host::GameObject& last = object.GetChild(object.ChildCount() - 1);
        // Detaching lowers ChildCount, which is what ends this loop.
        last.SetParent(nullptr, true);
        host::Engine::DestroyImmediate(last);
    }
}

void PropTipContentHandler::SetSprite(host::Image* image, const std::optional<host::Sprite>& sprite,
                                      bool nativeSize) {
    if (!image) return;
    image->sprite = sprite.value_or(host::Sprite{});
    // Runs after the assignment so that the size comes from the new sprite, not the previous one.
    if (nativeSize) image->SetNativeSize();
}

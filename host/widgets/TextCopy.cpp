/*
 * Builds a second text object from an existing one by creating a fresh object under the same
 * parent and then carrying over rectangle, pose, content and look in turn. Only these listed
 * values are copied, so other components and children of the source do not appear on the copy.
 */
#include "host/widgets/TextCopy.h"

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"

namespace host {

Text& CopyText(const Text& source) {
    GameObject& original = source.GetGameObject();
    GameObject& copy = GameObject::Create(original.Name(), original.Parent());
    Template::AddWidget(copy, "Text");
    Text* text = copy.GetComponent<Text>();
    // Guarantees a Text to return even if adding the widget left none on the object.
    if (!text) text = &copy.AddComponent<Text>();
    if (const auto* from = original.GetComponent<RectTransform>())
        if (auto* to = copy.GetComponent<RectTransform>()) {
            to->SetAnchorMin(from->AnchorMin());
            to->SetAnchorMax(from->AnchorMax());
            to->SetPivot(from->Pivot());
            to->SetSizeDelta(from->SizeDelta());
        }
    const Transform& pose = original.GetTransform();
    Transform& placed = copy.GetTransform();
    // Written after the rectangle, so the source's local position is the last one set.
    placed.SetLocalPosition(pose.LocalPosition());
    placed.SetLocalRotation(pose.LocalRotation());
    placed.SetLocalScale(pose.LocalScale());
    if (source.RendersMarkup())
        text->SetMarkup(Markup::Own(source.text));
    else
        text->text = source.text;
    text->fontSize = source.fontSize;
    text->lineSpacing = source.lineSpacing;
    text->richText = source.richText;
    text->alignment = source.alignment;
    text->color = source.color;
    return *text;
}

}  // namespace host

/*
 * Recycles image objects between redraws: ReleaseAll moves the shown images to the unused list,
 * and Take hands them out again from its front, calling CopyOf once that list runs dry. Both lists
 * hold handles, so an image destroyed elsewhere is skipped or dropped instead of being
 * dereferenced.
 */
#include "host/widgets/ImagePool.h"

#include <algorithm>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace host {

void ImagePool::ReleaseAll() {
    for (Handle<Image>& image : inUse_) {
        if (!image) continue;
        image->GetGameObject().SetActive(false);
        unUsed_.push_back(image);
    }
    inUse_.clear();
    // Gone handles must leave before the sort, whose comparison dereferences both sides. Sibling
    // indexes 2, 5, 3 end up as 5, 3, 2, so Take returns 5 first.
    std::erase_if(unUsed_, [](const Handle<Image>& image) { return !image; });
    std::stable_sort(unUsed_.begin(), unUsed_.end(), [](const Handle<Image>& a, const Handle<Image>& b) {
        return a->GetGameObject().GetSiblingIndex() > b->GetGameObject().GetSiblingIndex();
    });
}

ImagePool::Taken ImagePool::Take(const Image& templ) {
    Taken taken;
    // An image destroyed since the last release yields null here, so the loop discards it and
    // tries the next.
    while (!unUsed_.empty() && !taken.image) {
        taken.image = unUsed_.front().Get();
        unUsed_.erase(unUsed_.begin());
    }
    if (!taken.image) {
        taken.image = &CopyOf(templ);
        taken.made = true;
        ++made_;
    }
    taken.image->GetGameObject().SetActive(true);
    inUse_.emplace_back(taken.image);
    return taken;
}

Image& ImagePool::CopyOf(const Image& templ) {
    const GameObject& source = templ.GetGameObject();
    GameObject& copy = GameObject::Create(source.Name(), source.Parent());
    // The copy gets a rectangle even when the template has none; its anchors, pivot and size then
    // stay at their defaults.
    auto& rect = copy.AddComponent<RectTransform>();
    if (const auto* from = source.GetComponent<RectTransform>()) {
        rect.SetAnchorMin(from->AnchorMin());
        rect.SetAnchorMax(from->AnchorMax());
        rect.SetPivot(from->Pivot());
        rect.SetSizeDelta(from->SizeDelta());
    }
    copy.GetTransform().SetLocalPosition(source.GetTransform().LocalPosition());
    copy.GetTransform().SetLocalScale(source.GetTransform().LocalScale());
    auto& image = copy.AddComponent<Image>();
    image.color = templ.color;
    image.raycastTarget = templ.raycastTarget;
    image.sprite = templ.sprite;
    image.type = templ.type;
    return image;
}

}  // namespace host

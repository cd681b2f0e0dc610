#include "ui/effects/NumberAtlasUtility.h"

#include "base/sprite/SpriteLoader.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"

namespace NumberAtlasUtility {
namespace {

void AddImage(host::GameObject& parent, const std::string& name, const std::string& atlas,
              const std::string& sprite, bool raycast) {
    host::GameObject& child = host::GameObject::Create(name, &parent);
    child.AddComponent<host::RectTransform>();
    auto& image = child.AddComponent<host::Image>();
    image.sprite = SpriteLoader::LoadSprite(atlas, sprite).value_or(host::Sprite{});
    image.raycastTarget = raycast;
    // Atlases carry no pixel sizes here, so the native size is the rectangle as made.
}

}  // namespace

host::GameObject& GetAssembledNumber(const std::string& altasPath, const std::vector<std::string>& prefixs,
                                     const std::string& numberNamePrefix, uint32_t number, float space) {
    const std::string digits = std::to_string(number);
    std::string name;
    for (const std::string& prefix : prefixs) name += prefix + "_";
    name += digits;
    host::GameObject& root = host::GameObject::Create(name);
    root.AddComponent<host::RectTransform>();
    root.AddComponent<host::HorizontalLayoutGroup>().SetSpacing(space);
    auto& fitter = root.AddComponent<host::ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = host::ContentSizeFitter::FitMode::PreferredSize;
    for (const std::string& prefix : prefixs) AddImage(root, prefix, altasPath, prefix, true);
    for (char digit : digits) {
        const std::string d(1, digit);
        AddImage(root, d, altasPath, numberNamePrefix + d, false);
    }
    return root;
}

}  // namespace NumberAtlasUtility

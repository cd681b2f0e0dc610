#include "world/headbar/HurtNumberMgr.h"

#include "base/sprite/SpriteLoader.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "world/headbar/CharacterInfoLayer.h"

HurtNumberMgr& HurtNumberMgr::getInstance() {
    static HurtNumberMgr instance;
    return instance;
}

std::string HurtNumberMgr::getTypeName(int type) {
    switch (type) {
        case 0:
            return "plus";
        case 1:
        case 3:
            return "minus";
        case 2:
            return "minus_player";
        case 4:
            return "crit";
        case 5:
            return "wear";
        case 6:
            return "wearCrit";
        case 7:
            return "block";
        case 8:
            return "miss";
        default:
            return "";
    }
}

host::GameObject& HurtNumberMgr::getSpriteBitmap(const std::string& spriteName) {
    host::GameObject& object = host::GameObject::Create(spriteName);
    object.AddComponent<host::RectTransform>().sizeDelta = glm::vec2(kSpriteWidth, kSpriteHeight);
    auto& image = object.AddComponent<host::Image>();
    image.sprite = SpriteLoader::LoadSprite(ATLAS, spriteName).value_or(host::Sprite{});
    image.raycastTarget = false;
    return object;
}

host::GameObject& HurtNumberMgr::getNumBitmap(int type, int numeric) {
    return getSpriteBitmap(getTypeName(type) + std::to_string(numeric));
}

float HurtNumberMgr::PreferredWidth(const host::GameObject& object) {
    const auto* rect = object.GetComponent<host::RectTransform>();
    return rect ? rect->sizeDelta.x : 0;
}

host::GameObject* HurtNumberMgr::getNumberSprite(int type, int numeric, host::GameObject& parent) {
    if (type < 0 || type > 7) return nullptr;
    host::GameObject& root = host::GameObject::Create("hpNumber", &parent);
    root.AddComponent<host::RectTransform>();
    const std::string digits = std::to_string(numeric);
    std::vector<host::GameObject*> images;
    for (char digit : digits) images.push_back(&getNumBitmap(type, digit - '0'));
    const float step = images.empty() ? 0 : PreferredWidth(*images.back());
    host::GameObject& box = host::GameObject::Create("numBox", &root);
    box.AddComponent<host::RectTransform>();
    // Critical digits leave room for their punch.
    const float offset = type == 4 ? step + 20 : 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i]->GetTransform().SetLocalPosition(glm::vec3(offset + step * static_cast<float>(i), 0, 0));
        images[i]->SetParent(&box, false);
    }
    if (!images.empty()) {
        const host::GameObject& last = *images.back();
        // A tenth of the row's width, not half: the row starts a little left of the head.
        box.GetTransform().SetLocalPosition(
            glm::vec3(-0.1f * (last.GetTransform().LocalPosition().x + PreferredWidth(last)), 0, 0));
    }
    return &root;
}

void HurtNumberMgr::initNumberToPool() { CharacterInfoLayer::GetInfoLayer(); }

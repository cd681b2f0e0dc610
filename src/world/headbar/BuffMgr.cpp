/*
 * Builds picture texts for buffs and recycles them through a queue of handles. A float is taken
 * from the front of the pool, given its picture by setBuffByPool, and later handed back with
 * poolBuffInList, which parks and hides it. The handles do not keep the objects alive, so entries
 * whose object was destroyed are removed before the pool is counted or taken from.
 */
#include "world/headbar/BuffMgr.h"

#include <algorithm>

#include "base/log/DebugUtil.h"
#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/BuffPo.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "world/headbar/CharacterInfoLayer.h"
#include "world/headbar/HurtNumberMgr.h"

namespace {

const glm::vec3 kParked(1000, 1000, 0);

// Shifts the box left by a tenth of the picture's right edge: a picture at x 60 and 60 wide ends
// at 120, so the box goes to -12. Call it after the picture is placed, since it reads that
// position.
void PlaceBox(host::GameObject& box, host::Image& picture) {
    const float right =
        picture.GetTransform().LocalPosition().x + HurtNumberMgr::PreferredWidth(picture.GetGameObject());
    box.GetTransform().SetLocalPosition(glm::vec3(-right * 0.1f, 0, 0));
}

}  // namespace

BuffMgr& BuffMgr::getInstance() {
    static BuffMgr instance;
    return instance;
}

// Kinds 3 and 6 share the immune hint. A kind out of range returns without a log, a missing row is
// logged.
std::string BuffMgr::getBuffName(std::int32_t id, int type) {
    if (type < 1 || type > 6) return {};
    const BuffPo* row = StaticDataManager::Instance().GetStaticData<BuffPo>(id);
    if (!row) {
        DebugUtil::log("BuffMgr: no buff row " + std::to_string(id), DebugUtil::ERROR);
        return {};
    }
    switch (type) {
        case 1:
            return row->fineHint2;
        case 2:
            return row->badHint2;
        case 4:
            return row->fineHint1;
        case 5:
            return row->badHint1;
        default:
            return row->immuneHint;
    }
}

host::Image& BuffMgr::getSpriteBitmap(const std::string& spriteName) {
    host::GameObject& object = host::GameObject::Create(spriteName);
    object.AddComponent<host::RectTransform>().SetSizeDelta(
        glm::vec2(HurtNumberMgr::kSpriteWidth * 4, HurtNumberMgr::kSpriteHeight));
    auto& image = object.AddComponent<host::Image>();
    // A sprite that cannot be loaded leaves an empty picture, and the object is still made.
    image.sprite = SpriteLoader::LoadSprite(ATLAS, spriteName).value_or(host::Sprite{});
    image.raycastTarget = false;
    return image;
}

host::Image& BuffMgr::getBuffBitmap(std::int32_t id, int type) {
    return getSpriteBitmap(getBuffName(id, type));
}

// setBuffByPool finds the picture again by the name "buffBox" and as that box's first child, so
// this tree must keep its shape.
host::GameObject& BuffMgr::getBuffSprite(std::int32_t id, host::GameObject& parent, int type) {
    host::GameObject& root = host::GameObject::Create("Buff", &parent);
    root.AddComponent<host::RectTransform>();
    host::GameObject& box = host::GameObject::Create("buffBox", &root);
    box.AddComponent<host::RectTransform>();
    host::Image& picture = getBuffBitmap(id, type);
    picture.GetGameObject().SetParent(&box, false);
    PlaceBox(box, picture);
    return root;
}

void BuffMgr::DropDead() {
    buffPool.erase(std::remove_if(buffPool.begin(), buffPool.end(),
                                  [](const host::Handle<host::GameObject>& entry) { return !entry; }),
                   buffPool.end());
}

std::size_t BuffMgr::LiveCount() {
    DropDead();
    return buffPool.size();
}

void BuffMgr::initBuffToPool() {
    // Floats in use are not counted: one live entry left means no refill, none means 20 new ones.
    if (LiveCount() > 0) return;
    CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
    if (!layer || !layer->buffLayer) return;
    for (int i = 0; i < kPoolSize; ++i) {
        // The picture made here is a filler; setBuffByPool replaces it.
        host::GameObject& made = getBuffSprite(kPoolBuff, *layer->buffLayer, 1);
        made.SetActive(false);
        made.GetTransform().SetLocalPosition(kParked);
        buffPool.emplace_back(&made);
    }
}

host::GameObject* BuffMgr::getBuffByPool() {
    DropDead();
    if (buffPool.empty()) return nullptr;
    // DropDead has just run, so the front entry still has its object.
    host::GameObject* taken = buffPool.front().Get();
    buffPool.pop_front();
    taken->SetActive(true);
    return taken;
}

void BuffMgr::setBuffByPool(std::int32_t id, host::GameObject& buffObj, int type) {
    host::GameObject* box = buffObj.FindChild("buffBox");
    if (!box || box->ChildCount() == 0) return;
    host::Image* picture = box->GetChild(0).GetComponent<host::Image>();
    if (!picture) return;
    picture->GetGameObject().SetActive(true);
    const std::string name = getBuffName(id, type);
    picture->sprite = SpriteLoader::LoadSprite(ATLAS, name).value_or(host::Sprite{});
    // The new sprite is set before the width is measured, and the box is shifted last because its
    // place depends on both.
    picture->GetTransform().SetLocalPosition(
        glm::vec3(HurtNumberMgr::PreferredWidth(picture->GetGameObject()), 0, 0));
    PlaceBox(*box, *picture);
}

// Queues the float at the back, so floats are reused in turn. Hand each one back once: a second
// entry would let two takers share the same object.
void BuffMgr::poolBuffInList(host::GameObject& buffObj) {
    buffPool.emplace_back(&buffObj);
    buffObj.GetTransform().SetLocalPosition(kParked);
    buffObj.SetActive(false);
}

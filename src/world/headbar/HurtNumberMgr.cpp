/*
 * Lays out floating numbers as rows of digit sprites and recycles finished ones through four
 * pools, chosen by sheet and by plain or critical kind. A number is either built new by
 * getNumberSprite or taken by getNumberByPool and then rewritten by setNumberByPool; both ways end
 * in layDigits, so the layout is the same. poolNumberInList parks a finished number for the next
 * take. The pools hold handles, not owned objects, so take and live check that each object still
 * exists.
 */
#include "world/headbar/HurtNumberMgr.h"

#include <vector>

#include "base/singleton/TestReset.h"
#include "base/sprite/SpriteLoader.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "world/headbar/CharacterInfoLayer.h"

namespace {

// A number of more digits than a pooled one holds is built anew.
bool FitsThePool(int numeric) {
    // The sign is not counted, and 0 counts as no digits and fits. Widening to long long before
    // negating keeps the smallest int from overflowing. For example 9999 gives 4 and fits, 10000
    // gives 5 and does not.
    int digits = 0;
    for (long long rest = numeric < 0 ? -static_cast<long long>(numeric) : numeric; rest > 0; rest /= 10)
        ++digits;
    return digits <= HurtNumberMgr::kPoolDigits;
}

}  // namespace

// The initializer runs for its effect at static initialization: it files the reset function, and
// the value itself is not read here.
[[maybe_unused]] const bool kHurtNumberMgrResetFiled = TestReset::File(&HurtNumberMgr::ResetForTests);

HurtNumberMgr& HurtNumberMgr::getInstance() {
    static HurtNumberMgr instance;
    return instance;
}

// Drops the handles only; the number objects themselves are not destroyed here.
void HurtNumberMgr::ResetForTests() { getInstance().pools_.clear(); }

// Kinds 1 and 3 share one prefix and so look alike. Kind 8 has a prefix but no digit row, since
// getNumberSprite stops at 7.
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

std::string HurtNumberMgr::getTypeName(CharacterDamageType type) {
    switch (type) {
        case CharacterDamageType::Damage:
            return "Damage";
        case CharacterDamageType::DamageCrit:
            return "DamageCrit";
        case CharacterDamageType::DamageThrough:
            return "DamageThrough";
        case CharacterDamageType::DamageBlock:
            return "DamageBlock";
        case CharacterDamageType::SelfDamage:
            return "SelfDamage";
        case CharacterDamageType::SelfDamageCrit:
            return "SelfDamageCrit";
        case CharacterDamageType::SelfDamageThrough:
            return "SelfDamageThrough";
        case CharacterDamageType::SelfDamageBlock:
            return "SelfDamageBlock";
        case CharacterDamageType::Cure:
            return "Cure";
        case CharacterDamageType::Default:
            break;
    }
    return "";
}

// A sprite that fails to load leaves an empty image, yet the object and its size stay, so the
// digit spacing does not change. The image ignores raycasts, so a number does not catch pointer
// input meant for what lies behind it.
host::GameObject& HurtNumberMgr::spriteOf(const std::string& atlas, const std::string& spriteName) {
    host::GameObject& object = host::GameObject::Create(spriteName);
    object.AddComponent<host::RectTransform>().SetSizeDelta(glm::vec2(kSpriteWidth, kSpriteHeight));
    auto& image = object.AddComponent<host::Image>();
    image.sprite = SpriteLoader::LoadSprite(atlas, spriteName).value_or(host::Sprite{});
    image.raycastTarget = false;
    return object;
}

host::GameObject& HurtNumberMgr::getSpriteBitmap(const std::string& spriteName) {
    return spriteOf(ATLAS, spriteName);
}

host::GameObject& HurtNumberMgr::getNumBitmap(int type, int numeric) {
    return getSpriteBitmap(getTypeName(type) + std::to_string(numeric));
}

host::GameObject& HurtNumberMgr::getNumBitmap(CharacterDamageType type, int numeric) {
    return spriteOf(DAMAGE_ATLAS, getTypeName(type) + std::to_string(numeric));
}

host::GameObject* HurtNumberMgr::getTypeBitmap(CharacterDamageType type) {
    if (type == CharacterDamageType::Default) return nullptr;
    return &spriteOf(DAMAGE_ATLAS, getTypeName(type));
}

float HurtNumberMgr::PreferredWidth(const host::GameObject& object) {
    const auto* rect = object.GetComponent<host::RectTransform>();
    return rect ? rect->SizeDelta().x : 0;
}

// Replaces the digits under the root's numBox, creating the box on first use, which lets new and
// pooled numbers share this code. With 30 wide sprites a plain 125 puts its digits at 0, 30 and 60
// and the box at -0.1 × 90 = -9. The same value as a critical starts at 30 + 20 = 50, so the
// digits stand at 50, 80 and 110 and the box at -14.
void HurtNumberMgr::layDigits(const std::string& atlas, const std::string& prefix, int numeric, bool critical,
                              host::GameObject& root) {
    host::GameObject* box = root.FindChild("numBox");
    if (box) {
        // The old digits go at once: the new ones take their places in this frame.
        while (box->ChildCount() > 0) {
            host::GameObject& digit = box->GetChild(box->ChildCount() - 1);
            // Detaching lowers ChildCount at once, whenever the destruction itself takes effect,
            // so the loop ends and the box keeps no old digit.
            digit.SetParent(nullptr, false);
            host::Engine::Destroy(digit);
        }
    } else {
        box = &host::GameObject::Create("numBox", &root);
        box->AddComponent<host::RectTransform>();
    }
    const std::string digits = std::to_string(numeric);
    std::vector<host::GameObject*> images;
    for (char digit : digits) images.push_back(&spriteOf(atlas, prefix + std::string(1, digit)));
    // The last digit's width serves as the step for the whole row, which holds because spriteOf
    // gives every sprite the same size.
    const float step = images.empty() ? 0 : PreferredWidth(*images.back());
    // Critical digits leave room for their punch.
    const float offset = critical ? step + 20 : 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The position is set before parenting and read back from the last digit further down, so
        // it has to survive SetParent unchanged.
        images[i]->GetTransform().SetLocalPosition(glm::vec3(offset + step * static_cast<float>(i), 0, 0));
        images[i]->SetParent(box, false);
    }
    box->GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
    if (!images.empty()) {
        const host::GameObject& last = *images.back();
        // A tenth of the row's width, not half: the row starts a little left of the head.
        box->GetTransform().SetLocalPosition(
            glm::vec3(-0.1f * (last.GetTransform().LocalPosition().x + PreferredWidth(last)), 0, 0));
    }
}

// The new root hangs under the parent from the start. Only kind 4 gets the critical layout here;
// wearCrit, kind 6, is laid out like a plain number.
host::GameObject* HurtNumberMgr::getNumberSprite(int type, int numeric, host::GameObject& parent) {
    if (type < 0 || type > 7) return nullptr;
    host::GameObject& root = host::GameObject::Create("hpNumber", &parent);
    root.AddComponent<host::RectTransform>();
    layDigits(ATLAS, getTypeName(type), numeric, type == 4, root);
    return &root;
}

host::GameObject* HurtNumberMgr::getNumberSprite(CharacterDamageType type, int numeric,
                                                 host::GameObject& parent) {
    if (type == CharacterDamageType::Default) return nullptr;
    host::GameObject& root = host::GameObject::Create("hpNumber", &parent);
    root.AddComponent<host::RectTransform>();
    layDigits(DAMAGE_ATLAS, getTypeName(type), numeric, IsCritical(type), root);
    return &root;
}

bool HurtNumberMgr::IsCritical(CharacterDamageType type) {
    return type == CharacterDamageType::DamageCrit || type == CharacterDamageType::SelfDamageCrit;
}

HurtNumberMgr::Pool HurtNumberMgr::PoolOf(CharacterDamageType type) {
    return IsCritical(type) ? Pool::DamageCritical : Pool::DamagePlain;
}

// Takes the oldest entry first and discards those whose object is gone or about to go, so a stale
// handle is met only once. The number leaves the pool and still shows its former digits until
// setNumberByPool rewrites them. A null result tells the caller to build a number with
// getNumberSprite.
host::GameObject* HurtNumberMgr::take(Pool pool, int numeric) {
    if (!FitsThePool(numeric)) return nullptr;
    PoolList& list = pools_[pool];
    while (!list.empty()) {
        host::GameObject* taken = list.front().Get();
        list.pop_front();
        if (!taken || taken->IsDestroyRequested()) continue;
        taken->SetActive(true);
        return taken;
    }
    return nullptr;
}

// A number must be given back once per use: there is no check for duplicates, and a second entry
// would let take hand the same object to two users. The scale returns to 1 so that the next flight
// starts from a clean size.
void HurtNumberMgr::give(Pool pool, host::GameObject& number) {
    pools_[pool].emplace_back(&number);
    number.GetTransform().SetLocalPosition(glm::vec3(kParked, kParked, 0));
    number.GetTransform().SetLocalScale(glm::vec3(1));
    number.SetActive(false);
}

// Counts without removing stale entries; that is left to take.
std::size_t HurtNumberMgr::live(Pool pool) {
    std::size_t count = 0;
    for (const auto& entry : pools_[pool])
        if (entry && !entry->IsDestroyRequested()) ++count;
    return count;
}

// Kinds 5 to 7 can be built but are not pooled, so they always come back as null here.
host::GameObject* HurtNumberMgr::getNumberByPool(int type, int numeric) {
    if (type < 0 || type > 4) return nullptr;
    return take(type == 4 ? Pool::Critical : Pool::Plain, numeric);
}

host::GameObject* HurtNumberMgr::getNumberByPool(CharacterDamageType type, int numeric) {
    if (type == CharacterDamageType::Default) return nullptr;
    return take(PoolOf(type), numeric);
}

void HurtNumberMgr::setNumberByPool(int type, int numeric, host::GameObject& number) {
    layDigits(ATLAS, getTypeName(type), numeric, type == 4, number);
}

void HurtNumberMgr::setNumberByPool(CharacterDamageType type, int numeric, host::GameObject& number) {
    layDigits(DAMAGE_ATLAS, getTypeName(type), numeric, IsCritical(type), number);
}

// The kind is not range-checked: everything but 4 goes to the plain pool. Pass the kind the number
// was shown with, so that it returns to the pool it came from.
void HurtNumberMgr::poolNumberInList(host::GameObject& number, int type) {
    give(type == 4 ? Pool::Critical : Pool::Plain, number);
}

void HurtNumberMgr::poolNumberInList(host::GameObject& number, CharacterDamageType type) {
    give(PoolOf(type), number);
}

std::size_t HurtNumberMgr::pooledCount(int type) { return live(type == 4 ? Pool::Critical : Pool::Plain); }

std::size_t HurtNumberMgr::pooledCount(CharacterDamageType type) { return live(PoolOf(type)); }

void HurtNumberMgr::initNumberToPool() { CharacterInfoLayer::GetInfoLayer(); }

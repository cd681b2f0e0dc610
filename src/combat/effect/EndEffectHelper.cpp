/*
 * Plays the short effects left behind when a main effect closes, from a queue of reusable copies
 * per effect name. playEffect shows the copy at the head of the queue and sets a timer that hides
 * it; when the head is missing or busy, it shows nothing and has addEffect load another copy for
 * later calls. Entries whose owner is followed also go into listMoveEffect, which Update moves
 * each frame until the timer takes them out. Owners are held as plain pointers, so ForgetOwner has
 * to run before an owner goes away.
 */
#include "combat/effect/EndEffectHelper.h"

#include <algorithm>
#include <stdexcept>

#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"
#include "combat/entity/IEntityChar.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"
#include "util/string/StringUtil.h"
#include "util/timer/EasyTimer.h"

namespace {

[[maybe_unused]] const bool kEndEffectHelperResetFiled = TestReset::File(&EndEffectHelper::ResetForTests);

std::unique_ptr<EndEffectHelper>& Slot() {
    static std::unique_ptr<EndEffectHelper> instance;
    return instance;
}

// Searching resumes where the text was cut, so repeated folders go too: Template\fx\hit becomes
// fx\hit.
std::string WithoutTemplateFolder(std::string text) {
    static const std::string folder = "Template\\";
    for (std::size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
        text.erase(at, folder.size());
    }
    return text;
}

std::string EndEffectAssetName(const std::string& path) {
    std::size_t at = path.rfind('/');
    if (at == std::string::npos) at = path.rfind('\\');
    return at == std::string::npos ? path : path.substr(at + 1);
}

bool IsLiveEffect(const host::Handle<host::GameObject>& object) {
    return object && !object->IsDestroyRequested();
}

// Looked up by name on each use instead of being stored, so the root is made anew if the earlier
// one is no longer found.
host::GameObject& PoolRoot() {
    if (host::GameObject* found = host::GameObject::Find("EndEffectPool")) return *found;
    return host::GameObject::Create("EndEffectPool");
}

}  // namespace

EndEffectHelper& EndEffectHelper::getInstance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<EndEffectHelper>();
    return *slot;
}

// Null until getInstance has made the helper, which lets the tick and the owner release skip it
// without creating one.
EndEffectHelper* EndEffectHelper::Peek() { return Slot().get(); }

void EndEffectHelper::ResetForTests() { Slot().reset(); }

void EndEffectHelper::playEffect(const std::string& path, const glm::vec3& pos, const glm::vec3& rotation,
                                 float time, IOwnedEffect* owner, const std::string& mainPath,
                                 const glm::vec3& flyVec) {
    if (path.empty() || mainPath.empty()) return;
    const std::vector<std::string> parts = StringUtil::Split(path, '|');
    if (parts.size() != 2) return;
    // The path has the form main|end, and the end effect plays only after its own main effect.
    // With fx\hit|fx\hit_end and a main path of Template\fx\hit, the left part matches and
    // fx\hit_end is played.
    if (WithoutTemplateFolder(mainPath) != parts[0]) return;
    const std::string& name = parts[1];
    if (name.empty()) return;
    auto& queue = pool[name];
    while (!queue.empty() && !IsLiveEffect(queue.front()->effect)) queue.pop_front();
    if (queue.empty() || queue.front()->effect->ActiveInHierarchy()) {
        addEffect(name);
        return;
    }
    std::shared_ptr<EndEffectCache> entry = queue.front();
    queue.pop_front();
    // The played copy moves to the back, so the next call tries a different one if there is any.
    queue.push_back(entry);
    entry->owner = owner;
    entry->flyVec = flyVec;
    host::Transform& transform = entry->effect->GetTransform();
    transform.SetPosition(pos);
    transform.SetEulerAngles(rotation);
    entry->effect->SetActive(true);
    // Listed once only: a second entry would apply flyVec twice per frame.
    if (owner && owner->IsFollowPos() &&
        std::find(listMoveEffect.begin(), listMoveEffect.end(), entry) == listMoveEffect.end()) {
        listMoveEffect.push_back(entry);
    }
    // The timer holds a weak pointer so that it does not keep an entry alive, and it checks the
    // slot because the helper may have been reset in the meantime.
    std::weak_ptr<EndEffectCache> weak = entry;
    EasyTimer::Start(time, [weak] {
        auto live = weak.lock();
        if (!live || !Slot()) return;
        std::erase(Slot()->listMoveEffect, live);
        if (IsLiveEffect(live->effect)) live->effect->SetActive(false);
        live->owner = nullptr;
    });
}

void EndEffectHelper::addEffect(const std::string& name) {
    if (auto it = pool.find(name); it != pool.end()) {
        const auto& queue = it->second;
        const bool headFree = !queue.empty() && IsLiveEffect(queue.front()->effect) &&
                              !queue.front()->effect->ActiveInHierarchy();
        // Copies are added while the queue holds up to 5, so it grows to 6 and then stops.
        if (headFree || queue.size() > 5) return;
    }
    // One load per name at a time; calls that come in the meantime do not queue more.
    if (loading_[name] > 0) return;
    ++loading_[name];
    ResourcesMgr::getInstance().loadEffectAsync("Assets/Kelvast/Effect", EndEffectAssetName(name),
                                                [name](AssetObject loaded) {
                                                    auto& slot = Slot();
                                                    if (!slot) return;
                                                    // Counted down before the result is examined,
                                                    // because a failed load would otherwise block this
                                                    // name from loading again.
                                                    if (--slot->loading_[name] <= 0)
                                                        slot->loading_.erase(name);
                                                    if (!loaded) return;
                                                    std::shared_ptr<const host::Template> model;
                                                    try {
                                                        model = host::Template::Parse(loaded->text);
                                                    } catch (const std::exception&) {
                                                        return;
                                                    }
                                                    host::GameObject& copy = model->Instantiate(&PoolRoot());
                                                    // Left hidden, which is what marks it as free for a
                                                    // later playEffect.
                                                    copy.SetActive(false);
                                                    auto entry = std::make_shared<EndEffectCache>();
                                                    entry->effect = copy;
                                                    slot->pool[name].push_back(std::move(entry));
                                                });
}

void EndEffectHelper::Update(float deltaTime) {
    // The copy keeps its entries alive and lets the list itself change during the walk.
    const auto moving = listMoveEffect;
    for (const auto& entry : moving) {
        const bool live = IsLiveEffect(entry->effect);
        if (entry->owner && live && entry->owner->IsFollowPos()) {
            if (host::Transform* transform = entry->owner->Transform()) {
                entry->effect->GetTransform().SetPosition(transform->Position());
            }
        }
        if (entry->flyVec != glm::vec3(0, 0, 0) && live) {
            // A flyVec of (2, 0, 0) and a frame of 0.5 give a shift of (1, 0, 0).
            entry->effect->GetTransform().Translate(entry->flyVec * deltaTime);
        }
    }
}

// Compares addresses without calling the owner. The entries stay shown until their timer ends and
// may still drift by flyVec, but they no longer follow.
void EndEffectHelper::ForgetOwner(const IOwnedEffect& owner) {
    for (auto& [name, queue] : pool) {
        for (auto& entry : queue) {
            if (entry->owner == &owner) entry->owner = nullptr;
        }
    }
}

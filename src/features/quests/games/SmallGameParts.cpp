/*
 * Wraps the steps the mini-games share, so that a part missing from a template turns into a logged
 * error and an empty handle instead of a crash at each use. The helpers that take a handle or a
 * holder accept an empty one and then do nothing or answer false.
 */
#include "features/quests/games/SmallGameParts.h"

#include <vector>

#include "camera/EffectController.h"
#include "host/fx/ParticleSystem.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "ui/tips/PopTips.h"

namespace small_game {

host::Handle<host::GameObject> Find(host::GameObject& root, std::string_view path, std::string_view game) {
    host::GameObject* found = root.FindChild(path);
    // Logged at lookup only; the empty handle returned tells the caller, who has to test it before
    // using it directly.
    if (!found) host::Log::Error(std::string(game) + ": the template has no " + std::string(path));
    return host::Handle<host::GameObject>{found};
}

void SetActive(const host::Handle<host::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

bool IsShown(const host::Handle<host::GameObject>& object) { return object && object->ActiveSelf(); }

void PlayEffect(const char* folder, const std::string& name, host::GameObject* holder, glm::vec3 offset,
                bool clear) {
    if (!holder) return;
    // The holder is shown first, undoing what StopEffect hid, and stays shown even when there is
    // no effect controller.
    holder->SetActive(true);
    EffectController* effects = EffectController::instance();
    if (!effects) return;
    effects->playEffect(folder, name, holder, offset, clear, 1);
}

void StopEffect(host::GameObject* holder) {
    if (!holder) return;
    for (host::ParticleSystem* system : holder->GetComponentsInChildren<host::ParticleSystem>(true))
        system->Stop();
    holder->SetActive(false);
}

void Tip(const std::string& text) { PopTips::ShowPopTips(text); }

void Say(std::string_view game, const std::string& line) {
    host::UserLines::Say(std::string(game) + ": " + line);
}

}  // namespace small_game

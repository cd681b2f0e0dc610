#pragma once

#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"

// What every mini-game does with the parts of its template: find them by path (a missing part is
// logged once, naming the game), show or hide them, and play or stop the particle effects that sit
// in holders named after them.
namespace small_game {

inline constexpr const char* kEffectsOther = "Assets/Kelvast/Effect/other";
inline constexpr const char* kEffectsUi = "Assets/Kelvast/Effect/ui";

host::Handle<host::GameObject> Find(host::GameObject& root, std::string_view path, std::string_view game);

template <class C>
host::Handle<C> FindComponent(host::GameObject& root, std::string_view path, std::string_view game) {
    host::Handle<host::GameObject> found = Find(root, path, game);
    return host::Handle<C>{found ? found->GetComponent<C>() : nullptr};
}

void SetActive(const host::Handle<host::GameObject>& object, bool active);
bool IsShown(const host::Handle<host::GameObject>& object);

// The effect of the folder and name under the holder at the offset; nothing without a holder.
void PlayEffect(const char* folder, const std::string& name, host::GameObject* holder,
                glm::vec3 offset = glm::vec3(0, 0, 0), bool clear = true);
// Stops and clears every particle system under the holder, children included, and hides it.
void StopEffect(host::GameObject* holder);

// The floating tip, and the line the player is told.
void Tip(const std::string& text);
void Say(std::string_view game, const std::string& line);

}  // namespace small_game

#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "host/scene/Object.h"

namespace host {
class GameObject;
}
class IOwnedEffect;

// One copy of an end effect: the lingering mark a closed effect leaves for a few seconds.
struct EndEffectCache {
    host::Handle<host::GameObject> effect;
    IOwnedEffect* owner = nullptr;
    glm::vec3 flyVec{0, 0, 0};
};

// The end effects by name, each a queue of copies reused in turn; the first use of a name only
// loads a copy. The scene controller moves the copies that follow their owner once a frame.
class EndEffectHelper {
public:
    static EndEffectHelper& getInstance();
    // The instance when one was made; none otherwise.
    static EndEffectHelper* Peek();

    // `path` is the closing effect's end effect form ("main path|end name"), `mainPath` its own path.
    void playEffect(const std::string& path, const glm::vec3& pos, const glm::vec3& rotation, float time,
                    IOwnedEffect* owner, const std::string& mainPath, const glm::vec3& flyVec);
    void Update(float deltaTime);
    // The owner goes away: its copies stop following it.
    void ForgetOwner(const IOwnedEffect& owner);

    std::map<std::string, std::deque<std::shared_ptr<EndEffectCache>>> pool;
    std::vector<std::shared_ptr<EndEffectCache>> listMoveEffect;

    static void ResetForTests();

private:
    void addEffect(const std::string& name);
    // Loads in flight by name, so that a burst of closes asks for one copy.
    std::map<std::string, int> loading_;
};

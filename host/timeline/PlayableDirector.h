#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/scene/Component.h"

namespace host {

// A timeline as state: a length, a play head moved by scaled game time, and clips that start at
// their time. A clip is known by its type; the behaviour made for its type hears its start. Once
// the head passes the length the director stops (nothing loops).
class PlayableDirector : public Component {
public:
    enum class PlayState { Paused, Playing };

    struct Clip {
        std::string type;
        double start = 0;
        nlohmann::json properties;
        bool started = false;
    };
    // What a clip type does when its clip starts: called with the clip's properties.
    using ClipStart = std::function<void(const nlohmann::json& properties)>;

    double duration = 0;
    std::vector<Clip> clips;

    // From the start; clips at time 0 start at the next frame.
    void Play();
    void Stop();
    PlayState state() const { return state_; }
    double time() const { return time_; }

    // Behaviours of clip types, by type name; a clip of an unknown type plays as nothing.
    static void RegisterClipType(std::string type, ClipStart onStart);
    static void ResetClipTypesForTests();
    // Lets templates carry "PlayableDirector" ({"duration": s, "clips": [{"type", "start", ...}]}).
    static void RegisterTemplateComponent();

protected:
    void Update() override;

private:
    PlayState state_ = PlayState::Paused;
    double time_ = 0;
};

}  // namespace host

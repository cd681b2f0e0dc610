/*
 * Runs a play head over a list of clips and calls the behaviour registered for a clip's type once
 * the head has reached its start. The behaviours sit in one table shared by all directors, while
 * the head, the state and the started flags belong to each director. Play clears those flags, so
 * every run can start its clips again.
 */
#include "host/timeline/PlayableDirector.h"

#include <map>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"

namespace host {

namespace {

// Made on first use, so types can be registered during static initialisation.
std::map<std::string, PlayableDirector::ClipStart, std::less<>>& ClipTypes() {
    static std::map<std::string, PlayableDirector::ClipStart, std::less<>> types;
    return types;
}

}  // namespace

void PlayableDirector::Play() {
    time_ = 0;
    for (Clip& clip : clips) clip.started = false;
    state_ = PlayState::Playing;
}

// The head and the started flags stay as they are; Play begins again from 0 rather than resuming.
void PlayableDirector::Stop() { state_ = PlayState::Paused; }

void PlayableDirector::RegisterClipType(std::string type, ClipStart onStart) {
    // Registering a type again replaces its behaviour.
    ClipTypes()[std::move(type)] = std::move(onStart);
}

void PlayableDirector::ResetClipTypesForTests() { ClipTypes().clear(); }

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing) return;
    const Engine* engine = Engine::Current();
    if (!engine) return;
    // Clips start in time order within a frame; a clip's behaviour may stop or destroy the
    // director, so the walk stops once the director is no longer playing.
    for (Clip& clip : clips) {
        if (clip.started || clip.start > time_) continue;
        // Marked before the call, so a behaviour that calls Play does not have its reset
        // overwritten. A clip of unknown type is marked too.
        clip.started = true;
        const auto found = ClipTypes().find(clip.type);
        if (found != ClipTypes().end() && found->second) found->second(clip.properties);
        if (state_ != PlayState::Playing) return;
    }
    // The head moves after the clips are checked, so the first frame after Play still sees time 0.
    time_ += engine->Time().deltaTime;
    if (time_ >= duration) {
        time_ = duration;
        state_ = PlayState::Paused;
    }
}

void PlayableDirector::RegisterTemplateComponent() {
    Template::RegisterComponent("PlayableDirector", [](GameObject& object, const nlohmann::json& properties) {
        auto& director = object.AddComponent<PlayableDirector>();
        director.duration = properties.value("duration", 0.0);
        if (const auto found = properties.find("clips"); found != properties.end() && found->is_array()) {
            for (const nlohmann::json& entry : *found) {
                if (!entry.is_object()) continue;
                Clip clip;
                clip.type = entry.value("type", std::string());
                clip.start = entry.value("start", 0.0);
                // The whole entry is kept, so the behaviour can read its own keys beside type and
                // start.
                clip.properties = entry;
                director.clips.push_back(std::move(clip));
            }
        }
    });
}

}  // namespace host

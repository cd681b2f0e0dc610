#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Component.h"

namespace host {

// A video player as state: which clip plays, how far it is, and its events. Nothing is decoded
// or drawn.
//
// Play opens the clip by name (VideoClips gives its length). Every event is raised from the
// player's own frame update, never inside Play, so that a listener added in the same frame as a
// play on awake hears them all:
// - Started, on the first frame after Play;
// - FirstFrameReady, `firstFrameFrames` frames after Play (the decoder's start-up);
// - FinishedPlaying, once the clip's length has passed on the real-time clock (a video ignores
//   the time scale) and the first frame has been shown; playback then stops on its last frame;
// - ErrorReceived, instead of Started, when the clip cannot be opened (no such clip, a bad clip
//   file); the player then stays stopped.
class VideoPlayer : public Component {
public:
    enum class Event { Started, FirstFrameReady, FinishedPlaying, ErrorReceived };
    // "Started", "FirstFrameReady", "FinishedPlaying", "ErrorReceived".
    static std::string_view EventName(Event event);

    // (player, event, error text: empty unless ErrorReceived).
    using Listener = std::function<void(VideoPlayer& player, Event event, const std::string& error)>;

    // The clip's name or resource path.
    std::string clip;
    bool playOnAwake = true;
    int firstFrameFrames = 3;
    // The picture's size in pixels; the texture exists once the first frame shows (no pixels are
    // kept, only its size).
    int width = 0;
    int height = 0;

    // Lets screen templates carry a player: component type "VideoPlayer" with the properties
    // "clip", "playOnAwake", "firstFrameFrames", "width" and "height".
    static void RegisterTemplateComponent();

    // Listeners are called in the order added; one added or removed during an event takes effect
    // from the next event. Returns an id for RemoveListener (never 0).
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void RemoveAllListeners();

    // Starts the clip from its beginning (again, when it plays).
    void Play();
    // Stops and rewinds; no event.
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds played.
    double time() const { return time_; }
    // The open clip's length; 0 before a clip opened.
    double length() const { return length_; }
    // Whether the clip's first frame is showing.
    bool isFirstFrameReady() const { return firstFrameReady_; }
    // Whether there is a texture to size a display by: the first frame shows and the size is known.
    bool hasTexture() const { return firstFrameReady_ && width > 0 && height > 0; }
    // The last error text; empty when the clip opened.
    const std::string& lastError() const { return error_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Stage { Idle, Opening, Playing };
    void Raise(Event event);

    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    Stage stage_ = Stage::Idle;
    bool playing_ = false;
    bool firstFrameReady_ = false;
    long long playFrame_ = 0;
    int framesPlayed_ = 0;
    double time_ = 0;
    double length_ = 0;
    std::string error_;
};

}  // namespace host

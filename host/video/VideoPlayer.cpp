/*
 * Runs a clip's playback as a state machine driven by Update. Play moves it to Opening, a later
 * Update looks up the length and moves it to Playing, and the end of the clip, a failed lookup or
 * Stop takes it back to Idle. Events leave through Raise after the state has changed, so a
 * listener reads the new state and may call Play or Stop itself. That is why Update checks the
 * stage again after an event before it goes on.
 */
#include "host/video/VideoPlayer.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/video/VideoClips.h"
#include "host/widgets/Template.h"

namespace host {

std::string_view VideoPlayer::EventName(Event event) {
    switch (event) {
        case Event::Started:
            return "Started";
        case Event::FirstFrameReady:
            return "FirstFrameReady";
        case Event::FinishedPlaying:
            return "FinishedPlaying";
        case Event::ErrorReceived:
            return "ErrorReceived";
    }
    return "Unknown";
}

void VideoPlayer::RegisterTemplateComponent() {
    Template::RegisterComponent("VideoPlayer", [](GameObject& object, const nlohmann::json& properties) {
        VideoPlayer& player = object.AddComponent<VideoPlayer>();
        if (auto it = properties.find("clip"); it != properties.end() && it->is_string())
            player.clip = it->get<std::string>();
        if (auto it = properties.find("playOnAwake"); it != properties.end() && it->is_boolean())
            player.playOnAwake = it->get<bool>();
        // The range is checked on the wide type before narrowing to int; a value outside 0 to 1000
        // leaves the field as it was.
        if (auto it = properties.find("firstFrameFrames");
            it != properties.end() && it->is_number_integer() && it->get<long long>() >= 0 &&
            it->get<long long>() <= 1000)
            player.firstFrameFrames = it->get<int>();
        for (auto [key, side] : {std::pair{"width", &player.width}, std::pair{"height", &player.height}})
            if (auto it = properties.find(key); it != properties.end() && it->is_number_integer() &&
                                                it->get<long long>() >= 0 && it->get<long long>() <= 1 << 16)
                *side = it->get<int>();
        // On an active object OnEnable ran before the properties were read: settle it here.
        if (player.IsActiveAndEnabled()) {
            if (player.playOnAwake)
                player.Play();
            else
                player.Stop();
        }
    });
}

int VideoPlayer::AddListener(Listener listener) {
    const int id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void VideoPlayer::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& entry) { return entry.id == id; });
}

void VideoPlayer::RemoveAllListeners() { listeners_.clear(); }

// Resets the state without touching VideoClips: the lookup waits for Update, so a change to `clip`
// made before then still counts. The frame number is kept so that Update can skip the frame of
// this call.
void VideoPlayer::Play() {
    const Engine* engine = Engine::Current();
    stage_ = Stage::Opening;
    playing_ = false;
    firstFrameReady_ = false;
    playFrame_ = engine ? engine->Time().frameCount : 0;
    framesPlayed_ = 0;
    time_ = 0;
    error_.clear();
}

// Leaves error_ alone, so the last failure can still be read after stopping; Play is what clears
// it.
void VideoPlayer::Stop() {
    stage_ = Stage::Idle;
    playing_ = false;
    firstFrameReady_ = false;
    framesPlayed_ = 0;
    time_ = 0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    if (stage_ == Stage::Idle) return;
    const FrameTime& frame = Engine::Require().Time();
    // The frame of the Play call itself shows nothing yet.
    if (frame.frameCount == playFrame_) return;
    if (stage_ == Stage::Opening) {
        std::string why;
        // The lookup happens once per Play; while Playing, Update works from the stored length_.
        std::optional<double> length = VideoClips::Length(clip, &why);
        if (!length) {
            stage_ = Stage::Idle;
            // Idle and the error text are set before the event, so a listener that calls Play here
            // starts a fresh attempt which the return below leaves intact.
            error_ = why;
            Raise(Event::ErrorReceived);
            return;
        }
        length_ = *length;
        stage_ = Stage::Playing;
        playing_ = true;
        Raise(Event::Started);
        if (stage_ != Stage::Playing) return;  // a listener stopped or restarted it
    } else {
        time_ += frame.unscaledDeltaTime;
    }
    // The opening frame counts as 1 and adds no time. With firstFrameFrames at 3 and Play called
    // in frame 10, Started comes in frame 11 and FirstFrameReady in frame 13, when time_ holds the
    // deltas of frames 12 and 13.
    ++framesPlayed_;
    if (!firstFrameReady_ && framesPlayed_ >= firstFrameFrames) {
        firstFrameReady_ = true;
        Raise(Event::FirstFrameReady);
        if (stage_ != Stage::Playing || !firstFrameReady_) return;
    }
    // Frame deltas add up with rounding: a clip of 1 s played in tenths ends on its tenth frame.
    constexpr double kSlack = 1e-6;
    // A clip shorter than the start-up wait does not finish until its first frame is ready; one of
    // length 0 finishes in the same Update as FirstFrameReady.
    if (firstFrameReady_ && time_ + kSlack >= length_) {
        // Drops any overshoot, so time() equals length() at the end.
        time_ = length_;
        stage_ = Stage::Idle;
        playing_ = false;
        // Raised last, with nothing after it touching the state, so a listener can call Play here
        // to loop the clip.
        Raise(Event::FinishedPlaying);
    }
}

void VideoPlayer::Raise(Event event) {
    // A copy: a listener may add or remove listeners, or destroy this player's object at the end
    // of the frame.
    const std::vector<Entry> listeners = listeners_;
    for (const Entry& entry : listeners) {
        // The try sits inside the loop so that one listener throwing a std::exception is logged
        // and the remaining ones still get the event.
        try {
            entry.listener(*this, event, event == Event::ErrorReceived ? error_ : std::string());
        } catch (const std::exception& failure) {
            Log::Error("video " + clip + ": a listener of " + std::string(EventName(event)) +
                       " failed: " + failure.what());
        }
    }
}

}  // namespace host

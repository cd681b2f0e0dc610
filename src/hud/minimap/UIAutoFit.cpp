/*
 * Fits a video's display to the screen when the first frame arrives. Listen translates the
 * player's events into the numeric types, OnVideoEvent remembers the player and logs the event,
 * and on the first frame setNativeSize reads the texture's size and applies FittedSize to the
 * display's rectangle.
 */
#include "hud/minimap/UIAutoFit.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace {

// Locale-free, shortest form ("1136", "0.591667").
std::string Number(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the string is built from the pointer range.
    return std::string(buffer, result.ptr);
}

}  // namespace

void UIAutoFit::Listen(host::VideoPlayer& player) {
    player_ = &player;
    // The listener holds a handle rather than this, so an event that arrives after the component
    // is destroyed is ignored.
    host::Handle<UIAutoFit> self{this};
    player.AddListener([self](host::VideoPlayer& from, host::VideoPlayer::Event event, const std::string&) {
        if (!self) return;
        switch (event) {
            case host::VideoPlayer::Event::Started:
                self->OnVideoEvent(from, kStarted, 0);
                break;
            case host::VideoPlayer::Event::FirstFrameReady:
                self->OnVideoEvent(from, kFirstFrameReady, 0);
                break;
            case host::VideoPlayer::Event::FinishedPlaying:
                self->OnVideoEvent(from, kFinished, 0);
                break;
            // An error has no numeric type here and leaves the display as it is.
            case host::VideoPlayer::Event::ErrorReceived:
                break;
        }
    });
}

void UIAutoFit::OnVideoEvent(host::VideoPlayer& player, int eventType, int /*errorCode*/) {
    static constexpr const char* kNames[] = {"MetaDataReady", "ReadyToPlay", "Started", "FirstFrameReady",
                                             "Finished"};
    // The type indexes kNames, whose order must match the constants 0 to 4; anything outside that
    // range is dropped.
    if (eventType < kMetaDataReady || eventType > kFinished) return;
    player_ = &player;
    if (eventType == kFirstFrameReady) setNativeSize();
    host::Log::Info(kNames[eventType]);
}

glm::vec2 UIAutoFit::FittedSize(glm::vec2 texture, glm::vec2 screen) {
    // Dividing by the smaller ratio makes the picture cover the screen, with overflow on one axis
    // at most. A 1920 x 1080 video on 1136 x 640 has ratios of about 1.690 and 1.6875, so it
    // becomes about 1137.8 x 640. A 640 x 360 video has ratios below 1 and takes the second
    // branch, which also gives about 1137.8 x 640. The screen's sides and the texture's height
    // must not be zero.
    const float s = std::min(texture.x / screen.x, texture.y / screen.y);
    if (s > 1) return texture / s;
    // The height becomes 640 and the width keeps the video's own aspect.
    return {texture.x * 640 / texture.y, 640};
}

void UIAutoFit::setNativeSize() {
    host::RawImage* display = videoDisplay.Get();
    host::VideoPlayer* player = player_.Get();
    // Without a texture there is no size to fit, so the display keeps its current one.
    if (!display || !player || !player->hasTexture()) return;
    const glm::vec2 texture(static_cast<float>(player->width), static_cast<float>(player->height));
    const glm::vec2 screen(static_cast<float>(host::Screen::width()),
                           static_cast<float>(host::Screen::height()));
    if (screen.x <= 0 || screen.y <= 0) return;
    // The ratios are worked out here only for the log; FittedSize derives its own.
    const float ratioX = texture.x / screen.x;
    const float ratioY = texture.y / screen.y;
    const glm::vec2 size = FittedSize(texture, screen);
    if (auto* rect = display->GetGameObject().GetComponent<host::RectTransform>()) rect->SetSizeDelta(size);
    host::Log::Error("video width " + Number(texture.x));
    host::Log::Error("video height " + Number(texture.y));
    host::Log::Error("screen width " + Number(screen.x));
    host::Log::Error("screen height " + Number(screen.y));
    host::Log::Error("ratio x " + Number(ratioX));
    host::Log::Error("ratio y " + Number(ratioY));
    host::Log::Error("s " + Number(std::min(ratioX, ratioY)));
    host::Log::Error("size " + Number(size.x) + " x " + Number(size.y));
}

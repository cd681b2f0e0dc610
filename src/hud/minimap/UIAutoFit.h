#pragma once

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/video/VideoPlayer.h"

namespace host {
class RawImage;
}

// Sizes a video's display to the screen once the video's first frame is known.
class UIAutoFit : public host::Component {
public:
    // The media player's event types as the listener receives them.
    static constexpr int kMetaDataReady = 0;
    static constexpr int kReadyToPlay = 1;
    static constexpr int kStarted = 2;
    static constexpr int kFirstFrameReady = 3;
    static constexpr int kFinished = 4;

    host::Handle<host::RawImage> videoDisplay;

    // Binds the player's events to OnVideoEvent (the template's listener binding).
    void Listen(host::VideoPlayer& player);
    void OnVideoEvent(host::VideoPlayer& player, int eventType, int errorCode);
    void setNativeSize();
    // The display's size for a texture of W x H on a screen of SW x SH.
    static glm::vec2 FittedSize(glm::vec2 texture, glm::vec2 screen);

private:
    host::Handle<host::VideoPlayer> player_;
};

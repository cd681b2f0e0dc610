#pragma once

#include <array>

#include "host/tween/Tween.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

namespace host {
class AudioSource;
}

// The recording screen: an indicator that pulses while the microphone records, and the screen's
// own playback and recording sources.
class ChatVoiceView : public DeclaredView<ChatVoiceView> {
public:
    static constexpr const char* ASSET_NAME = "ChatVoiceRecordTemplate";
    static constexpr const char* PATH = "UI/Chat/ChatVoiceRecordTemplate";

    host::Image* image = nullptr;

    static auto Widgets() { return std::array{Widget<&ChatVoiceView::image>("Image")}; }

    // The children "AudPlay" and "AudRecord", made with their sources when the template has none.
    host::AudioSource& audPlay();
    host::AudioSource& audRecord();

    // Shows the indicator, scaling it to 1.05 in 0.5 s and back, for as long as the screen lives.
    void Pulse();
    bool pulsing() const { return static_cast<bool>(pulse_); }

    static void Register();

private:
    host::AudioSource& SourceAt(const char* name);

    host::TweenHandle pulse_;
};

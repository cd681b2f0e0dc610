#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "host/tween/Tween.h"
#include "ui/view/DeclaredView.h"

namespace host {
class CanvasGroup;
class Text;
}  // namespace host
class TextPic;

// The banner of server-wide announcements: one text at a time, shown for kShowSeconds, faded out
// over kFadeSeconds, the next taken at the following check; the banner hides itself after the
// last fade.
class SystemBroadcastView : public DeclaredView<SystemBroadcastView> {
public:
    static constexpr const char* kAssetName = "SystemBroadcastTemplate";
    static constexpr double kCheckSeconds = 1.0;
    static constexpr float kShowSeconds = 5.0f;
    static constexpr float kFadeSeconds = 0.5f;

    host::Text* text = nullptr;
    host::CanvasGroup* bg = nullptr;

    static auto Widgets() {
        using V = SystemBroadcastView;
        return std::array{
            Widget<&V::text>("BG/Text"),
            Widget<&V::bg>("BG"),
        };
    }

    std::deque<std::string> queContent;
    bool isInAnim = false;

    // Queues one text, its quality colour marks in the banner's colours.
    void addContent(const std::string& content);
    // The rich text of "BG/Text".
    TextPic* txtContent() const;

    void Start() override;

private:
    void checkQueue();
    void showNext();

    host::TweenHandle fade_;
};

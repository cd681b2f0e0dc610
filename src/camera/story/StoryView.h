#pragma once

#include <array>
#include <memory>
#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class Timer;

// The cutscene screen: black curtains above and below, a line of text on the lower curtain for its
// time, and the skip button.
class StoryView : public DeclaredView<StoryView> {
public:
    static constexpr const char* kAssetName = "StoryView";
    // Screens at least this tall show the curtains at once; shorter ones slide them in.
    static constexpr int kTallScreen = 1700;

    host::Button* btnSkip = nullptr;
    host::Image* blackCurtainUp = nullptr;
    host::Image* blackCurtainDown = nullptr;
    host::Text* txtTalk = nullptr;
    std::shared_ptr<Timer> timer;

    static auto Widgets() {
        return std::array{
            Widget<&StoryView::btnSkip>("BtnSkip"),
            Widget<&StoryView::blackCurtainUp>("BlackCurtainUp"),
            Widget<&StoryView::blackCurtainDown>("BlackCurtainDown"),
            Widget<&StoryView::txtTalk>("BlackCurtainDown/TxtTalk"),
        };
    }

    // Shows the line for the time (seconds); a new line replaces the old one and its timer.
    void showStoryTalk(const std::string& content, float time);
    // A click on the screen clears the line.
    void BtnOnClick();
    void startEffect();

protected:
    void OnDisable() override;

private:
    void stopTimer();
};

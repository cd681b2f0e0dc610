#pragma once

#include <array>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/video/VideoPlayer.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The full-screen intro video. The clip and its player come with the screen's template.
class OpenMVView : public DeclaredView<OpenMVView> {
public:
    static constexpr const char* kAssetName = "OpenMVView";
    host::Button* closeBtn = nullptr;
    host::RawImage* videoDisplay = nullptr;
    static auto Widgets() {
        return std::array{
            Widget<&OpenMVView::closeBtn>("closeBtn"),
            Widget<&OpenMVView::videoDisplay>("videoDisplay"),
        };
    }
    // The template's player at "media"; a screen without one gets a player there with no clip,
    // which only reports an error.
    host::VideoPlayer& media();
};

// Plays the intro video: after a new role was created (then the new role's map loads once it
// ends) and from the login root screen's video button (nothing loads after it).
class OpenMVMediator : public host::TableMediator<OpenMVMediator> {
public:
    static constexpr const char* NAME = "OpenMVMediator";
    // Seconds between the creation answer and the video.
    static constexpr float kShowDelay = 1.5f;

    OpenMVMediator();
    ~OpenMVMediator() override;
    static host::InterestTable<OpenMVMediator> Interests();

    OpenMVView* View() const { return view_.Get(); }
    bool isLoadingScene() const { return _isLoadingScene; }

private:
    void OnShow(const bool* isLoadingScene);
    void showView();
    void OnLoaded(OpenMVView& view);
    void showCloseBtn();
    void OnVideoEvent(host::VideoPlayer& player, host::VideoPlayer::Event event, const std::string& error);
    void closeBtnEvent();

    bool _isLoadingScene = true;
    host::Handle<OpenMVView> view_;
    host::Handle<host::VideoPlayer> player_;
    int listener_ = 0;
    std::shared_ptr<OpenMVMediator*> self_;
};

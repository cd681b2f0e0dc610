#pragma once

#include <array>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class HttpRequestServerListProxy;

// The background of the whole login road: the version, the notice and intro-video buttons.
class RootLoginView : public DeclaredView<RootLoginView> {
public:
    static constexpr const char* kAssetName = "RootLoginView";
    host::Button* btnGameNotice = nullptr;
    host::Button* btnOpenMV = nullptr;
    host::Text* versionText = nullptr;
    static auto Widgets() {
        return std::array{
            Widget<&RootLoginView::btnGameNotice>("BtnGameNotice"),
            Widget<&RootLoginView::btnOpenMV>("BtnOpenMV"),
            Widget<&RootLoginView::versionText>("VersionText"),
        };
    }

    void ShowTitle() {}
    void HideTitle() {}

protected:
    void Start() override;
};

// Asks for the server list, opens the root screen with the offered server, opens the notices by
// themselves, hands the server to the enter-game screen and closes the start-up loading screen.
class RootLoginMediator : public host::TableMediator<RootLoginMediator> {
public:
    static constexpr const char* NAME = "RootLoginMediator";
    static constexpr double kCloseLoadingDelay = 1.5;
    static constexpr const char* kLoadedText = "游戏载入中...|100";

    RootLoginMediator();
    static host::InterestTable<RootLoginMediator> Interests();

    RootLoginView* View() const { return view_.Get(); }

private:
    void requestServerList();
    void OnShowLoginView(const host::Notification& notification);
    void showView(const host::Notification& notification);
    void hideView();
    void OnEnterGameUI() {}
    void Blind();

    host::Handle<RootLoginView> view_;
};

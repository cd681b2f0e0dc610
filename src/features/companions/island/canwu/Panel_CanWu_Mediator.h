#pragma once

#include <cstdint>
#include <memory>

#include "features/companions/island/canwu/Panel_CanWu_KnightIsland.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "ui/view/OnceGuard.h"

class CameraPath_CanWu;
class KnightIslandProxy;
namespace host {
class AsyncOperation;
class Notification;
}  // namespace host

// The comprehension panel over its scene "5802": the player picks a token kind, traces the
// pattern, watches the camera fly round the copy of the hero and asks for the draw.
class Panel_CanWu_Mediator : public host::TableMediator<Panel_CanWu_Mediator> {
public:
    static constexpr const char* NAME = "Panel_CanWu_Mediator";
    static constexpr const char* kScene = "5802";
    // A draw spends at most this many tokens.
    static constexpr std::int32_t kMostPerDraw = 5;

    Panel_CanWu_Mediator();
    ~Panel_CanWu_Mediator() override;
    static host::InterestTable<Panel_CanWu_Mediator> Interests();

    Panel_CanWu_KnightIsland* view() const { return mView.Get(); }
    CameraPath_CanWu* cameraPath() const { return mCameraPath.Get(); }
    bool SceneLoading() const { return mAsync != nullptr; }

    void ShowView();
    void ShowUI();
    void OnClickBtn_CanWu(std::int32_t i);
    void ShowAnimation();
    void OnCompleteCPA_1();
    void OnClickBtn_Success();
    void ShowReward();
    void OnClickBtn_Exit();

private:
    void Delivered(Panel_CanWu_KnightIsland& shown);
    void Wire(Panel_CanWu_KnightIsland& shown);
    void StartSceneLoad();
    void Poll();
    void FindCameraPath();
    void UpdateList_Money();
    void UpdateList_CanWu();
    void OnBoardBack();
    void OnMessageClose();
    void ShowMessagePanel();
    void OnInputText(const host::Notification& n);
    void OnMessageBoard();
    void OnPrizeBoard();
    void OnItems();
    KnightIslandProxy* Model();

    host::Handle<Panel_CanWu_KnightIsland> mView;
    host::Handle<CameraPath_CanWu> mCameraPath;
    std::shared_ptr<host::AsyncOperation> mAsync;
    KnightIslandProxy* mProxy = nullptr;
    OnceGuard bound_;
    bool waitingForScene_ = false;
    std::shared_ptr<Panel_CanWu_Mediator*> self_;
};

#pragma once

#if CLIENT_DEV_TOOLS

#include <array>
#include <functional>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class CanvasGroup;
}  // namespace host
class AddRobotView;

// The robot test window: a first panel with close and add-robot, and the confirmation sub view.
class PerformanceControllerView : public DeclaredView<PerformanceControllerView> {
public:
    static constexpr const char* kAssetName = "PerformanceControllerView";
    static constexpr const char* kPath = "UI/PerformanceController/PerformanceControllerView";

    host::CanvasGroup* m_chooseView = nullptr;
    host::CanvasGroup* m_addRobotViewObject = nullptr;
    host::Button* m_buttonClose = nullptr;
    host::Button* m_buttonAddRobot = nullptr;
    AddRobotView* m_addRobotView = nullptr;
    std::function<void()> m_actConfirm;

    static auto Widgets() {
        using V = PerformanceControllerView;
        return std::array{
            Widget<&V::m_chooseView>("m_chooseView"),
            Widget<&V::m_addRobotViewObject>("m_addRobotView"),
            Widget<&V::m_buttonClose>("m_chooseView/m_buttonClose"),
            Widget<&V::m_buttonAddRobot>("m_chooseView/m_buttonAddRobot"),
        };
    }

    void OnAddRobot();
    void OnClose();

protected:
    // Shows the first panel and binds the buttons and the sub view's actions.
    void Start() override;

private:
    void SetChooseShown(bool shown);
};

#endif

#pragma once

#include <array>
#include <string_view>

#include <glm/glm.hpp>

#include "host/scene/Task.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
}  // namespace host

// The little interface: entry buttons over the world, a camera group whose choice buttons fan out
// from the shutter, and four picture layers (the frame in the first, free stickers in the second).
class LitterInterfaceView : public DeclaredView<LitterInterfaceView> {
public:
    static constexpr const char* kAssetName = "LittleInterface";
    static constexpr const char* kPath = "UI/LittleInterface/LittleInterface";

    host::Button* m_closeBtn = nullptr;
    host::Button* m_ARBtn = nullptr;
    host::Button* m_appearanceBtn = nullptr;
    host::Button* m_cameraBtn = nullptr;
    host::GameObject* m_littleInterfaceTran = nullptr;
    host::GameObject* m_layer1Tran = nullptr;
    host::GameObject* m_layer2Tran = nullptr;
    host::GameObject* m_layer3Tran = nullptr;
    host::GameObject* m_layer4Tran = nullptr;
    host::GameObject* m_cameraTran = nullptr;
    host::GameObject* m_chooseTran = nullptr;
    host::Button* m_eyeBtn = nullptr;
    host::Button* m_photoBtn = nullptr;
    host::Button* m_weatherBtn = nullptr;
    host::Button* m_poseBtn = nullptr;
    host::Button* m_picBtn = nullptr;

    glm::vec3 m_WeatherBtnPos{0};
    glm::vec3 m_poseBtnPos{0};
    glm::vec3 m_picBtnPos{0};
    // Seconds of the fan-out: the layout's "waitTime" between buttons and "moveTime" of each.
    float waitTime = 0.1f;
    float moveTime = 0.2f;
    // The eye button's state.
    bool m_isOpen = false;
    // Set once the camera group shows; from then on a tap outside the controls deselects the
    // stickers.
    bool m_isHideFrame = false;

    static auto Widgets() {
        using V = LitterInterfaceView;
        return std::array{
            Widget<&V::m_closeBtn>("CloseBtn"),
            Widget<&V::m_ARBtn>("LittleInterface/ARBtn"),
            Widget<&V::m_appearanceBtn>("LittleInterface/AppearanceBtn"),
            Widget<&V::m_cameraBtn>("LittleInterface/CameraBtn"),
            ObjectAt<&V::m_littleInterfaceTran>("LittleInterface"),
            ObjectAt<&V::m_layer1Tran>("Layer/Layer1"),
            ObjectAt<&V::m_layer2Tran>("Layer/Layer2"),
            ObjectAt<&V::m_layer3Tran>("Layer/Layer3"),
            ObjectAt<&V::m_layer4Tran>("Layer/Layer4"),
            ObjectAt<&V::m_cameraTran>("Camera"),
            ObjectAt<&V::m_chooseTran>("Camera/Choose"),
            Widget<&V::m_eyeBtn>("Camera/EyeBtn"),
            Widget<&V::m_photoBtn>("Camera/CaneraBtn"),
            Widget<&V::m_weatherBtn>("Camera/Choose/WeatherBtn"),
            Widget<&V::m_poseBtn>("Camera/Choose/PoseBtn"),
            Widget<&V::m_picBtn>("Camera/Choose/PicBtn"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Registers the view with the screens, its layout's times read from the template.
    static void Register();

    // Keeps the choice buttons' laid-out places, where the fan-out takes them.
    void StoreLayout();
    // The choice buttons start at the shutter and move out to their places one after another.
    void EnterAnimation(float wait, float move);

    void ClearLayer1();
    void ClearLayer2();
    void ClearLayer3();
    void ClearLayer4();

protected:
    // A tap outside the controls deselects the stickers, once the camera group has shown.
    void Update() override;

private:
    host::Task FanOut(float wait, float move);
    static void Clear(host::GameObject* layer);
};

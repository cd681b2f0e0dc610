#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "features/circle/photo/PhotoTexture.h"
#include "features/circle/photo/TakePhotoVisiblePlayerEnum.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class DynamicHorizontalListRenderer;
class ExportPhotoTemplate;
class TakePhotoActionCtrl;
class TakePhotoFinish;
class TakePhotoInputCtrl;
class TakePhotoPreEnter;

namespace host {
class Button;
class GameObject;
class Slider;
class Toggle;
}  // namespace host

// The photo mode screen: the pre-enter choice after a zoom-in, the main buttons with the shutter,
// the decoration bar and area, and the preview after a shot. While it is enabled the other
// characters follow the photo settings, refreshed as they come and go.
class TakePhotoPanel : public DeclaredView<TakePhotoPanel> {
public:
    // How the screen opens: the body of "OPEN_TAKE_PHOTOPANEL", an int.
    enum OpenMode : std::int32_t { Normal = 0, ZoomIn = 1, WithoutPreview = 2 };

    static constexpr const char* kAssetName = "TakePhotoPanel";
    static constexpr const char* kPath = "UI/TakePhoto/TakePhotoPanel";
    static constexpr float kFirstRefresh = 1;
    static constexpr float kRefreshEvery = 4;
    static constexpr float kPreviewAfter = 2;
    static constexpr float kMainAfterPreview = 1;

    // True while a photo panel is enabled; the main centre leaves the task NPCs alone then.
    static inline bool IsActive = false;

    host::GameObject* m_GoPreEnter = nullptr;
    host::GameObject* m_GoPhotoRoot = nullptr;
    host::GameObject* m_GoMain = nullptr;
    host::GameObject* m_GoBar = nullptr;
    host::GameObject* m_GoDecorate = nullptr;
    host::GameObject* m_GoFinish = nullptr;
    host::GameObject* m_GoInputContainer = nullptr;
    host::GameObject* m_GoAction = nullptr;

    host::Button* m_BtnCloseMain = nullptr;
    host::Button* m_BtnSetting = nullptr;
    host::Button* m_BtnInfo = nullptr;
    host::Slider* m_SliderZoom = nullptr;
    host::Button* m_BtnOpenWeather = nullptr;
    host::Button* m_BtnOpenAction = nullptr;
    host::Button* m_BtnOpenDecorate = nullptr;
    host::Button* m_BtnPicNow = nullptr;

    // The decoration containers: stickers and marks, the frame decoration, the effect decoration.
    host::GameObject* m_GoContent = nullptr;
    host::GameObject* m_GoFrameContent = nullptr;
    host::GameObject* m_GoEffectContent = nullptr;
    host::Button* m_BtnApply = nullptr;
    host::Button* m_BtnBack = nullptr;
    host::Button* m_BtnForward = nullptr;
    host::Button* m_BtnCloseBar = nullptr;
    host::Button* m_BtnSaveTemplate = nullptr;
    host::Toggle* m_ToggleEditTemplate = nullptr;
    host::Toggle* m_TogTq = nullptr;
    host::Toggle* m_TogDr = nullptr;
    host::Toggle* m_TogSr = nullptr;
    host::Toggle* m_TogFl = nullptr;
    host::Toggle* m_TogLj = nullptr;
    host::Toggle* m_TogTx = nullptr;
    host::Toggle* m_TogBk = nullptr;
    host::Toggle* m_TogTz = nullptr;
    host::Toggle* m_TogSy = nullptr;
    host::Toggle* m_TogMb = nullptr;

    // The bar's item list, the pose bar on m_GoAction, the text input on m_GoInputContainer and
    // the export collector over the three containers, set up once by InitBar.
    DynamicHorizontalListRenderer* m_DL = nullptr;
    TakePhotoActionCtrl* m_ActionCtrl = nullptr;
    TakePhotoInputCtrl* m_InputCtrl = nullptr;
    ExportPhotoTemplate* m_Export = nullptr;

    OpenMode m_OpenMode = Normal;

    static auto Widgets() {
        using V = TakePhotoPanel;
        return std::array{
            ObjectAt<&V::m_GoPreEnter>("PreEnter"),
            ObjectAt<&V::m_GoPhotoRoot>("PhotoRoot"),
            ObjectAt<&V::m_GoMain>("PhotoRoot/Main"),
            ObjectAt<&V::m_GoBar>("PhotoRoot/Bar"),
            ObjectAt<&V::m_GoDecorate>("PhotoRoot/Decorate"),
            ObjectAt<&V::m_GoFinish>("Finish"),
            ObjectAt<&V::m_GoInputContainer>("PhotoRoot/InputContainer"),
            ObjectAt<&V::m_GoAction>("PhotoRoot/Action"),
            Widget<&V::m_BtnCloseMain>("PhotoRoot/Main/BtnClose"),
            Widget<&V::m_BtnSetting>("PhotoRoot/Main/BtnSetting"),
            Widget<&V::m_BtnInfo>("PhotoRoot/Main/BtnInfo"),
            Widget<&V::m_SliderZoom>("PhotoRoot/Main/SliderZoom"),
            Widget<&V::m_BtnOpenWeather>("PhotoRoot/Main/BtnWeather"),
            Widget<&V::m_BtnOpenAction>("PhotoRoot/Main/BtnAction"),
            Widget<&V::m_BtnOpenDecorate>("PhotoRoot/Main/BtnDecorate"),
            Widget<&V::m_BtnPicNow>("PhotoRoot/Main/BtnPicNow"),
            ObjectAt<&V::m_GoContent>("PhotoRoot/Content"),
            ObjectAt<&V::m_GoFrameContent>("PhotoRoot/FrameContent"),
            ObjectAt<&V::m_GoEffectContent>("PhotoRoot/EffectContent"),
            Widget<&V::m_BtnApply>("PhotoRoot/Bar/BtnApply"),
            Widget<&V::m_BtnBack>("PhotoRoot/Bar/BtnBack"),
            Widget<&V::m_BtnForward>("PhotoRoot/Bar/BtnForward"),
            Widget<&V::m_BtnCloseBar>("PhotoRoot/Bar/BtnClose"),
            Widget<&V::m_BtnSaveTemplate>("PhotoRoot/Bar/BtnSaveTemplate"),
            Widget<&V::m_ToggleEditTemplate>("PhotoRoot/Bar/ToggleEditTemplate"),
            Widget<&V::m_TogTq>("PhotoRoot/Bar/Tabs/TogTq"),
            Widget<&V::m_TogDr>("PhotoRoot/Bar/Tabs/TogDr"),
            Widget<&V::m_TogSr>("PhotoRoot/Bar/Tabs/TogSr"),
            Widget<&V::m_TogFl>("PhotoRoot/Bar/Tabs/TogFl"),
            Widget<&V::m_TogLj>("PhotoRoot/Bar/Tabs/TogLj"),
            Widget<&V::m_TogTx>("PhotoRoot/Bar/Tabs/TogTx"),
            Widget<&V::m_TogBk>("PhotoRoot/Bar/Tabs/TogBk"),
            Widget<&V::m_TogTz>("PhotoRoot/Bar/Tabs/TogTz"),
            Widget<&V::m_TogSy>("PhotoRoot/Bar/Tabs/TogSy"),
            Widget<&V::m_TogMb>("PhotoRoot/Bar/Tabs/TogMb"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // The ten tabs in bar order.
    std::array<host::Toggle*, 10> Tabs() const;
    TakePhotoPreEnter& PreEnter();
    TakePhotoFinish& Finish();

    // The decoration bar: its list, pose bar, input, collector, and a frame and an effect
    // decoration in their containers when the layout has none.
    void InitBar();
    // Opens the bar on a menu with its tabs; the first tab shown is turned on.
    void SetToggleTabMode(TakePhotoMenu menu);
    // Turns the ten tabs off.
    void EnableAllTogg();
    // Back to the main buttons; the pose bar goes, the pose stays.
    void HideBar();

    // Hides the main buttons, shows the preview 2 s later and the main buttons 1 s after that.
    void HideMainUIFor2Sceond();
    // Turns the filter tab on.
    void sett();
    void close();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    host::Task ShowMainUIFor2Sec();
    host::Task RefreshVisibility();
    void Leave();

    bool refreshing_ = false;
};

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/CareerPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "login/flow/UserPo.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Camera;
class GameObject;
class Scene;
}  // namespace host

// The face editor: the type toggles (whole-face preset, then face parts 2 to 4), the item
// toggles with one icon each, back and create. The toggles are the template's children of the
// two groups, in child order.
class PinchthefaceView : public DeclaredView<PinchthefaceView> {
public:
    static constexpr const char* kAssetName = "PinchthefaceView";
    static constexpr std::size_t kMaxTypes = 4;

    host::ToggleGroup* toggleTypeGroup = nullptr;
    host::ToggleGroup* toggleGroup = nullptr;
    host::Button* backBtn = nullptr;
    host::Button* createBtn = nullptr;
    // Type t is entry t - 1, item k entry k - 1; icon k is the image "Icon" of item toggle k.
    std::vector<host::Toggle*> toggleTypeList;
    std::vector<host::Toggle*> toggleList;
    std::vector<host::Image*> iconList;

    static auto Widgets() {
        return std::array{
            Widget<&PinchthefaceView::toggleTypeGroup>("toggleTypeGroup"),
            Widget<&PinchthefaceView::toggleGroup>("toggleGroup"),
            Widget<&PinchthefaceView::backBtn>("backBtn"),
            Widget<&PinchthefaceView::createBtn>("createBtn"),
        };
    }
    // Fills the three lists from the template (once).
    void CollectLists();

private:
    bool collected_ = false;
};

// Face customisation before creation, for careers that ask for it: the creation model stands in
// the studio scene "9001" and the player picks a whole-face preset, then part by part one texture
// of three. The result is the four-digit face code the creation request carries.
class PinchthefaceMediator : public host::TableMediator<PinchthefaceMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "PinchthefaceMediator";
    static constexpr const char* kScene = "9001";
    static constexpr const char* kAtlas = "SpriteSheet/pinchtheface";
    static constexpr const char* kSceneError = "场景资源出错了！";
    static constexpr const char* kBackLoading = "游戏载入中...|100";

    // What the face editor asks of the world's object factory: repaint skin and face by a whole
    // code, or swap one face material's texture. Empty entries do nothing.
    struct FacePainter {
        std::function<void(std::int32_t dressId, std::int32_t faceCode, host::GameObject& model)>
            GetSkinTexture;
        std::function<void(std::int32_t dressId, std::int32_t matIndex, std::int32_t textureId,
                           host::GameObject& model)>
            UpdateFaceByIndex;
    };
    // The world's object factory by default; tests put their own in.
    static FacePainter& Painter();
    static FacePainter ObjectFactoryPainter();

    PinchthefaceMediator();
    ~PinchthefaceMediator() override;
    static host::InterestTable<PinchthefaceMediator> Interests();

    void Reset() override;

    void chooseType(std::int32_t type);
    void chooseItem(std::int32_t item);
    void changeRightIcon();
    void changeFace();
    // The four digits of a code text into faceId; false (nothing changed) for a text shorter than
    // four characters.
    bool GetFaceIds(const std::string& code);
    // Digits 4, 3, 2, 1 joined and read as a decimal number.
    std::int32_t changeFaceId() const;
    // False (with the tip "场景资源出错了！") when the scene is not loaded.
    bool setSceneCamera(const std::string& sceneName, bool active);
    void changeRoleAndCameraParam();
    void ShowView();
    void backBtnOnClick();
    void createBtnOnClick();

    PinchthefaceView* View() const { return view_.Get(); }
    const CareerPo* curCareerPo() const { return curCareerPo_ ? &*curCareerPo_ : nullptr; }
    host::GameObject* dragedModel() const { return dragedModel_.Get(); }
    host::GameObject* coordinaterole() const { return coordinaterole_.Get(); }
    host::Camera* camera() const { return camera_.Get(); }
    std::int32_t matIndex() const { return matIndex_; }
    std::int32_t textureId() const { return textureId_; }
    const std::array<std::string, 4>& faceId() const { return faceId_; }

private:
    void OnOpen(const std::vector<std::any>& objects);
    void OnUser(const UserPo& user);
    void OnSceneLoaded();
    void OnViewLoaded(PinchthefaceView& view);
    // The career's creation dress: value 2c - 2 of tuning row 128 (0 without one).
    std::int32_t DressId() const;

    std::optional<CareerPo> curCareerPo_;
    host::Handle<host::GameObject> dragedModel_;
    std::optional<UserPo> userPo_;
    std::string scene_;
    host::Handle<host::Camera> camera_;
    host::Handle<host::GameObject> coordinaterole_;
    std::array<std::string, 4> faceId_{"1", "2", "3", "1"};
    std::int32_t matIndex_ = 1;
    std::int32_t textureId_ = 1;
    int sceneLoadedSubscription_ = 0;
    host::Handle<PinchthefaceView> view_;
    std::shared_ptr<PinchthefaceMediator*> self_;
};

#pragma once

#include <array>
#include <string_view>

#include "features/circle/photo/PhotoTexture.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class RawImage;
}  // namespace host

// A piece of another screen copied onto this one, moved to the centre and shrunk a little, then
// the whole screen captured and shown with save and share.
class TakeUIScenePhotoView : public DeclaredView<TakeUIScenePhotoView> {
public:
    static constexpr const char* kAssetName = "TakeUIScenePhoto";
    static constexpr const char* kPath = "UI/TakeUIScenePhoto/TakeUIScenePhoto";
    static constexpr float kMoveSeconds = 1;
    static constexpr float kScaleSeconds = 2;
    static constexpr float kScale = 0.9f;
    static constexpr float kWaitSeconds = 1;

    host::GameObject* m_finish = nullptr;
    host::Button* m_btnShareToCircle = nullptr;
    host::Button* m_btnSaveToAlbum = nullptr;
    host::RawImage* m_rawImage = nullptr;
    host::Button* m_btnMask = nullptr;
    host::GameObject* m_objNode = nullptr;
    host::Handle<host::GameObject> m_target;

    static auto Widgets() {
        using V = TakeUIScenePhotoView;
        return std::array{
            ObjectAt<&V::m_finish>("Finish"),
            Widget<&V::m_btnShareToCircle>("Finish/Image/ButtonShareC"),
            Widget<&V::m_btnSaveToAlbum>("Finish/Image/ButtonSave"),
            Widget<&V::m_rawImage>("Finish/Image/RawImage"),
            Widget<&V::m_btnMask>("Finish/Mask"),
            ObjectAt<&V::m_objNode>("ObjNode"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Hides the result and clears the copies of an earlier photo.
    void Init();
    // Copies the object under the node where it shows on screen and starts its animation.
    void DoTakePhoto(const host::GameObject& object);
    void ScaleComplete(host::GameObject& target);
    void SetPicTexture(const PhotoTexture& texture);
    // The picture shown, or none before the capture.
    const PhotoTexture& Picture() const { return picture_; }

protected:
    void OnDestroy() override;

private:
    host::Task TakePhoto(host::Handle<host::GameObject> target);
    void KillTweens();

    PhotoTexture picture_;
    host::Handle<host::GameObject> copy_;
};

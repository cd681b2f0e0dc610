#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/circle/photo/TakePhotoPanel.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace host
class SwornProxy;

// The group photo card: the photo with the group's name and its members, each with a seniority
// title and a career icon; after a short reveal it offers to save or share the picture.
class SwornView_Picture : public DeclaredView<SwornView_Picture> {
public:
    static constexpr const char* kAssetName = "SwornView_Picture";
    static constexpr const char* kPath = "UI/SwornView/SwornView_Picture";

    // The card now loaded; none once its object is destroyed.
    static inline host::Handle<SwornView_Picture> Instance;

    host::Text* Text_Title = nullptr;
    host::GameObject* List_RoleRoot = nullptr;
    std::vector<host::Handle<host::GameObject>> List_Role;
    host::Image* Image_BG = nullptr;
    host::RawImage* RawImage_Picture = nullptr;
    host::Button* Btn_Save = nullptr;
    host::Button* Btn_Share = nullptr;
    float Time_Step_1 = 1;
    float Time_Step_2 = 2;
    std::optional<NewSwornSVO> mData;
    SwornProxy* mProxy = nullptr;
    host::Button* Image_Mask = nullptr;
    std::vector<std::string> List_Name;

    static auto Widgets() {
        using V = SwornView_Picture;
        return std::array{
            Widget<&V::Text_Title>("Text_Title"),
            ObjectAt<&V::List_RoleRoot>("List_Role"),
            Widget<&V::Image_BG>("Image_BG"),
            Widget<&V::RawImage_Picture>("Image_BG/RawImage_Picture"),
            Widget<&V::Btn_Save>("Image_BG/Btn_Save"),
            Widget<&V::Btn_Share>("Image_BG/Btn_Share"),
            Widget<&V::Image_Mask>("Image_Mask"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Opens the card for the group and the picture; a card already loaded is only shown again.
    static void Show(const NewSwornSVO& svo, PhotoTexture texture);
    // Fills the loaded card and starts the reveal.
    void ShowUI(PhotoTexture texture);
    // One member slot; index is the member's seniority index (1 for the eldest).
    void SetRole(host::GameObject& slot, std::int64_t roleid, std::int32_t index);
    // The reveal: the frame shrinks and moves up, then save and share show.
    void Step_1();

    const PhotoTexture& Photo() const { return photo_; }
    static void ResetForTests() { Instance = {}; }

protected:
    void Awake() override;

private:
    // Once the template is built: the slots and the card's controls. Idempotent.
    void Prepare();
    bool prepared_ = false;
    host::Task RevealAfterDelay();
    SwornProxy* Proxy();

    PhotoTexture photo_;
};

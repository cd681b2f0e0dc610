#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "host/scene/Object.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class LoopScrollRect;
class RawImage;
class Text;
}  // namespace host

// The social hub's sworn tab: the group page (members, photo and its buttons) or, without a
// group, the five closest friends and the way to the sworn NPC.
class Panel_SwornView : public DeclaredView<Panel_SwornView> {
public:
    static constexpr const char* kAssetName = "Panel_SwornView";
    static constexpr const char* kPath = "UI/SwornView/Panel_SwornView";

    host::GameObject* Panel_NoSworn = nullptr;
    host::GameObject* Panel_HasSworn = nullptr;
    host::Button* Btn_Enter = nullptr;
    host::Text* Text_Title = nullptr;
    host::LoopScrollRect* LoopScrollRect = nullptr;
    host::GameObject* GO_NOFriend = nullptr;
    host::Image* Image_Main = nullptr;
    host::RawImage* RawImage_Main = nullptr;
    host::Button* Btn_Picture = nullptr;
    host::Button* Btn_Modify = nullptr;
    host::Button* Btn_Save = nullptr;
    host::Button* Btn_Manage = nullptr;
    host::Button* Btn_Share = nullptr;
    host::Button* Btn_Close = nullptr;
    // The member cells in template order.
    std::vector<host::Handle<host::GameObject>> List_role;

    static auto Widgets() {
        using V = Panel_SwornView;
        return std::array{
            ObjectAt<&V::Panel_NoSworn>("Panel_NoSworn"),
            ObjectAt<&V::Panel_HasSworn>("Panel_HasSworn"),
            Widget<&V::Btn_Enter>("Panel_NoSworn/Btn_Enter"),
            Widget<&V::Text_Title>("Panel_NoSworn/Text_Title"),
            ObjectAt<&V::loopObject_>("Panel_NoSworn/LoopScrollRect"),
            ObjectAt<&V::GO_NOFriend>("Panel_NoSworn/GO_NOFriend"),
            Widget<&V::Image_Main>("Panel_HasSworn/Image_Main"),
            Widget<&V::RawImage_Main>("Panel_HasSworn/Image_Main/RawImage_Main"),
            Widget<&V::Btn_Picture>("Panel_HasSworn/Btn_Picture"),
            Widget<&V::Btn_Modify>("Panel_HasSworn/Btn_Modify"),
            Widget<&V::Btn_Save>("Panel_HasSworn/Btn_Save"),
            Widget<&V::Btn_Manage>("Panel_HasSworn/Btn_Manage"),
            Widget<&V::Btn_Share>("Panel_HasSworn/Btn_Share"),
            Widget<&V::Btn_Close>("Btn_Close"),
            ObjectAt<&V::rolesObject_>("Panel_HasSworn/List_role"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Once the template is built: the friend list's rows, the member cells as the template holds
    // them, the close button. Idempotent.
    void Prepare();

private:
    bool prepared_ = false;
    host::GameObject* loopObject_ = nullptr;
    host::GameObject* rolesObject_ = nullptr;
};

#pragma once

#include <array>

#include "features/sworn/formation/NewSwornViewType.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredView.h"

class NewSwornManage;
class NewSwornName;
class NewSwornSort;
class NewSwornVerify;
namespace host {
class Button;
class Image;
}  // namespace host

// The sworn screen: one of its four panels at a time (verification, ordering, naming,
// management), its step's title image, and the close and chat buttons the controller binds.
class NewSwornView : public DeclaredView<NewSwornView> {
public:
    using Type = NewSwornViewType;
    static constexpr const char* kAssetName = "NewSwornView";
    static constexpr const char* kScreen = "SwornView";
    static constexpr const char* kPath = "UI/SwornView/SwornView";

    host::Image* ImgTitle = nullptr;
    host::Button* BtnClose = nullptr;
    host::Button* BtnChat = nullptr;
    // Found on the panels' objects, or made there, by BindParts.
    NewSwornManage* SwornManage = nullptr;
    NewSwornName* SwornName = nullptr;
    NewSwornVerify* SwornVerify = nullptr;
    NewSwornSort* SwornSort = nullptr;
    Type CurrentType = Type::ClosePanel;

    static auto Widgets() {
        using V = NewSwornView;
        return std::array{
            Widget<&V::ImgTitle>("ImgTitle"),
            Widget<&V::BtnClose>("BtnClose"),
            Widget<&V::BtnChat>("BtnChat"),
        };
    }

    void BindParts();
    void ShowPanel(Type type);
    bool NeedSyncCloing() const;
};

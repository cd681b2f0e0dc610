#pragma once

#include <array>
#include <string_view>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

struct XingGeValueChangeData;
namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// The larger tip of a newly unlocked buff: its name, icon and effect. It opens out, shows its
// completion mark after 1 s and destroys itself after 3 s.
class UnlockBuffView : public DeclaredView<UnlockBuffView> {
public:
    static constexpr const char* kAssetName = "UnlockBuffView";
    static constexpr float kOpenWidth = 315;
    static constexpr float kLifetime = 3;

    host::Image* Img_bg = nullptr;
    host::GameObject* content = nullptr;
    host::Image* Img_icon = nullptr;
    host::Image* Img_finish = nullptr;
    host::Text* Text_name = nullptr;
    host::Text* Text_content = nullptr;

    static auto Widgets() {
        using V = UnlockBuffView;
        return std::array{
            Widget<&V::Img_bg>("Img_bg"),       ObjectAt<&V::content>("content"),
            Widget<&V::Img_icon>("Img_icon"),   Widget<&V::Img_finish>("Img_finish"),
            Widget<&V::Text_name>("Text_name"), Widget<&V::Text_content>("Text_content"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    void Init(const XingGeValueChangeData& data);
    // The entry animation, once.
    void Enter();
};

#pragma once

#include <array>
#include <vector>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class CanvasGroup;
class Text;
}  // namespace host

// The dragon gate's introduction: text groups that fade in one after the other, and the skip
// button. The groups are the children of "groupList" in the screen asset, in their order there.
class DragonView : public DeclaredView<DragonView> {
public:
    static constexpr const char* kAssetName = "DragonView";
    static constexpr int kDefaultGroups = 4;

    std::vector<host::Handle<host::CanvasGroup>> groupList;
    host::Button* btn_jump = nullptr;
    host::Text* txt_text1 = nullptr;
    host::Text* txt_text2 = nullptr;
    host::Text* txt_text3 = nullptr;
    host::Text* txt_text4 = nullptr;
    host::Text* txt_text5 = nullptr;

    static auto Widgets() {
        using V = DragonView;
        return std::array{
            Widget<&V::btn_jump>("btn_jump"),   Widget<&V::txt_text1>("txt_text1"),
            Widget<&V::txt_text2>("txt_text2"), Widget<&V::txt_text3>("txt_text3"),
            Widget<&V::txt_text4>("txt_text4"), Widget<&V::txt_text5>("txt_text5"),
        };
    }

    // Finds the groups under "groupList"; none without it.
    void BindGroups();
};

#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The find-back tab: the list of missed rewards and the rules panel with its show and hide buttons.
class Welfare_AwardFindView : public DeclaredView<Welfare_AwardFindView> {
public:
    static constexpr const char* kAssetName = "Welfare_AwardFindPanel";
    static constexpr const char* kPath = "UI/Welfare/Welfare_AwardFindPanel";

    host::Button* btn_ShowTips = nullptr;
    host::Button* btn_HideTips = nullptr;
    host::GameObject* tips = nullptr;
    host::GameObject* content = nullptr;
    host::Text* text_tips = nullptr;
    // Found or made by BindParts.
    DynamicInfinityListRenderer* listRenderere = nullptr;

    static auto Widgets() {
        using V = Welfare_AwardFindView;
        return std::array{
            Widget<&V::btn_ShowTips>("btn_ShowTips"),
            Widget<&V::btn_HideTips>("btn_HideTips"),
            ObjectAt<&V::tips>("tips"),
            ObjectAt<&V::content>("content"),
            Widget<&V::text_tips>("tips/text_tips"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path);

    void BindParts();
};

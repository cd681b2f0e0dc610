/*
 * Describes the line-up popup's layout as typed pointers, each tied to its path, for BindParts to
 * fill. The pointers start null, so nothing may use them before that call.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

class DynamicInfinityListRenderer;
class TovanEmbattleHeadInfo;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The line-up popup: the three line-up heads, the list of the companions outside the line-up and
// the priority option.
class TovanEmbattleUI : public DeclaredView<TovanEmbattleUI> {
public:
    static constexpr const char* kAssetName = "TovanEmbattleUI";
    static constexpr const char* kPath = "UI/TovanUI/TovanEmbattleUI";

    host::Button* btn_closeBtn = nullptr;
    host::Button* btn_check = nullptr;
    host::Image* img_selected = nullptr;
    host::GameObject* infoListObject = nullptr;
    host::Text* txt_title = nullptr;
    host::Text* txt_prompt1 = nullptr;
    host::Text* txt_prompt2 = nullptr;
    host::Text* txt_prompt3 = nullptr;
    // Found or made by BindParts.
    std::array<TovanEmbattleHeadInfo*, 3> infoList{};
    // Once set it is kept: BindParts makes a list only while this is null.
    DynamicInfinityListRenderer* list = nullptr;

    // The array takes its length from its entries, so a new widget needs its field and one line
    // here. Paths start at the popup's root, which is why img_selected is reached through
    // btn_check.
    static auto Widgets() {
        using V = TovanEmbattleUI;
        return std::array{
            Widget<&V::btn_closeBtn>("btn_closeBtn"),
            Widget<&V::btn_check>("btn_check"),
            Widget<&V::img_selected>("btn_check/img_selected"),
            Widget<&V::txt_title>("txt_title"),
            Widget<&V::txt_prompt1>("txt_prompt1"),
            Widget<&V::txt_prompt2>("txt_prompt2"),
            Widget<&V::txt_prompt3>("txt_prompt3"),
        };
    }

    void BindParts();
};

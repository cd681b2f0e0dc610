/*
 * Declares the rename popup's widgets as null pointers and pairs each with its path in the popup,
 * for DeclaredView to bind.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class InputField;
class Text;
}  // namespace host

// The rename popup of a companion.
class TovanChangeNameUI : public DeclaredView<TovanChangeNameUI> {
public:
    // The mediator registers and hides the popup under this name but opens it by kPath, so the two
    // must be changed together.
    static constexpr const char* kAssetName = "TovanChangeNameUI";
    static constexpr const char* kPath = "UI/TovanUI/TovanChangeNameUI";

    host::Button* btn_closeBtn = nullptr;
    host::Button* btn_cancelBtn = nullptr;
    host::Button* btn_okBtn = nullptr;
    host::InputField* Input_Name = nullptr;
    host::Text* txt_btn_cancel = nullptr;
    host::Text* txt_btn_ok = nullptr;
    host::Text* txt_title = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Text* txt_input_prompt = nullptr;

    // A nested label is reached through its parent's name, so renaming btn_okBtn in the popup
    // breaks the path of txt_btn_ok too.
    static auto Widgets() {
        using V = TovanChangeNameUI;
        return std::array{
            Widget<&V::btn_closeBtn>("btn_closeBtn"),
            Widget<&V::btn_cancelBtn>("btn_cancelBtn"),
            Widget<&V::btn_okBtn>("btn_okBtn"),
            Widget<&V::Input_Name>("Input_Name"),
            Widget<&V::txt_btn_cancel>("btn_cancelBtn/txt_btn_cancel"),
            Widget<&V::txt_btn_ok>("btn_okBtn/txt_btn_ok"),
            Widget<&V::txt_title>("txt_title"),
            Widget<&V::txt_prompt>("txt_prompt"),
            Widget<&V::txt_input_prompt>("Input_Name/txt_input_prompt"),
        };
    }
};

#pragma once

#include <array>
#include <string>

#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class InputField;
class Text;
}  // namespace host

// The editor of the own guild's declaration or notice, with a counter of the characters left.
class GangNoticeView : public DeclaredView<GangNoticeView> {
public:
    static constexpr const char* kAssetName = "GangNoticeView";
    static constexpr const char* kPath = "UI/GangView/GangNoticeView";

    host::Text* txt_title = nullptr;
    host::Text* txt_inputPrompt = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Text* txt_wordsNum = nullptr;
    host::Text* txt_btn_ok = nullptr;
    host::InputField* input_field = nullptr;
    host::Button* btn_ok = nullptr;
    host::Button* btn_close = nullptr;
    // The hint shown while the input has no focus.
    std::string prompt;

    static auto Widgets() {
        using V = GangNoticeView;
        return std::array{
            Widget<&V::txt_title>("txt_title"),
            Widget<&V::txt_prompt>("txt_prompt"),
            Widget<&V::input_field>("input_field"),
            Widget<&V::txt_inputPrompt>("input_field/txt_inputPrompt"),
            Widget<&V::txt_wordsNum>("txt_wordsNum"),
            Widget<&V::btn_ok>("btn_ok"),
            Widget<&V::txt_btn_ok>("btn_ok/txt_btn_ok"),
            Widget<&V::btn_close>("btn_close"),
        };
    }

protected:
    void Update() override;
};

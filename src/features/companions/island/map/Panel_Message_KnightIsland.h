#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class GameObject;
class InputField;
}  // namespace host

// The island's message panel on the comprehension screen: a typed message with emoticons, or a
// voice clip recorded while the voice button is held.
class Panel_Message_KnightIsland : public DeclaredCell<Panel_Message_KnightIsland> {
public:
    static constexpr const char* kType = "Panel_Message_KnightIsland";
    // The chat input target of the emoticon panel that belongs to the island.
    static constexpr std::int32_t kEmoticonTarget = 5;

    host::Button* Btn_Close = nullptr;
    host::GameObject* GO_Keyboard = nullptr;
    host::InputField* InputField_Des = nullptr;
    host::Button* Btn_Face = nullptr;
    host::Button* Btn_Send = nullptr;
    host::Button* Btn_Voice_Keyboard = nullptr;
    host::GameObject* GO_Voice = nullptr;
    host::GameObject* Btn_Voice = nullptr;
    host::Button* Btn_Keyboard_Voice = nullptr;
    // The screen that holds the panel reacts to its close too, after the panel is hidden; one
    // handler does both, so that neither binding of the button replaces the other.
    std::function<void()> Action_Close;

    static auto Widgets() {
        using V = Panel_Message_KnightIsland;
        return std::array{
            Widget<&V::Btn_Close>("Btn_Close"),
            ObjectAt<&V::GO_Keyboard>("GO_Keyboard"),
            Widget<&V::InputField_Des>("GO_Keyboard/InputField_Des"),
            Widget<&V::Btn_Face>("GO_Keyboard/Btn_Face"),
            Widget<&V::Btn_Send>("GO_Keyboard/Btn_Send"),
            Widget<&V::Btn_Voice_Keyboard>("GO_Keyboard/Btn_Voice_Keyboard"),
            ObjectAt<&V::GO_Voice>("GO_Voice"),
            ObjectAt<&V::Btn_Voice>("GO_Voice/Btn_Voice"),
            Widget<&V::Btn_Keyboard_Voice>("GO_Voice/Btn_Keyboard_Voice"),
        };
    }

    void ShowView();
    void OnClickBtn_Send();
    void OnDownBtn_Voice();
    void OnUpBtn_Voice();

protected:
    void OnBound() override;

private:
    void ShowKeyboard(bool keyboard);
    static void Record(bool stop);
};

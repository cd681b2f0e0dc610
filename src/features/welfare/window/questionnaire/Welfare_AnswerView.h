#pragma once

#include <array>
#include <vector>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class InputField;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// The questionnaire's answer screen: one question at a time, with its option toggles or a free-text
// field, the close button and the next button (whose label is its child "Text").
class Welfare_AnswerView : public DeclaredView<Welfare_AnswerView> {
public:
    static constexpr const char* kAssetName = "Welfare_AnswerPanle";
    static constexpr const char* kPath = "UI/Welfare/Welfare_AnswerPanle";
    // The toggles a screen without its own gets: one per option letter.
    static constexpr std::size_t kDefaultToggles = 6;

    host::Text* Text_Title = nullptr;
    host::Text* Text_Subject = nullptr;
    host::InputField* inputField = nullptr;
    host::GameObject* ToggleParent = nullptr;
    host::GameObject* lines = nullptr;
    host::ToggleGroup* toggleGroup = nullptr;
    host::Button* btn_Close = nullptr;
    host::Button* btn_Next = nullptr;
    host::Text* btn_NextLabel = nullptr;
    // The option toggles in order, the children of ToggleParent; found or made by BindParts.
    std::vector<host::Toggle*> toggleList;

    static auto Widgets() {
        using V = Welfare_AnswerView;
        return std::array{
            Widget<&V::Text_Title>("Text_Title"),       Widget<&V::Text_Subject>("Text_Subject"),
            Widget<&V::inputField>("inputField"),       ObjectAt<&V::ToggleParent>("ToggleParent"),
            ObjectAt<&V::lines>("ToggleParent/lines"),  Widget<&V::toggleGroup>("ToggleParent"),
            Widget<&V::btn_Close>("btn_Close"),         Widget<&V::btn_Next>("btn_Next"),
            Widget<&V::btn_NextLabel>("btn_Next/Text"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path);

    void BindParts();
    // The label of option toggle k (its child "Label").
    static host::Text& LabelOf(host::Toggle& toggle);
};

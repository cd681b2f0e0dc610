/*
 * Describes the questionnaire intro screen and ties its widget fields to child names, for the
 * mediator to fill.
 */
#pragma once

#include <array>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The questionnaire tab's intro: the title, the introduction, the reward cells and the start button.
class SurveyQuestionnaireView : public DeclaredView<SurveyQuestionnaireView> {
public:
    // Also the name under which the mediator registers this view with the loader.
    static constexpr const char* kAssetName = "SurveyQuestionnaire";
    static constexpr const char* kPath = "UI/Welfare/SurveyQuestionnaire";

    // The widget pointers start null; the mediator runs DeclareWidgets before it uses them.
    host::Text* text_Title = nullptr;
    host::Text* text_Jieshao = nullptr;
    // Parent of the reward cells, emptied and refilled on each InitData.
    host::GameObject* Award = nullptr;
    host::Button* btn_Go = nullptr;

    static auto Widgets() {
        using V = SurveyQuestionnaireView;
        return std::array{
            Widget<&V::text_Title>("text_Title"),
            Widget<&V::text_Jieshao>("text_Jieshao"),
            ObjectAt<&V::Award>("Award"),
            Widget<&V::btn_Go>("btn_Go"),
        };
    }

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path);
};

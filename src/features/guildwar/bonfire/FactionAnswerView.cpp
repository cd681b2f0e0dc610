/*
 * Hands out the quiz window's question label and answer rows, building what the view lacks. Both
 * getters go through MakeRows first, so AnswerList is declared and has rows before a child is
 * read. Child 0 of the list is the question and the children after it are answers, an order that a
 * view with its own art must keep too.
 */
#include "features/guildwar/bonfire/FactionAnswerView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"

namespace {

constexpr float kRowHeight = 60;

// The row's own part at the name, made as a widget of the kind when the row lacks it.
template <class W>
W& Part(host::GameObject& row, const char* name, const char* kind) {
    host::GameObject* part = row.FindChild(name);
    if (!part) {
        part = &host::GameObject::Create(name, &row);
        part->GetOrAddComponent<host::RectTransform>().SetSizeDelta({200, 40});
        host::Template::AddWidget(*part, kind);
        // The row's button takes the tap, not its text or mark.
        if (auto* graphic = part->GetComponent<host::Graphic>()) graphic->raycastTarget = false;
    }
    // An existing part may lack the component, so it is added as a last resort.
    if (W* found = part->GetComponent<W>()) return *found;
    return part->AddComponent<W>();
}

}  // namespace

void FactionAnswerView::MakeRows() {
    DeclareWidgets();
    host::GameObject& list = AnswerList->GetGameObject();
    // A single child is enough to turn the building off, even when there are fewer rows than
    // answers.
    if (list.ChildCount() > 0) return;
    // A view without art: the question, then the answers, one row under the other.
    for (std::size_t i = 0; i <= kAnswers; ++i) {
        host::GameObject& row =
            host::GameObject::Create(i == 0 ? std::string("Question") : "Answer" + std::to_string(i), &list);
        auto& rect = row.GetOrAddComponent<host::RectTransform>();
        rect.SetSizeDelta({240, 48});
        // Row 0 sits at -60 and row 1 at -120, each one kRowHeight lower.
        rect.SetAnchoredPosition({0, -kRowHeight * static_cast<float>(i + 1)});
        if (i > 0) host::Template::AddWidget(row, "Button");
    }
}

host::Text& FactionAnswerView::QuestionText() {
    MakeRows();
    return Part<host::Text>(AnswerList->GetGameObject().GetChild(0), "Text", "Text");
}

std::vector<AnswerData*> FactionAnswerView::Answers() {
    MakeRows();
    host::GameObject& list = AnswerList->GetGameObject();
    std::vector<AnswerData*> rows;
    // Starts past the question and stops at kAnswers rows; a shorter list gives fewer entries, so
    // callers must go by the size.
    for (std::size_t i = 1; i < list.ChildCount() && rows.size() < kAnswers; ++i) {
        host::GameObject& row = list.GetChild(i);
        AnswerData* data = row.GetComponent<AnswerData>();
        if (!data) data = &row.AddComponent<AnswerData>();
        // Only unset fields are filled, so a repeated call reuses the same parts.
        if (!data->m_textAnswer) data->m_textAnswer = &Part<host::Text>(row, "Text", "Text");
        if (!data->check) data->check = &Part<host::Image>(row, "Check", "Image");
        if (!data->button) {
            data->button = row.GetComponent<host::Button>();
            if (!data->button) {
                host::Template::AddWidget(row, "Button");
                data->button = row.GetComponent<host::Button>();
            }
        }
        rows.push_back(data);
    }
    return rows;
}

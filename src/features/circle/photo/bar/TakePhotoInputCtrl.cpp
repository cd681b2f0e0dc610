/*
 * Feeds one input field into either a text mark or a template name. For a mark, each change is
 * written straight into the widget and cancel restores the saved words; for a template, the text
 * leaves only through OnConfirmHandler on OK.
 */
#include "features/circle/photo/bar/TakePhotoInputCtrl.h"

#include "features/circle/photo/items/TemplateDecorateData.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"

void TakePhotoInputCtrl::OnBound() {
    m_Input->onValueChanged.AddListener([this](const std::string& text) { OnInputChanged(text); });
    const host::Handle<TakePhotoInputCtrl> self(this);
    BindClick(m_BtnCancel, self, &TakePhotoInputCtrl::OnCancel);
    BindClick(m_BtnOk, self, &TakePhotoInputCtrl::OnOk);
}

void TakePhotoInputCtrl::Show(host::Text& widget) {
    Bind();
    m_CurrentEditMode = EditMode::Mark;
    GetGameObject().SetActive(true);
    // The mark is set before the input's text, so a change raised by SetText writes to this mark
    // and not to the one edited before.
    m_TxtOrgin = &widget;
    m_StrOrgin = widget.text;
    m_Input->SetText(widget.text);
}

void TakePhotoInputCtrl::SetEditTemplateName(const TemplateDecorateData& slot) {
    Bind();
    m_CurrentEditMode = EditMode::Template;
    // A mark edited before would otherwise take the template's name as its words.
    m_TxtOrgin = nullptr;
    m_Input->SetText(slot.GetItemName());
}

void TakePhotoInputCtrl::OnInputChanged(const std::string& text) {
    if (host::Text* mark = m_TxtOrgin.Get()) mark->text = text;
}

void TakePhotoInputCtrl::OnCancel() {
    // While a template is named the handle is empty, so cancel just hides the input.
    if (host::Text* mark = m_TxtOrgin.Get()) mark->text = m_StrOrgin;
    GetGameObject().SetActive(false);
}

void TakePhotoInputCtrl::OnOk() {
    const std::string text = m_Input->GetText();
    if (OnConfirmHandler) OnConfirmHandler(m_CurrentEditMode, text);
    GetGameObject().SetActive(false);
}

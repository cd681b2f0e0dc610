#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

class TemplateDecorateData;

namespace host {
class Button;
class InputField;
class Text;
}  // namespace host

// The text input of the photo screen: types a text mark's words into the mark as they change, or
// a template's new name; cancel puts a mark's words back.
class TakePhotoInputCtrl : public DeclaredCell<TakePhotoInputCtrl> {
public:
    static constexpr const char* kType = "TakePhotoInputCtrl";
    enum class EditMode : std::int32_t { Mark = 0, Template = 1 };

    std::function<void(EditMode, const std::string&)> OnConfirmHandler;
    host::InputField* m_Input = nullptr;
    host::Button* m_BtnCancel = nullptr;
    host::Button* m_BtnOk = nullptr;
    EditMode m_CurrentEditMode = EditMode::Mark;
    host::Handle<host::Text> m_TxtOrgin;
    std::string m_StrOrgin;

    static auto Widgets() {
        using V = TakePhotoInputCtrl;
        return std::array{
            Widget<&V::m_Input>("Input"),
            Widget<&V::m_BtnCancel>("BtnCancel"),
            Widget<&V::m_BtnOk>("BtnOk"),
        };
    }

    // Edits a mark's words: the input shows them and each change goes into the mark.
    void Show(host::Text& widget);
    // Names a template: the input shows the slot's name. No mark is edited meanwhile.
    void SetEditTemplateName(const TemplateDecorateData& slot);
    void OnCancel();
    void OnOk();

protected:
    void OnBound() override;

private:
    void OnInputChanged(const std::string& text);
};

#pragma once

#include <array>

#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// The GM contact form of the settings window and the assistant: a title, a description, the
// player's name and a contact, sent together once all four are filled.
class Panel_RelationGM_elfView : public DeclaredView<Panel_RelationGM_elfView> {
public:
    static constexpr const char* kAssetName = "panel_RelationGM_Elf";

    host::InputField* title = nullptr;
    host::InputField* describe = nullptr;
    host::InputField* inputname = nullptr;
    host::InputField* phone = nullptr;
    host::Button* btn_submit = nullptr;
    host::Button* btn_cancel = nullptr;

    static auto Widgets() {
        using V = Panel_RelationGM_elfView;
        return std::array{
            Widget<&V::title>("Input/Input_title"),    Widget<&V::describe>("Input/Input_describe"),
            Widget<&V::inputname>("Input/Input_name"), Widget<&V::phone>("Input/Input_phone"),
            Widget<&V::btn_submit>("Btn_submit"),      Widget<&V::btn_cancel>("Btn_cancel"),
        };
    }

    std::array<host::InputField*, 4> inputList() {
        DeclareWidgets();
        return {title, describe, inputname, phone};
    }

    // Binds submit and cancel (again: a later binding replaces the earlier one).
    void Bind();
    // Empties every field that holds text.
    void ReflushGMView();
    // Sends the form when all four fields hold text; else tips "请填写完整问题信息".
    void Submit();

protected:
    void Start() override;
};

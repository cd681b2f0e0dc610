/*
 * Connects the contact form's two buttons once the base view has started. Submit checks all four
 * fields before handing them to ElfProxy, and cancel empties the fields without closing the form.
 */
#include "settings/elf/Panel_RelationGM_elfView.h"

#include "host/scene/Object.h"
#include "settings/ElfProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

void Panel_RelationGM_elfView::Start() {
    BaseUIView::Start();
    Bind();
}

void Panel_RelationGM_elfView::Bind() {
    DeclareWidgets();
    host::Handle<Panel_RelationGM_elfView> self(this);
    BindClick(btn_submit, self, &Panel_RelationGM_elfView::Submit);
    BindClick(btn_cancel, self, &Panel_RelationGM_elfView::ReflushGMView);
}

void Panel_RelationGM_elfView::ReflushGMView() {
    for (host::InputField* field : inputList())
        if (!field->GetText().empty()) field->SetText("");
}

void Panel_RelationGM_elfView::Submit() {
    // The first empty field ends the attempt with a tip, before anything is sent. Only emptiness
    // is tested, so a single space counts as filled.
    for (host::InputField* field : inputList())
        if (field->GetText().empty()) {
            PopTips::ShowPopTips("请填写完整问题信息");
            return;
        }
    // The name and the contact are the player's own: they go to the server and nowhere else.
    ElfProxy::SendRequest(title->GetText(), describe->GetText(), inputname->GetText(), phone->GetText());
}

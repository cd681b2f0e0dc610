/*
 * Binds the guild list window's widgets, obtains its two scrolling lists and keeps three hint
 * labels in step with the focus of their fields.
 */
#include "features/guild/list/GangCreateView.h"

#include "features/guild/list/GangJoinInfo.h"
#include "features/guild/list/GangResponseInfo.h"
#include "features/team/TeamUiKit.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void GangCreateView::BindParts() {
    DeclareWidgets();
    // The declaration takes what the notice editor's counter allows; the name has its own check.
    if (input_create_xuanyan) input_create_xuanyan->characterLimit = kDeclarationCharacters;
    // The null test lets BindParts run again without asking for the list twice.
    if (!join_scroll)
        join_scroll = &TeamList(*this, "gb_joinGang/join_scroll",
                                {{640, 72}, {0, 4}, 1, kJoinCellPath, GangJoinInfo::kType}, {640, 500});
    if (!response_scroll)
        response_scroll =
            &TeamList(*this, "gb_responseGang/response_scroll",
                      {{640, 72}, {0, 4}, 1, kResponseCellPath, GangResponseInfo::kType}, {640, 500});
}

void GangCreateView::Update() {
    DeclaredView::Update();
    auto hint = [](host::Text* label, const host::InputField* field, const std::string& text) {
        if (!label) return;
        // Both branches yield a temporary string, whose life the reference extends to the end of
        // the lambda. A missing field counts as unfocused, so the hint shows.
        const std::string& shown = field && field->IsFocused() ? std::string() : text;
        // Written only on a change, since this runs every frame.
        if (label->text != shown) label->text = shown;
    };
    hint(txt_create_inputName, input_create_name, nameHint);
    hint(txt_create_inputXuanYan, input_create_xuanyan, declarationHint);
    hint(txt_info_input, input_info_find, findHint);
}

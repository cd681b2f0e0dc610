/*
 * Prepares one ranking cell, taking its widgets from the layout or creating them, and switches
 * between its filled and empty halves. Build has to run before ShowHave, which works on the
 * handles that Build sets.
 */
#include "features/guild/sevendays/GangSevenDaysInfo.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "ui/view/RowWidget.h"

void GangSevenDaysInfo::Build() {
    host::GameObject& row = GetGameObject();
    gb_have = &RowWidget<host::CanvasGroup>(row, "gb_have", "CanvasGroup").GetGameObject();
    gb_noHave = &RowWidget<host::CanvasGroup>(row, "gb_noHave", "CanvasGroup").GetGameObject();
    txt_time = &RowWidget<host::Text>(row, "gb_have/txt_time", "Text");
    host::GameObject* names = row.FindChild("gb_have/nameList");
    if (!names || names->ChildCount() == 0)
        for (std::size_t i = 0; i < kNames; ++i)
            RowWidget<host::Text>(row, "gb_have/nameList/name" + std::to_string(i), "Text");
    // Looked up again because the list may not have existed before the loop created its labels.
    names = row.FindChild("gb_have/nameList");
    // Emptied first so that a second Build does not list the labels twice.
    nameList.clear();
    for (std::size_t i = 0; i < names->ChildCount(); ++i)
        if (host::Text* label = names->GetChild(i).GetComponent<host::Text>()) nameList.emplace_back(label);
    txt_prompt = &RowWidget<host::Text>(row, "gb_noHave/txt_prompt", "Text");
    txt_prompt->SetMarkup(host::Markup::Own(LocalizationText::GetText("GangSevenDays_zw")));
}

void GangSevenDaysInfo::ShowHave(bool have) {
    // A half whose object is gone is skipped.
    if (host::GameObject* filled = gb_have.Get()) filled->SetActive(have);
    if (host::GameObject* empty = gb_noHave.Get()) empty->SetActive(!have);
}

/*
 * Fills the jackpot panel from a record. Binding collects the digit images and the name and number
 * texts once, in the order in which UpdateJackPot indexes them.
 */
#include "features/companions/island/practice/JackPot.h"

#include <string>

#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/practice/PracticeSprites.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"
#include "util/string/StringUtil.h"

void JackPot::OnBound() {
    host::GameObject& root = GetGameObject();
    for (int k = 1; k <= kDigits; ++k)
        NumImageList.push_back(&CellWidget<host::Image>(root, "Bg/num" + std::to_string(k)));
    // Name and number are pushed together, so the same index in both lists means the same winner
    // row.
    for (const char* row : {"Bg/Winning", "Bg/Winning1", "Bg/Winning2"}) {
        NameList.push_back(&CellWidget<host::Text>(root, std::string(row) + "/Name"));
        NumList.push_back(&CellWidget<host::Text>(root, std::string(row) + "/Num"));
    }
    host::Handle<host::GameObject> panel(&root);
    CloseBtn->onClick.AddListener([panel] {
        // Closing hides the first child, not the object that carries this component. The handle is
        // looked up at the press because the panel may be gone by then.
        if (host::GameObject* live = panel.Get(); live && live->ChildCount() > 0)
            live->GetChild(0).SetActive(false);
    });
}

void JackPot::UpdateJackPot(const JackpotInfoVO& record) {
    Bind();
    for (std::size_t row = 0; row < static_cast<std::size_t>(kRows); ++row) {
        const bool shown = row < record.receiveVoList.size();
        NameList[row]->GetGameObject().SetActive(shown);
        NumList[row]->GetGameObject().SetActive(shown);
        if (!shown) continue;
        // A winner's name is another player's text: no tag of it may reach the markup.
        NameList[row]->SetMarkup(host::Markup::Escape(record.receiveVoList[row].roleName));
        NumList[row]->text = std::to_string(record.receiveVoList[row].num);
    }
    const std::string digits = std::to_string(record.SurplusNum);
    // Image 0 takes the last character. A pool of 120 sets 0, 2 and 1 on the first three images
    // and hides the other two.
    for (std::size_t k = 0; k < NumImageList.size(); ++k) {
        host::Image& image = *NumImageList[k];
        const bool used = k < digits.size();
        image.GetGameObject().SetActive(used);
        if (used) practice_art::SetSprite(image, std::string(1, digits[digits.size() - 1 - k]));
    }
}

/*
 * Draws one day tab from its SevenRankMenuData and answers the tap on it. OnRenderer works out
 * whether the day is open and leaves the answer in isOpen; OnTap reads that flag to choose between
 * the select handler and a tip, so a tap follows the look last drawn.
 */
#include "features/welfare/sevenrank/SevenRankMenuItem.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "features/welfare/sevenrank/SevenRankMenuData.h"
#include "features/welfare/sevenrank/SevenRankText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Gradient.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ExpAddMessage.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

namespace {

constexpr int kLockedAlpha = 140;
constexpr int kOpenAlpha = 255;

}  // namespace

// The key is built from the number, so a Type of 3 looks up "sevenrank3".
std::string SevenRankMenuData::Text() const {
    return LocalizationText::GetText("sevenrank" + std::to_string(Type));
}

void SevenRankMenuItem::OnBound() {
    // The gradient is not among the declared widgets, so it is fetched here, before OnRenderer
    // sets its alpha.
    m_Gradient = &m_TxtName->GetGameObject().GetOrAddComponent<host::Gradient>();
    host::Handle<SevenRankMenuItem> self(this);
    BindClick(m_Btn, self, &SevenRankMenuItem::OnTap);
}

void SevenRankMenuItem::OnTap() {
    const auto tab = DataIf<SevenRankMenuData>();
    if (!tab) return;
    if (isOpen) {
        if (OnSelectHandler) OnSelectHandler(this);
        return;
    }
    PopTips::ShowPopTips(TextFormat::FormatPositional(LocalizationText::GetText("sevenrankMenualert"),
                                                      {std::to_string(tab->Day)}));
}

void SevenRankMenuItem::OnRenderer() {
    Bind();
    const auto tab = DataIf<SevenRankMenuData>();
    if (!tab) return;
    // Named after its day, so that a script finds the tab of a day in the recycled pool.
    GetGameObject().SetName(std::string(kType) + std::to_string(tab->Day));
    m_TxtName->text = tab->Text();
    // A day opens when ServerDays reaches it: at ServerDays 3, day 3 is open and day 4 is locked.
    const bool locked = Message::ExpAddMessage::ServerDays < tab->Day;
    isOpen = !locked;
    m_GoLock->SetActive(locked);
    m_Gradient->SetAlpha(locked ? kLockedAlpha : kOpenAlpha);
    // Locked wins over selected: a locked tab draws "disable" even when IsSelect is true.
    m_Img->sprite = screen_parts::Sprite(kAtlas, locked ? "disable" : tab->IsSelect ? "onselect" : "enable");
}

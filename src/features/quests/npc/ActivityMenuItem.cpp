/*
 * Fills a fixed set of template buttons with the entries of an NPC menu and runs the entry whose
 * button is clicked. Init takes the buttons and must run before SetMenuButton, which pairs button
 * i with entry i; click handling, captions and the cell's height all read the entry list stored
 * there.
 */
#include "features/quests/npc/ActivityMenuItem.h"

#include <string>

#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

void ActivityMenuItem::Init(std::vector<MenuButton> buttons) {
    m_BtnMenu = std::move(buttons);
    for (MenuButton& entry : m_BtnMenu)
        if (entry.button) entry.button->GetGameObject().SetActive(false);
    m_RectTrans = GetGameObject().GetComponent<host::RectTransform>();
}

void ActivityMenuItem::SetMenuButton(std::vector<OpenNpcDialogVO::ClickAction> actions) {
    if (actions.empty()) return;
    // The loop below indexes the buttons by entry number, so the list is cut to fit: 7 entries on
    // 5 buttons keep the first 5.
    if (actions.size() > m_BtnMenu.size()) {
        host::Log::Warning("NPC menu: " + std::to_string(actions.size()) + " entries, but the cell holds " +
                           std::to_string(m_BtnMenu.size()) + " buttons; the rest are not shown");
        actions.resize(m_BtnMenu.size());
    }
    m_Actions = std::move(actions);
    // The click callback is stored with the button's object and may run after this cell is gone,
    // so it holds a handle and looks the cell up at click time.
    host::Handle<ActivityMenuItem> self(this);
    std::string shown;
    for (std::size_t i = 0; i < m_Actions.size(); ++i) {
        host::Button* button = m_BtnMenu[i].button.Get();
        // A missing button uses up its index, so later entries still land on their own buttons.
        if (!button) continue;
        button->GetGameObject().SetActive(true);
        if (host::Text* text = m_BtnMenu[i].text.Get()) text->text = m_Actions[i].m_BtnName;
        PointerClickListener::Get(button->GetGameObject()).onClick = [self](host::GameObject* clicked) {
            if (ActivityMenuItem* live = self.Get()) live->OnClickHandler(clicked);
        };
        shown += (shown.empty() ? "" : " | ") + m_Actions[i].m_BtnName;
    }
    host::UserLines::Say("npc menu: " + shown);
}

void ActivityMenuItem::OnClickHandler(host::GameObject* clicked) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < m_BtnMenu.size(); ++i) {
        const host::Button* button = m_BtnMenu[i].button.Get();
        if (button && &button->GetGameObject() == clicked) {
            index = i;
            break;
        }
    }
    if (index >= m_Actions.size()) return;
    // The action may close the window and destroy this cell: run a copy.
    const std::function<void()> action = m_Actions[index].m_Action;
    if (action) action();
}

std::vector<std::string> ActivityMenuItem::Captions() const {
    std::vector<std::string> captions;
    for (const OpenNpcDialogVO::ClickAction& entry : m_Actions) captions.push_back(entry.m_BtnName);
    return captions;
}

void ActivityMenuItem::Update() {
    if (m_Actions.empty()) return;
    // The width is kept; three entries give a height of 60 * 3 + 50 = 230.
    if (host::RectTransform* rect = m_RectTrans.Get())
        rect->SetSizeDelta({rect->SizeDelta().x, 60.0f * static_cast<float>(m_Actions.size()) + 50.0f});
}

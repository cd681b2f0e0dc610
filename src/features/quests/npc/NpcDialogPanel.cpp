/*
 * Assembles the dialogue window's widgets, shows the menu in them and closes the window. Prepare
 * finds or adds the line display and the menu cell; GetShowImpl and SetMenuButtonInfo call it
 * themselves, so either may come first. While the window is enabled, a coroutine keeps asking
 * other popups to close, and both Close and OnDisable stop it.
 */
#include "features/quests/npc/NpcDialogPanel.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/quests/TaskSeams.h"
#include "features/quests/npc/ActivityMenuItem.h"
#include "features/quests/npc/NpcDialogShowImpl.h"
#include "host/scene/GameObject.h"
#include "ui/screen/UIManager.h"

using N = NotificationConstant;

void NpcDialogPanel::Prepare() {
    DeclareWidgets();
    // The declarations above run on every call, the building below only once.
    if (prepared_) return;
    prepared_ = true;
    host::GameObject& left = m_GoLeft->GetGameObject();
    NpcDialogShowImpl* show = left.GetComponent<NpcDialogShowImpl>();
    if (!show) show = &left.AddComponent<NpcDialogShowImpl>();
    show->Init(m_NpcPos->GetGameObject(), *m_TxtName, *m_TxtInfo);
    m_ShowImpl = show;

    host::GameObject& menu = m_ActivityMenuRoot->GetGameObject();
    std::vector<ActivityMenuItem::MenuButton> buttons;
    for (std::size_t i = 0; i < kMenuButtons; ++i) {
        // The template must hold a button and its caption under each index, such as
        // ActivityMenu/Btn0 and ActivityMenu/Btn0/Text.
        const std::string path = "ActivityMenu/Btn" + std::to_string(i);
        ActivityMenuItem::MenuButton entry;
        entry.button = &DeclareWidget<host::Button>(path);
        entry.text = &DeclareWidget<host::Text>(path + "/Text");
        buttons.push_back(entry);
    }
    ActivityMenuItem* item = menu.GetComponent<ActivityMenuItem>();
    if (!item) item = &menu.AddComponent<ActivityMenuItem>();
    item->Init(std::move(buttons));
    m_ActivityMenu = item;
    // The menu stays hidden until SetMenuButtonInfo brings entries.
    menu.SetActive(false);
    m_GoBlackMask->GetGameObject().SetActive(false);
}

NpcDialogShowImpl* NpcDialogPanel::GetShowImpl() {
    Prepare();
    m_GoLeft->GetGameObject().SetActive(true);
    return m_ShowImpl.Get();
}

void NpcDialogPanel::SetMenuButtonInfo(std::vector<OpenNpcDialogVO::ClickAction> actions) {
    Prepare();
    // Returns before the root is activated, so an NPC without entries shows no empty menu frame.
    if (actions.empty()) return;
    m_ActivityMenuRoot->GetGameObject().SetActive(true);
    if (ActivityMenuItem* item = m_ActivityMenu.Get()) item->SetMenuButton(std::move(actions));
}

void NpcDialogPanel::Close() {
    if (m_NpcPos) m_NpcPos->GetGameObject().SetActive(false);
    repeatDialog = false;
    if (closer_) StopCoroutine(closer_);
    // Cleared before HideUI, so an OnDisable that follows finds nothing left to stop.
    closer_ = {};
    UIManager::HideUI(uiAssetName(), true, true);
}

void NpcDialogPanel::OnEnable() {
    DeclaredView::OnEnable();
    closer_ = StartCoroutine(RepeatClosingFun());
}

void NpcDialogPanel::OnDisable() {
    if (closer_) StopCoroutine(closer_);
    closer_ = {};
    DeclaredView::OnDisable();
}

host::Task NpcDialogPanel::RepeatClosingFun() {
    // The loop has no exit of its own and ends only through StopCoroutine, which is why closer_
    // must be kept.
    while (true) {
        co_await host::WaitForSeconds{1.0};
        for (const char* name :
             {N::EQUIPMENT_LIST_CLOSE, N::CLOSE_TASKFINISHPANEL, N::CLOSE_BAGPOPUP, N::HIDE_QUICK_BUY_VIEW,
              N::CLOSE_EXCHANGECURRENCY, N::HIDE_GET_WAY_VIEW, N::BUFF_LIST_VIEW_CLOSE})
            NotifyFacade(name);
        TaskSeams::Instance().hideItemTip();
    }
}

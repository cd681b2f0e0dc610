/*
 * Prepares the window's two tabs and its member list, and turns a tab change into a call of
 * `OnSelect`. BindParts does the set-up; from then on OnTab redraws the changed tab and reports it
 * only when it went on, so a switch of tabs yields one report, not two.
 */
#include "features/team/windows/TeamInviteMemberPanel.h"

#include "features/team/TeamUiKit.h"
#include "features/team/windows/TeamInviteMemberItem.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {
void ShowLook(host::Toggle& toggle, bool on) {
    screen_parts::Object(toggle.GetGameObject(), "Background/Checkmark").SetActive(on);
    screen_parts::Object(toggle.GetGameObject(), "Background/Normal").SetActive(!on);
}
}  // namespace

void TeamInviteMemberPanel::BindParts() {
    DeclareWidgets();
    // The guard keeps a second binding of the same view from adding the tab listeners again, which
    // would run OnTab twice for one change.
    if (!bound_.First()) return;
    m_DList = &TeamList(*this, "BG/m_DList", {{520, 96}, {0, 4}, 1, kCellPath, TeamInviteMemberItem::kType},
                        {520, 600});
    // The position here is the index given to `OnSelect`, so friends must stay first and guild
    // second.
    host::Toggle* tabs[] = {m_TogMyFriend, m_TogBanghui};
    // The two tabs exclude each other; a layout without a group gets one on their parent.
    if (!m_TogMyFriend->group || !m_TogBanghui->group) {
        host::GameObject* parent = m_TogMyFriend->GetGameObject().Parent();
        auto& group = (parent ? *parent : GetGameObject()).GetOrAddComponent<host::ToggleGroup>();
        for (host::Toggle* toggle : tabs) group.Register(*toggle);
    }
    for (int index = 0; index < 2; ++index) {
        host::Toggle* toggle = tabs[index];
        // Drawn once by hand, because the listener added next only hears of later changes.
        ShowLook(*toggle, toggle->IsOn());
        toggle->onValueChanged.AddListener([this, toggle, index](bool on) { OnTab(*toggle, index, on); });
    }
    m_TogMyFriend->SetIsOn(true);
}

void TeamInviteMemberPanel::OnTab(host::Toggle& toggle, int index, bool on) {
    ShowLook(toggle, on);
    if (on && OnSelect) OnSelect(index);
}

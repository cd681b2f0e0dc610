/*
 * Draws an activity row and its variant switches from a TeamTargetVOUnion. OnBound finds and wires
 * the switches, OnRenderer copies the record to the widgets, and OnSwitch writes a chosen index
 * back into the record. A tap on the row itself goes to OnSelectHandler instead.
 */
#include "features/team/select/TeamTargetItem.h"

#include <string>

#include "core/bus/Notifier.h"
#include "features/team/targets/TeamTargetVOUnion.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

std::string_view NotifyKeyName(TeamTargetItem::NotifyType) { return "UpdateToggle"; }

void TeamTargetItem::OnBound() {
    host::GameObject& root = GetGameObject();
    host::GameObject& group = screen_parts::Object(root, "m_TGroup");
    m_TGroup = &group.GetOrAddComponent<host::ToggleGroup>();
    for (int i = 0; i < kSwitches; ++i) {
        const std::string name = "T" + std::to_string(i);
        m_Ts[static_cast<std::size_t>(i)] = &screen_parts::Part<host::Toggle>(group, name);
        m_TxtTs[static_cast<std::size_t>(i)] = &screen_parts::Part<host::Text>(group, name + "/Label");
        m_TGroup->Register(*m_Ts[static_cast<std::size_t>(i)]);
        // The listener holds its own copy of i, so OnSwitch learns which switch moved.
        m_Ts[static_cast<std::size_t>(i)]->onValueChanged.AddListener(
            [this, i](bool on) { OnSwitch(i, on); });
    }
    auto& button = screen_parts::Part<host::Button>(root, "");
    BindClick(&button, host::Handle<TeamTargetItem>(this), [](TeamTargetItem& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void TeamTargetItem::OnSwitch(int index, bool on) {
    const auto target = GetData<TeamTargetVOUnion>();
    // Turning off is ignored: in a move from switch 0 to switch 2 only switch 2 stores its index
    // and sends.
    if (!on || !target) return;
    // Stored before the message goes out, so that a listener already reads the new choice.
    target->SelectIndex = index;
    Notify::Notifier::Instance().Send(NotifyType::UpdateToggle, {this});
}

void TeamTargetItem::OnRenderer() {
    Bind();
    const auto target = GetData<TeamTargetVOUnion>();
    if (!target || target->m_ListUnion.empty()) return;
    m_TxtName->text = target->GetTargetActiveName();
    auto* nameRect = m_TxtName->GetGameObject().GetComponent<host::RectTransform>();
    // Takes back the lift that an earlier draw with a visible group gave the name.
    if (nameRect) nameRect->SetAnchoredPosition({0, 0});
    m_GoChoose->SetActive(target->m_IsSelect);
    const std::vector<std::string> tags = target->GetSmallTargetName();
    std::string lastLabel;
    for (int i = 0; i < kSwitches; ++i) {
        host::Toggle* toggle = m_Ts[static_cast<std::size_t>(i)];
        const bool present = static_cast<int>(tags.size()) > i;
        // Drawing may turn a switch on, which chooses its variant as a tap would.
        toggle->SetIsOn(i == target->SelectIndex);
        toggle->GetGameObject().SetActive(present);
        // A single variant leaves nothing to choose, so its switch is shown but cannot be tapped.
        // With two tags, switches 0 and 1 are shown and tappable and switch 2 is hidden.
        toggle->interactable = present && tags.size() > 1;
        if (present) {
            m_TxtTs[static_cast<std::size_t>(i)]->text = tags[static_cast<std::size_t>(i)];
            lastLabel = tags[static_cast<std::size_t>(i)];
        }
    }
    // lastLabel holds the text of the last shown switch. Without tags, or with an empty last one,
    // the group stays hidden even on a selected row.
    const bool showGroup = target->m_IsSelect && !lastLabel.empty();
    m_TGroup->GetGameObject().SetActive(showGroup);
    if (showGroup && nameRect) nameRect->SetAnchoredPosition({0, 10});
}

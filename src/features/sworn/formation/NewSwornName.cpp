/*
 * Fills the naming panel from a group record and turns the captain's typing into requests.
 * UpdateSworn keeps the record in SVO, writes the number word, the name parts and the rows, and
 * decides which controls show; OnUpdateNameValues later rewrites just the texts on the other
 * members' screens. RequestCreate reads both inputs back and needs the stored SVO, so it sends
 * nothing before UpdateSworn has run.
 */
#include "features/sworn/formation/NewSwornName.h"

#include <algorithm>
#include <string>

#include "features/sworn/formation/NewSwornOpenVar.h"
#include "features/sworn/formation/SwornSlots.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace {

const TeamProxy::Team* MyTeam() {
    TeamProxy* teams = TeamProxy::Current();
    return teams && teams->HasMyTeam() ? &teams->GetMyTeam() : nullptr;
}

}  // namespace

void NewSwornName::OnBound() {
    m_List = SwornSlots<SwornSortingRole>(GetGameObject(), "List", kSlots);
    for (host::InputField* input : {m_InputPrefix, m_InputSuffix}) {
        // Clearing first leaves one listener per input, so a change sends one request even if
        // binding runs again.
        input->onValueChanged.RemoveAllListeners();
        input->onValueChanged.AddListener([this](const std::string&) {
            if (!following_) RequestCreate(0);
        });
    }
}

void NewSwornName::UpdateSworn(const NewSwornRef& svo) {
    Bind();
    if (!svo) return;
    SVO = svo;
    m_TxtNum->text = NewSwornProxy::NumberWord(svo->Members->size());
    const TeamProxy::Team* team = MyTeam();
    // Without a team the record and the number word are already updated, but inputs, buttons and
    // rows stay as they were.
    if (!team) return;
    members.clear();
    following_ = true;
    m_InputPrefix->SetText(svo->GetPrefix());
    m_InputSuffix->SetText(svo->GetSuffix());
    following_ = false;
    // Both inputs start locked and open again for a captain in CREATE mode; in UP mode the captain
    // gets the buttons but cannot edit the name.
    m_InputPrefix->interactable = false;
    m_InputSuffix->interactable = false;
    const bool captain = (*team)->IsCaptainOfTeam();
    m_GoLeaderOper->SetActive(captain);
    m_BtnOk->GetGameObject().SetActive(captain);
    m_GoOnlyLeaderOper->SetActive(!captain);
    m_GoWaitingSetting->SetActive(!captain);
    if (captain && NewSwornMode::VAR == NewSwornOpenVar::CREATE) {
        m_InputPrefix->interactable = true;
        m_InputSuffix->interactable = true;
    }
    for (const NewSwornSVO::Member& member : *svo->Members) {
        SwornMemberSVO entry;
        entry.CopyFromFriendVO(member.ID);
        entry.RoleID = member.ID;
        entry.Selected = true;
        entry.SortIndex = member.Idx;
        members.push_back(entry);
    }
    // Rows go by Idx, smallest first: Idx 2, 1, 3 is shown as 1, 2, 3, and SetData gets positions
    // 0, 1, 2.
    std::stable_sort(members.begin(), members.end(), [](const SwornMemberSVO& a, const SwornMemberSVO& b) {
        return a.SortIndex < b.SortIndex;
    });
    for (std::size_t i = 0; i < m_List.size(); ++i) {
        m_List[i]->OnClick = nullptr;
        if (i < members.size())
            m_List[i]->SetData(members[i], static_cast<int>(i));
        else
            m_List[i]->ClearData();
    }
}

void NewSwornName::OnUpdateNameValues(const NewSwornRef& svo) {
    Bind();
    const TeamProxy::Team* team = MyTeam();
    // The captain is left out because the captain's own inputs are the source; writing an echo
    // into them could undo newer typing.
    if (!svo || !team || (*team)->IsCaptainOfTeam()) return;
    m_TxtNum->text = NewSwornProxy::NumberWord(svo->Members->size());
    following_ = true;
    m_InputPrefix->SetText(svo->GetPrefix());
    m_InputSuffix->SetText(svo->GetSuffix());
    following_ = false;
}

bool NewSwornName::IsNameNull() const {
    return m_InputPrefix->GetText().empty() || m_InputSuffix->GetText().empty();
}

void NewSwornName::RequestCreate(std::uint8_t state) {
    Bind();
    NewSwornProxy* model = NewSwornProxy::Current();
    if (!model || !SVO) return;
    const std::string prefix = m_InputPrefix->GetText();
    const std::string suffix = m_InputSuffix->GetText();
    // The name has to pass in both modes, although the UP request does not carry it.
    if (!NewSwornProxy::IsFixNameOK(prefix, suffix)) return;
    if (NewSwornMode::VAR == NewSwornOpenVar::UP) {
        model->RequestSwornUp(SVO->GetRids(), state);
        return;
    }
    model->RequestSwornCreate(SVO->GetRids(),
                              NewSwornProxy::ComposeName(prefix, SVO->Members->size(), suffix), state);
}

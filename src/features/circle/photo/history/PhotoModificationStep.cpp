/*
 * Keeps the undo and redo chain and moves a cursor along it. Bus notifications of decoration
 * changes reach a handler, which goes through Record to AddAndSetCurrent; undo and redo send a
 * neighbouring record back out and then move the cursor. The vector owns the records in the same
 * order as their links, and the code relies on the two staying in step. The blank head stays at
 * index 0, so the cursor is never null once the constructor has run.
 */
#include "features/circle/photo/history/PhotoModificationStep.h"

#include <algorithm>
#include <string>

#include "base/log/DebugUtil.h"
#include "host/log/Log.h"
#include "util/kit/KitLite.h"

PhotoModificationStep::PhotoModificationStep() : Notify::Notifier(this) { ClearModifyStep(); }

void PhotoModificationStep::DeclareSubscriptions(Notify::Subscriptions<PhotoModificationStep> s) {
    // UseFilter and UseEffect have no handler here, so those two keys add no step to the history.
    s.Subscribe(PhotoModificationType::CreateNew, &PhotoModificationStep::OnCreateNew);
    s.Subscribe(PhotoModificationType::MovePosition, &PhotoModificationStep::OnMovePosition);
    s.Subscribe(PhotoModificationType::Delete, &PhotoModificationStep::OnDelete);
    s.Subscribe(PhotoModificationType::Mirror, &PhotoModificationStep::OnMirror);
    s.Subscribe(PhotoModificationType::ScaleAndRotate, &PhotoModificationStep::OnScaleAndRotate);
    s.Subscribe(PhotoModificationType::TxtChange, &PhotoModificationStep::OnTxtChange);
}

void PhotoModificationStep::ClearModifyStep() {
    // Others may still share a dropped record, and its links are plain pointers, so they are
    // cleared before its neighbours can be destroyed.
    for (const auto& record : m_Records) {
        record->SetPrev(nullptr);
        record->SetNext(nullptr);
    }
    m_Records.clear();
    m_Records.push_back(std::make_shared<ModificationData>());
    m_CurrentModify = m_Records.front().get();
}

bool PhotoModificationStep::HasNextModify() const { return m_CurrentModify->GetNext() != nullptr; }

bool PhotoModificationStep::HasPrevModify() const {
    const ILinkNode* prev = m_CurrentModify->GetPrev();
    // With head, A, B and the cursor on B, A can be applied. With the cursor on A, the previous
    // node is the head, so the first record cannot be undone.
    return prev != nullptr && prev != m_Records.front().get();
}

void PhotoModificationStep::Back2StepAndApply() {
    if (!HasPrevModify()) return;
    ModificationData* prev = m_CurrentModify->Prev();
    // The links are plain pointers, while the notification must carry the shared pointer that
    // ModificationParam expects, so the owner is looked up in the vector.
    const auto it =
        std::find_if(m_Records.begin(), m_Records.end(), [prev](const auto& r) { return r.get() == prev; });
    Send(StepModify::Apply, {*it});
    // Moved after the send, so a handler that reads Current() during it still sees the record
    // being left.
    m_CurrentModify = prev;
}

void PhotoModificationStep::Forward2StepAndApply() {
    if (!HasNextModify()) return;
    ModificationData* next = m_CurrentModify->Next();
    const auto it =
        std::find_if(m_Records.begin(), m_Records.end(), [next](const auto& r) { return r.get() == next; });
    Send(StepModify::Apply, {*it});
    m_CurrentModify = next;
}

void PhotoModificationStep::AddAndSetCurrent(ModificationDataPtr data) {
    if (!data) return;
    // A record already in a chain (sent twice) joins again as a copy, so the chain never loops.
    if (data->GetPrev() || data->GetNext() ||
        std::any_of(m_Records.begin(), m_Records.end(), [&](const auto& r) { return r == data; })) {
        // The copy takes over the links as well, so both are cleared before it joins the chain.
        data = std::make_shared<ModificationData>(*data);
        data->SetPrev(nullptr);
        data->SetNext(nullptr);
    }
    const auto cursor = std::find_if(m_Records.begin(), m_Records.end(),
                                     [this](const auto& r) { return r.get() == m_CurrentModify; });
    // With head, A, B, C and the cursor on A, adding D drops B and C and leaves head, A, D. When
    // the cursor is on the last record, this loop and the erase do nothing.
    for (auto dropped = cursor + 1; dropped != m_Records.end(); ++dropped) {
        (*dropped)->SetPrev(nullptr);
        (*dropped)->SetNext(nullptr);
    }
    m_Records.erase(cursor + 1, m_Records.end());
    KitLite::AddNext(*m_CurrentModify, *data);
    m_Records.push_back(data);
    // This points at the record itself and not at a slot of the vector, so it survives the vector
    // growing.
    m_CurrentModify = data.get();
    Send(StepModify::Update, {});
}

std::vector<ModificationDataPtr> PhotoModificationStep::Records() const {
    return {m_Records.begin() + 1, m_Records.end()};
}

// The index is where the sender puts the record: 0 for CreateNew and Delete, 1 for the other four.
// A wrong index ends in the error below and leaves the history untouched.
void PhotoModificationStep::Record(const char* handler, const Notify::Notification& note, std::size_t index) {
    DebugUtil::log(handler, DebugUtil::INFO);
    ModificationDataPtr data = ModificationParam(note.Params, index);
    if (!data) {
        host::Log::Error(std::string("photo history: ") + handler + " without a state record");
        return;
    }
    AddAndSetCurrent(std::move(data));
}

void PhotoModificationStep::OnCreateNew(const Notify::Notification& note) { Record("OnCreateNew", note, 0); }
void PhotoModificationStep::OnMovePosition(const Notify::Notification& note) {
    Record("OnMovePosition", note, 1);
}
void PhotoModificationStep::OnDelete(const Notify::Notification& note) { Record("OnDelete", note, 0); }
void PhotoModificationStep::OnMirror(const Notify::Notification& note) { Record("OnMirror", note, 1); }
void PhotoModificationStep::OnScaleAndRotate(const Notify::Notification& note) {
    Record("OnScaleAndRotate", note, 1);
}
void PhotoModificationStep::OnTxtChange(const Notify::Notification& note) { Record("OnTxtChange", note, 1); }

#pragma once

#include <memory>
#include <vector>

#include "core/bus/Notifier.h"
#include "features/circle/photo/history/ModificationData.h"

// The undo and redo history of the photo decorations: a chain of state records after a blank
// head, and a cursor on the record of the state now on screen. Undo re-applies the record before
// the cursor and redo the one after it, on the bus (StepModify::Apply); the decoration whose
// identity number the record carries applies it. A new record drops whatever was undone.
class PhotoModificationStep : public Notify::Notifier {
public:
    PhotoModificationStep();

    static void DeclareSubscriptions(Notify::Subscriptions<PhotoModificationStep> s);

    // A new blank head, the cursor on it; the old records are dropped.
    void ClearModifyStep();
    bool HasNextModify() const;
    // A record before the cursor that is not the head: the head is never applied.
    bool HasPrevModify() const;
    void Back2StepAndApply();
    void Forward2StepAndApply();
    // Links the record after the cursor, dropping what followed it, moves the cursor onto it and
    // raises StepModify::Update.
    void AddAndSetCurrent(ModificationDataPtr data);

    virtual void Apply() {}

    const ModificationData& Head() const { return *m_Records.front(); }
    const ModificationData& Current() const { return *m_CurrentModify; }
    // The records after the head, in order.
    std::vector<ModificationDataPtr> Records() const;

    void OnCreateNew(const Notify::Notification& note);
    void OnMovePosition(const Notify::Notification& note);
    void OnDelete(const Notify::Notification& note);
    void OnMirror(const Notify::Notification& note);
    void OnScaleAndRotate(const Notify::Notification& note);
    void OnTxtChange(const Notify::Notification& note);

private:
    void Record(const char* handler, const Notify::Notification& note, std::size_t index);

    // The chain in order, the head first: the history owns its records, the links only point.
    std::vector<ModificationDataPtr> m_Records;
    ModificationData* m_CurrentModify = nullptr;
};

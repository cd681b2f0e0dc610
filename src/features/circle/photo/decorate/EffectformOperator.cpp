/*
 * Shows one screen effect at a time by switching on a child object and playing the chosen effect
 * in it. CreateNew hides the slots of the operator used last, records the new one in the shared
 * s_CurrentEffect and lets Create look up the row, find the slot and play. Edit-step notifications
 * arrive in ApplyModify, which acts only on records bearing this object's instance id.
 */
#include "features/circle/photo/decorate/EffectformOperator.h"

#include <string>

#include "base/singleton/TestReset.h"
#include "camera/EffectController.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplate.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"

namespace {
// The constant exists for its initialiser, which files the reset before any test asks for it.
[[maybe_unused]] const bool kEffectformOperatorResetFiled =
    TestReset::File(&EffectformOperator::ResetForTests);
}  // namespace

EffectformOperator::EffectformOperator() : m_Notify(this) {}

void EffectformOperator::DeclareSubscriptions(Notify::Subscriptions<EffectformOperator> s) {
    s.Subscribe(StepModify::Apply, &EffectformOperator::ApplyModify);
}

void EffectformOperator::Awake() {
    TakeSlots();
    HideSlots();
}

void EffectformOperator::OnDestroy() { m_Notify.Destory(); }

void EffectformOperator::TakeSlots() {
    if (slotsTaken_) return;
    // Children are collected once, and a list filled beforehand is kept as it is.
    slotsTaken_ = true;
    if (!m_GoEffects.empty()) return;
    for (std::size_t i = 0; i < GetGameObject().ChildCount(); ++i)
        m_GoEffects.emplace_back(&GetGameObject().GetChild(i));
}

void EffectformOperator::HideSlots() {
    for (const auto& slot : m_GoEffects)
        if (host::GameObject* object = slot.Get()) object->SetActive(false);
}

long long EffectformOperator::IdentityNumber() const { return GetGameObject().GetInstanceID(); }

// A failed lookup leaves the earlier id and row untouched.
bool EffectformOperator::SetID(std::int32_t id) {
    const DecoratePo* row = DecoratePo::Find(id);
    if (!row) {
        host::Log::Error("DecoratePo null " + std::to_string(id));
        return false;
    }
    _Id = id;
    _PO = *row;
    return true;
}

bool EffectformOperator::Create(std::int32_t id) {
    // Create may come before Awake, and HideSlots would then have an empty list to work on.
    TakeSlots();
    if (!SetID(id)) return false;
    HideSlots();
    // A slot is a direct child named by `trueP`; the name is never read as a path.
    host::GameObject* slot = nullptr;
    for (std::size_t i = 0; i < GetGameObject().ChildCount() && !slot; ++i)
        if (GetGameObject().GetChild(i).Name() == _PO->trueP) slot = &GetGameObject().GetChild(i);
    if (!slot) {
        host::Log::Error("photo effect " + std::to_string(id) + ": no slot \"" + _PO->trueP + "\"");
        return false;
    }
    slot->SetActive(true);
    EffectController::CreateKept().playEffect(kEffectFolder, _PO->trueP, slot, {0, 0, 0}, false, 1);
    return true;
}

ModificationDataPtr EffectformOperator::GetCurrentModiData(PhotoModificationType type) const {
    // Only type, identity, id and active state come from this operator; the other values are
    // constants.
    return std::make_shared<ModificationData>(type, IdentityNumber(), _Id, std::string(),
                                              GetGameObject().ActiveSelf(), glm::vec3(0, 0, 0), 1.0f,
                                              glm::quat(0, 0, 0, 0), 1.0f, 1.0f, std::string(), 1.0f);
}

void EffectformOperator::ApplyModify(const Notify::Notification& note) {
    const ModificationDataPtr record = ModificationParam(note.Params, 0);
    if (record && record->HashCode == IdentityNumber()) ApplyModification(*record);
}

void EffectformOperator::ApplyModification(const ModificationData& data) {
    // Flips the state rather than setting it, so the same record applied twice ends where it
    // began.
    if (data.MType == PhotoModificationType::UseEffect)
        GetGameObject().SetActive(!GetGameObject().ActiveSelf());
}

bool EffectformOperator::CreateNew(std::int32_t id, EffectformOperator& oper) {
    // Has to precede the assignment: ClearAll works on s_CurrentEffect, which still names the
    // previous operator here.
    ClearAll();
    s_CurrentEffect = &oper;
    return oper.Create(id);
}

bool EffectformOperator::CreateNewFromPt(const PtPhotoDecorateTemplate& temp, EffectformOperator& oper) {
    return CreateNew(temp.ID(), oper);
}

// Hides slots only; s_CurrentEffect and the operator's id keep their values.
void EffectformOperator::ClearAll() {
    if (EffectformOperator* current = s_CurrentEffect.Get()) current->HideSlots();
}

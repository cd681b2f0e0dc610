#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/bus/Notifier.h"
#include "features/circle/photo/DecoratePo.h"
#include "features/circle/photo/history/ModificationData.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

class PtPhotoDecorateTemplate;

namespace host {
class GameObject;
}

// The one screen effect a photo carries: a slot per effect (a child object named by the row's
// `trueP`), of which the chosen one is shown and its effect played. Effects stay out of the edit
// history: undo and redo never change them.
class EffectformOperator : public host::Component {
public:
    static constexpr const char* kType = "EffectformOperator";
    static constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/other";

    EffectformOperator();

    static void DeclareSubscriptions(Notify::Subscriptions<EffectformOperator> s);

    // The effect slots; the layout gives one child object per effect, and they are taken from
    // the children when the operator wakes, unless set before.
    std::vector<host::Handle<host::GameObject>> m_GoEffects;

    // Looks the row up; an id without one fails with "DecoratePo null <id>" (logged).
    bool SetID(std::int32_t id);
    std::int32_t ID() const { return _Id; }
    const std::optional<DecoratePo>& PO() const { return _PO; }
    long long IdentityNumber() const;

    // Shows the row's slot alone and plays its effect. False, every slot hidden, for an unknown
    // id or a `trueP` that names no slot.
    bool Create(std::int32_t id);
    ModificationDataPtr GetCurrentModiData(PhotoModificationType type) const;
    void ApplyModify(const Notify::Notification& note);
    void ApplyModification(const ModificationData& data);
    void ApplyModification(const PtPhotoDecorateTemplate&) {}

    static bool CreateNew(std::int32_t id, EffectformOperator& oper);
    static bool CreateNewFromPt(const PtPhotoDecorateTemplate& temp, EffectformOperator& oper);
    // Hides the slots of the operator that showed an effect last.
    static void ClearAll();
    static EffectformOperator* CurrentEffect() { return s_CurrentEffect.Get(); }
    static void ResetForTests() { s_CurrentEffect = nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TakeSlots();
    void HideSlots();

    static inline host::Handle<EffectformOperator> s_CurrentEffect;

    Notify::Notifier m_Notify;
    std::int32_t _Id = 0;
    std::optional<DecoratePo> _PO;
    bool slotsTaken_ = false;
};

/*
 * Moves one jigsaw fragment between its resting place and its target. ResetValue must run before
 * the first drag, since it records the resting place and parent that a failed drop or a later
 * reset returns to. Each drag event first tests the distance to the target; a hit sets m_done,
 * which shuts out further dragging, and reports through m_actDone.
 */
#include "features/quests/games/JigsawPuzzleFrag.h"

#include <glm/geometric.hpp>

#include "features/quests/games/SmallGameParts.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"

namespace {

// The link ties the tween to its owner, so it does not go on moving a fragment that has been
// destroyed.
void Run(const std::shared_ptr<host::Tween>& tween, host::Handle<host::GameObject> owner) {
    tween->SetLink([owner] { return static_cast<bool>(owner); });
    host::TweenManager::Instance().Start(tween);
}

}  // namespace

void JigsawPuzzleFrag::ResetValue() {
    host::GameObject& self = GetGameObject();
    if (!m_particle && self.ChildCount() > 0) m_particle = &self.GetChild(0);
    // (0, 0) stands for "not recorded yet". The first reset stores a point 30 units above the
    // fragment's position, and later resets reuse it, so the offset is not added again.
    if (m_startPos == glm::vec2(0, 0)) m_startPos = glm::vec2(GetTransform().Position()) + glm::vec2(0, 30);
    if (!m_startParent)
        m_startParent =
            self.GetTransform().Parent() ? &self.GetTransform().Parent()->GetGameObject() : nullptr;
    GetTransform().SetLocalScale(glm::vec3(StartScale, StartScale, StartScale));
    // A snapped fragment was moved under the outlines' parent, so it goes back to its first parent
    // before its position is set.
    if (m_startParent) self.SetParent(m_startParent.Get(), true);
    GetTransform().SetPosition(glm::vec3(m_startPos, 0));
    self.SetActive(true);
    m_done = false;
    small_game::SetActive(m_target, false);
    StopEffect(m_particle.Get());
}

void JigsawPuzzleFrag::OnDrag(host::PointerEventData& data) {
    if (m_done) return;
    small_game::SetActive(m_target, true);
    GetGameObject().SetAsLastSibling();
    // Drag events keep coming while the finger moves; the flag lets only the first of a drag start
    // the growth, and OnEndDrag clears it.
    if (!scaling_) {
        scaling_ = true;
        Run(host::Tweens::Scale(GetTransform(), glm::vec3(TargetScale, TargetScale, TargetScale), ScaleTime),
            &GetGameObject());
    }
    // Returning here keeps the finger's position from overwriting the glide that a snap has just
    // started.
    if (CheckDistance()) return;
    GetTransform().SetPosition(glm::vec3(data.position, 0));
    if (m_particle && !m_particle->ActiveSelf()) PlayParticleEffect(m_particle.Get());
}

bool JigsawPuzzleFrag::CheckDistance() {
    if (!m_target) return false;
    const glm::vec2 place(m_target->GetTransform().Position());
    // The limit itself is out of reach: offset (60, 70) is about 92 away and snaps, offset (60,
    // 80) is exactly 100 and does not.
    if (glm::distance(place, glm::vec2(GetTransform().Position())) >= Distance) return false;
    m_done = true;
    m_target->SetActive(false);
    host::Handle<JigsawPuzzleFrag> self{this};
    host::Handle<host::GameObject> target = m_target;
    auto move = host::Tweens::Move(GetTransform(), glm::vec3(place, 0), MoveTime);
    // The outline has been deactivated, so the fragment joins the outline's parent rather than the
    // outline itself.
    move->OnComplete([self, target] {
        if (!self || !target) return;
        host::Transform* parent = target->GetTransform().Parent();
        if (parent) self->GetGameObject().SetParent(&parent->GetGameObject(), true);
    });
    Run(move, &GetGameObject());
    StopEffect(m_particle.Get());
    // Reported as the glide starts, not when it ends, so the count runs up to MoveTime ahead of
    // the picture.
    if (m_actDone) m_actDone();
    return true;
}

void JigsawPuzzleFrag::OnEndDrag(host::PointerEventData&) {
    small_game::SetActive(m_target, false);
    StopEffect(m_particle.Get());
    scaling_ = false;
    if (m_done) return;
    Run(host::Tweens::Move(GetTransform(), glm::vec3(m_startPos, 0), MoveTime), &GetGameObject());
    Run(host::Tweens::Scale(GetTransform(), glm::vec3(StartScale, StartScale, StartScale), ScaleTime),
        &GetGameObject());
}

void JigsawPuzzleFrag::PlayParticleEffect(host::GameObject* holder) {
    if (holder) small_game::PlayEffect(small_game::kEffectsOther, holder->Name(), holder);
}

void JigsawPuzzleFrag::StopEffect(host::GameObject* holder) { small_game::StopEffect(holder); }

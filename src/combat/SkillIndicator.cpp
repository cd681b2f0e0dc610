/*
 * Tracks one cast attempt: Open shows a skill, Drag aims it, and GetTarget ends it.
 */
#include "combat/SkillIndicator.h"

void SkillIndicator::Open(std::int32_t skill) {
    // The same skill reopens with its last aim; another skill starts at zero.
    if (skill_ != skill) aim_ = {0, 0};
    skill_ = skill;
    visible_ = true;
    cancel_ = false;
}

void SkillIndicator::Close() { visible_ = false; }

void SkillIndicator::hideIndicator() {
    visible_ = false;
    cancel_ = false;
    skill_ = 0;
    aim_ = {0, 0};
}

void SkillIndicator::SetCancel(bool cancel) { cancel_ = cancel; }

void SkillIndicator::Drag(float x, float y) { aim_ = {x, y}; }

bool SkillIndicator::GetTarget(bool apply) {
    if (cancel_) {
        hideIndicator();
        return false;
    }
    if (apply) visible_ = false;
    return true;
}

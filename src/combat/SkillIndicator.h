#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

// The aiming indicator of the combat scene: which skill's range it shows, where the drag points it
// and whether it is in its cancel look. It keeps the state a renderer would draw; the shapes of the
// fans, circles and direction arrows come with action combat.
class SkillIndicator {
public:
    // Shows the range of the skill.
    void Open(std::int32_t skill);
    // Hides the shapes; the dragged aim stays until the next open.
    void Close();
    // Hides every shape and forgets the skill, the aim and the cancel look.
    void hideIndicator();
    // The cancel look hides the aim shape and tints the background circle.
    void SetCancel(bool cancel);
    // The screen offset of the drag: x right, y up, at most 85 long.
    void Drag(float x, float y);
    // Ends a cast attempt: false while the cancel look is on, which then closes the indicator.
    bool GetTarget(bool apply);

    bool visible() const { return visible_; }
    std::int32_t skill() const { return skill_; }
    bool isCancel() const { return cancel_; }
    glm::vec2 aim() const { return aim_; }

private:
    bool visible_ = false;
    bool cancel_ = false;
    std::int32_t skill_ = 0;
    glm::vec2 aim_{0, 0};
};

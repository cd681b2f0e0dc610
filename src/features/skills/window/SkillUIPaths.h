#pragma once

// The skill window's screens and the templates its pages build from.
namespace UIType {
inline constexpr const char* SkillRoot = "UI/SkillUI/New/SkillRoot";
inline constexpr const char* LearnJumpflyView = "UI/SkillUI/LearnJumpfly/LearnJumpflyView";
inline constexpr const char* SkillReleaseSettings = "UI/SkillUI/New/SkillReleaseSettings";
inline constexpr const char* AutoReleaseSkillUnit = "UI/SkillUI/New/AutoReleaseSkillUnit";
inline constexpr const char* EquipableSkillUnit = "UI/SkillUI/New/EquipableSkillUnit";
}  // namespace UIType

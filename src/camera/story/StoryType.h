#pragma once

#include <cstdint>

// The trigger kinds of the cutscene trigger table and the categories and keywords of its action
// rows; each text is its own name.
namespace StoryType {

inline constexpr std::int32_t Init = 0;
inline constexpr std::int32_t MonsterDieGroup = 1;
inline constexpr std::int32_t HpUnder = 2;
inline constexpr std::int32_t StoryPlayEnd = 3;
inline constexpr std::int32_t MovePostion = 4;
inline constexpr std::int32_t TaskSubmit = 5;
inline constexpr std::int32_t TaskReferable = 6;
inline constexpr std::int32_t EnterDungeon = 7;
inline constexpr std::int32_t DungeonFinished = 8;

inline constexpr const char* cg_RoleControl = "cg_RoleControl";
inline constexpr const char* cg_Cam = "cg_Cam";
inline constexpr const char* cg_Effect = "cg_Effect";
inline constexpr const char* cg_PlayMusic = "cg_PlayMusic";
inline constexpr const char* cg_Defaut = "cg_Defaut";
inline constexpr const char* cg_Talk = "cg_Talk";

inline constexpr const char* text_Input = "text_Input";
inline constexpr const char* talk_Continue = "talk_Continue";
inline constexpr const char* cam_Path = "cam_Path";
inline constexpr const char* cam_MotionPath = "cam_MotionPath";
inline constexpr const char* cg_ShowUI = "cg_ShowUI";
inline constexpr const char* cg_StoryPause = "cg_StoryPause";
inline constexpr const char* cg_Timeline = "cg_Timeline";
inline constexpr const char* role_Create = "role_Create";

// The story id of boss close-ups, which open no cutscene screen.
inline constexpr std::int32_t kBossStoryId = 10000;

}  // namespace StoryType

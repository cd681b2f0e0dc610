/*
 * Compile-time tuning values for running, riding and jumping, plus effect and sound ids. The jump
 * tables are parallel: one stage number, less 1, picks the launch value, speed, end time and
 * effect together, so they must keep the same length and order. Indexing with [] is unchecked, so
 * stage or school 0 must not reach it.
 */
#pragma once

#include <array>

// Movement and jump constants of player characters. Per-stage arrays are indexed by jump stage - 1,
// per-school arrays by school id - 1.
struct MMOSetting {
    static constexpr float SPEED_RUN = 5.0f;
    static constexpr float SPEED_RUNFAST = 10.0f;
    static constexpr float SPEED_HORSE = 8.0f;
    // Vertical accelerations of a jump; the rising phase uses H.
    static constexpr float H = -40.0f;
    // A quarter of H in size, so it changes vertical speed four times more slowly.
    static constexpr float G = -10.0f;

    static constexpr std::array<float, 4> ROLE_JUMP_ARRAY{20, 20, 20, 20};
    // Stage 3 reads index 2: speed 10, with an end time of 1.2, 1.25 or 0.9 depending on the
    // table.
    static constexpr std::array<float, 4> ROLE_JUMP_SPEED{6, 6, 10, 16};

    static constexpr std::array<float, 4> ROLE_JUMP_ENDTIME_XS{0.6f, 0.8f, 1.2f, 1.0f};
    static constexpr std::array<float, 4> ROLE_JUMP_ENDTIME_SL{0.6f, 0.8f, 1.2f, 1.0f};
    static constexpr std::array<float, 4> ROLE_JUMP_ENDTIME_QC{0.6f, 0.8f, 1.2f, 1.0f};
    static constexpr std::array<float, 4> ROLE_JUMP_ENDTIME_EM{0.5f, 0.7f, 1.25f, 1.0f};
    static constexpr std::array<float, 4> ROLE_JUMP_ENDTIME_WD{0.5f, 0.7f, 0.9f, 1.0f};

    static constexpr std::array<int, 4> ROLE_JUMP_EFFECT_XS{150035, 150036, 150037, 150038};
    static constexpr std::array<int, 4> ROLE_JUMP_EFFECT_SL{150022, 150023, 150024, 150025};
    static constexpr std::array<int, 4> ROLE_JUMP_EFFECT_QC{150075, 150076, 150077, 150078};
    static constexpr std::array<int, 4> ROLE_JUMP_EFFECT_EM{150028, 150029, 150030, 150031};
    static constexpr std::array<int, 4> ROLE_JUMP_EFFECT_WD{150066, 150067, 150068, 150069};

    // Six entries, one per school id; ids 2 and 4 share 150026.
    static constexpr std::array<int, 6> ROLE_JUMP_EFFECT_TRAIL{150039, 150026, 150079,
                                                               150026, 150032, 150070};
    // 0: the school has no such effect.
    static constexpr std::array<int, 6> ROLE_JUMP3_EFFECT_FOLLOW{150041, 0, 150081, 150042, 150034, 150072};
    // Ids 2 and 4 share an effect here too, yet differ in ROLE_JUMP3_EFFECT_FOLLOW, where id 2 has
    // 0 and id 4 has 150042.
    static constexpr std::array<int, 6> ROLE_JUMP4_EFFECT_FOLLOW{150040, 150027, 150080,
                                                                 150027, 150033, 150071};

    static constexpr int RESID_YANCHEN_HORSE = 90051;
    static constexpr int RESID_YANCHEN_PEOPLE = 90052;
    static constexpr int FOOTSTEP_SOUND = 80066;
    static constexpr int HORSEFOOTSTEP_SOUND = 110015;
};

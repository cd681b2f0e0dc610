#pragma once

#include <cstdint>

#include "features/quests/rumor/IRumor.h"

// A hearsay slot: the hearsay in slot Index (1 to 3) and whether the player asked about it.
class RumorV2Svo : public IRumor {
public:
    static constexpr std::int32_t kUnasked = 0;
    static constexpr std::int32_t kActive = 1;

    // Looks the hearsay row and its NPC up; throws std::runtime_error for an id without a row.
    explicit RumorV2Svo(std::int32_t id);

    std::int32_t Id = 0;
    std::int32_t Index = 0;
    // 0 unasked, 1 active; other values are kept as sent and count as neither.
    std::int32_t State = 0;
    const HearsayPo* Po = nullptr;
    const NewMonsterPo* Monster = nullptr;

    void SetPo(const HearsayPo* po) override { Po = po; }
    const HearsayPo* GetPo() const override { return Po; }
    void SetMonster(const NewMonsterPo* monster) override { Monster = monster; }
    const NewMonsterPo* GetMonster() const override { return Monster; }
};

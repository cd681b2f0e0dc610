#pragma once

#include <cstdint>

#include "features/quests/rumor/IRumor.h"
#include "util/time/ExactTimeRecord.h"

// A venture rumour: a hearsay row the server started at Ts (server seconds), alive on the client
// while its Record runs.
class RumorSVO : public IRumor {
public:
    // Looks the hearsay row and its NPC up; throws std::runtime_error for an id without a row.
    explicit RumorSVO(std::int32_t id);

    std::int32_t Id = 0;
    const HearsayPo* Po = nullptr;
    const NewMonsterPo* Monster = nullptr;
    ExactTimeRecord Record;

    std::int32_t Ts() const { return ts_; }
    void Ts(std::int32_t ts) { ts_ = ts; }
    // Listed: its life has begun and has not run out.
    bool IsAlive() const;

    void SetPo(const HearsayPo* po) override { Po = po; }
    const HearsayPo* GetPo() const override { return Po; }
    void SetMonster(const NewMonsterPo* monster) override { Monster = monster; }
    const NewMonsterPo* GetMonster() const override { return Monster; }

private:
    std::int32_t ts_ = 0;
};

#pragma once

struct HearsayPo;
struct NewMonsterPo;

// What one list row shows of a rumour, whether a venture or a hearsay slot: its hearsay row and
// the NPC it points to (none when the monster table lacks it).
class IRumor {
public:
    virtual ~IRumor() = default;

    virtual void SetPo(const HearsayPo* po) = 0;
    virtual const HearsayPo* GetPo() const = 0;
    virtual void SetMonster(const NewMonsterPo* monster) = 0;
    virtual const NewMonsterPo* GetMonster() const = 0;
};

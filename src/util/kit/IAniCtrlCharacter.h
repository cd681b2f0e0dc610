#pragma once

#include <cstdint>

// What the kit asks of a world character whose animator it dresses; the characters implement it
// beside their component.
class IAniCtrlCharacter {
public:
    virtual ~IAniCtrlCharacter() = default;
    // Refreshes the trail effect of the character's weapon.
    virtual void DoChangeTrailEffect() = 0;
    virtual std::int64_t GetBatHp() const = 0;
    // The record's state becomes 7 and the status machine, when there is one, switches to status
    // 5 (dead) with reset.
    virtual void SetDieState() = 0;
};

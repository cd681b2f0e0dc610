#pragma once

#include "world/Character.h"

// Monsters, companions and mounts; rage, death shows and riding come with their classes.
class Monster : public Character {};

class Knight : public Character {};

class Horse : public Character {
protected:
    bool isHorseClass() const override { return true; }
};

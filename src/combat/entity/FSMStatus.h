#pragma once

// The character statuses combat tests against; the status machine itself belongs to the world.
enum class FSMStatus : int {
    idle = 0,
    run = 1,
    die = 5,
    battle = 7,
};

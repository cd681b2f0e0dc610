#pragma once

// The hero's own parts while it shows a camouflage form.
struct HeroModelCache {
    int model = 0;
    int weapon = 0;
    int wing = 0;
    int horse = 0;
};

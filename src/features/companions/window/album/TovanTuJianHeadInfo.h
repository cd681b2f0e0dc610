#pragma once

struct HeroPo;

// One companion of the album's list: its template row and whether it is the one shown.
struct TovanTuJianHeadInfo {
    const HeroPo* po = nullptr;
    bool isSelected = false;
};

/*
 * Reduces the recorded activity windows to present or away; too short a history counts as present.
 */
#include "ui/preview/TeamLeaveState.h"

#include <algorithm>

int TeamLeaveState::GetCurrentLeaveStateSetting() const {
    if (ListBlOperate.size() < 4) return 1;
    return std::any_of(ListBlOperate.begin(), ListBlOperate.end(), [](bool acted) { return acted; }) ? 1 : 0;
}

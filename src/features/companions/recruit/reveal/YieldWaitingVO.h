#pragma once

#include <any>
#include <utility>

// What a waiting routine hands to the panel it waits for: the panel shows Data and sets State
// once it lets the routine go on. Both sides hold it shared, so a routine's cell that is destroyed
// under an open panel leaves the record valid for the panel's release.
class YieldWaitingVO {
public:
    YieldWaitingVO() = default;
    explicit YieldWaitingVO(std::any data) : Data(std::move(data)) {}

    void SetData(std::any data) { Data = std::move(data); }

    bool State = false;
    std::any Data;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/welfare/newarea/ItemDataPo.h"
#include "features/welfare/newarea/StartSLabelPo.h"
#include "util/time/ExactTimeRecord.h"

// The server's record of one running new-server event. Its timer counts down from the moment the
// record was decoded to its end time; a record that ran out stays and shows as ended.
class NewAreaActivitySVO {
public:
    // Looks the row up and keeps it; a row the table lacks throws "config error".
    void SetId(std::int32_t id);
    std::int32_t Id() const { return id_; }
    const StartSLabelPo* GetPo() const { return po_; }

    // Restarts the timer: the end minus the server clock now, in whole seconds.
    void SetEndTime(std::int32_t endTime);
    std::int32_t EndTime() const { return endTime_; }

    std::int32_t ActivityId = 0;
    std::int32_t StartTime = 0;
    std::int32_t LastTime = 0;
    std::int32_t Param0 = 0;
    std::int32_t Param1 = 0;
    std::int32_t Param2 = 0;
    std::string Params;
    std::string Param3;
    std::string Param4;
    std::string Param5;
    ExactTimeRecord TimeRecord{0};
    // The row's entries, filled and read by the total recharge gold page.
    std::vector<ItemDataPo> datas;

    // The state of entry `index` by substring: 2 when `Param3` holds its key, else 1 when
    // `Param4` does, else 0 (also for an entry the row lacks).
    std::int32_t getState(std::size_t index) const;

    // The timer has started and not run out.
    bool IsEnable() const;
    // While enabled the prefix and the time left as days, hours, minutes and seconds; after, the
    // ended text.
    std::string GetActivityLastTime(const std::string& prefix) const;
    // Whole seconds left; negative once run out.
    std::int32_t SecondsLeft() const;

private:
    std::int32_t id_ = 0;
    const StartSLabelPo* po_ = nullptr;
    std::int32_t endTime_ = 0;
};

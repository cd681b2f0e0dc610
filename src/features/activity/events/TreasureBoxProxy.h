#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// One treasure box of 9200: `finishState` 0 while the box is not finished.
struct TreasureBoxVO {
    std::int32_t id = 0;
    std::int32_t count = 0;
    std::int32_t finishState = 0;
};

// The player's treasure boxes as the last 9200 listed them, and whether a box still shows.
class TreasureBoxProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "TreasureBoxProxy";

    TreasureBoxProxy();
    static TreasureBoxProxy* Current();

    void putData(std::vector<TreasureBoxVO> list);
    // The first record of the id decides: unfinished shows; an id the list lacks shows too.
    bool checkBoxShow(std::int32_t id) const;
    const std::vector<TreasureBoxVO>& list() const { return list_; }

    void Reset() override;

private:
    std::vector<TreasureBoxVO> list_;
};

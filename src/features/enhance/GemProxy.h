#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/GemVO.h"
#include "host/mvc/Proxy.h"

// The gem model, so far only the gem holes of the eight equipment slots that the role model and
// battle power read.
class GemProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GemProxy";
    static constexpr std::int32_t kSlots = 8;

    GemProxy();

    static GemProxy* Current();

    // One entry per slot type 1 to 8, in slot order; every hole closed until the server says more.
    std::array<GemVO, kSlots> gems;

    std::vector<const GemVO*> getGemBaseInfo() const;
    // The entry of a slot type, or nullptr outside 1 to 8.
    const GemVO* getGemVOByType(std::int32_t slot) const;

    void Reset() override;
};

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/GemVO.h"
#include "features/enhance/GemAgreement.h"
#include "host/mvc/Proxy.h"

// The gem holes of the eight equipment slots and the five gem requests. The holes change only
// through the slot message (StrengthenViewMessage); a request changes nothing here.
class GemProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GemProxy";
    static constexpr std::int32_t kSlots = 8;

    GemProxy();

    static GemProxy* Current();

    // Entry i is slot i + 1; every hole locked until the server says more. The list object stays
    // the same: the slot message replaces its entries.
    std::array<GemVO, kSlots> gemList;

    std::vector<const GemVO*> getGemBaseInfo() const;
    // The entry of a slot, or nullptr outside 1 to 8.
    const GemVO* getGemVOByType(std::int32_t slot) const;
    // The sum of the levels of the gems in every hole (a value above 1 is a gem).
    std::int32_t allGemLevel() const;

    void SendSetGem(const GemAgreement& agreement);
    void SendRemoveGem(const GemAgreement& agreement);
    void SendComposeGem(const GemAgreement& agreement);
    void SendQuickComposeGem(const SendGemQuickSysnthesisData& data);
    void SendGemUnlock(const GemAgreement& agreement);

    // Every hole back to locked.
    void Reset() override;
};

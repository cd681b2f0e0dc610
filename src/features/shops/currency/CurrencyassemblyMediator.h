#pragma once

#include <cstdint>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"

class ResourcePointProxy;

// Copies every change of the four main currencies into the currency model's mirror fields, which
// the currency labels on any screen show.
class CurrencyassemblyMediator : public host::TableMediator<CurrencyassemblyMediator> {
public:
    static constexpr const char* NAME = "CurrencyassemblyMediator";

    CurrencyassemblyMediator();
    static host::InterestTable<CurrencyassemblyMediator> Interests();

    ResourcePointProxy* resourceProxy = nullptr;

private:
    void OnGoldCoin(const std::int32_t& amount);
    void OnSilverCoin(const std::int32_t& amount);
    void OnGoldBullion(const std::int32_t& amount);
    void OnBindGoldBullion(const std::int32_t& amount);
    ResourcePointProxy* Points() const;
};

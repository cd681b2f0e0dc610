/*
 * Handles the four currency update notifications by writing the new amount into the matching field
 * of ResourcePointProxy. Nothing is drawn here: CurrencyassemblyView polls the same fields and
 * rewrites its label when one differs, so the two classes meet only in that proxy.
 */
#include "features/shops/currency/CurrencyassemblyMediator.h"

#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "role/ResourcePointProxy.h"

using N = NotificationConstant;

CurrencyassemblyMediator::CurrencyassemblyMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        resourceProxy = facade->RetrieveProxy<ResourcePointProxy>();
}

host::InterestTable<CurrencyassemblyMediator> CurrencyassemblyMediator::Interests() {
    using M = CurrencyassemblyMediator;
    return {
        {N::CURRENCY_GOLDCOIN_UPDATE, &M::OnGoldCoin},
        {N::CURRENCY_SILVERCOIN_UPDATE, &M::OnSilverCoin},
        {N::CURRENCY_GOLDBULLION_UPDATE, &M::OnGoldBullion},
        {N::CURRENCY_BINDGOLDBULLION_UPDATE, &M::OnBindGoldBullion},
    };
}

// Falls back to the current proxy when the constructor ran without a facade or found no proxy. The
// result can still be null, in which case the handlers drop the amount.
ResourcePointProxy* CurrencyassemblyMediator::Points() const {
    return resourceProxy ? resourceProxy : ResourcePointProxy::Current();
}

void CurrencyassemblyMediator::OnGoldCoin(const std::int32_t& amount) {
    if (ResourcePointProxy* points = Points()) points->goldCoin = amount;
}

void CurrencyassemblyMediator::OnSilverCoin(const std::int32_t& amount) {
    if (ResourcePointProxy* points = Points()) points->silverCoin = amount;
}

void CurrencyassemblyMediator::OnGoldBullion(const std::int32_t& amount) {
    if (ResourcePointProxy* points = Points()) points->goldBullion = amount;
}

void CurrencyassemblyMediator::OnBindGoldBullion(const std::int32_t& amount) {
    if (ResourcePointProxy* points = Points()) points->bindgoldBullion = amount;
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ShoppingProxy;
class ShoppingView;
class GiftView;
struct LimitShopPo;
namespace host {
class GameObject;
class Notification;
}  // namespace host

// The gift-bag page of the trade hub: asks for the offers when the page opens, lays the offered
// bags out as cards four to a row, refreshes the cards of the bag just bought, and sends the
// purchases the cards and the offer popup ask for.
class GiftBagMedaitor : public host::TableMediator<GiftBagMedaitor> {
public:
    static constexpr const char* NAME = "GiftBagMedaitor";
    static constexpr std::size_t kCardsPerRow = 4;

    GiftBagMedaitor();
    static host::InterestTable<GiftBagMedaitor> Interests();

    host::Handle<ShoppingView> myPanel;
    // The row objects made so far, in row order; later builds reuse them.
    std::vector<host::Handle<host::GameObject>> perfabList;

private:
    void OnOpen(const host::Notification& notification);
    void OnUiDate();
    void OnBuy(std::int32_t id);
    void OnBuyResult(std::int32_t result);
    void Build(ShoppingProxy& model);
    void RefreshBought(ShoppingProxy& model);
    // The offer entry of each poList row, by row id: its "|" fields.
    static std::vector<std::vector<std::string>> Entries(const ShoppingProxy& model);
};

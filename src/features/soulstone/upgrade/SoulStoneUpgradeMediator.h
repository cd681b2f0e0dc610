#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "features/soulstone/upgrade/SoulStoneUpgradeView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ItemProxy;
class ResourcePointProxy;
class SoulStoneProxy;
namespace host {
class Notification;
}

// The cell upgrade tab of the soul-stone window. One press asks the server to raise a cell it
// picks at random; the tab shows the sixteen cells, the total level before and after, and what the
// next upgrade costs, read from the level table's row of the next total.
class SoulStoneUpgradeMediator : public host::TableMediator<SoulStoneUpgradeMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneUpgradeMediator";
    static constexpr const char* kDigitAtlas = "Number";
    static constexpr const char* kDigitPrefix = "RedEnvelope";

    SoulStoneUpgradeMediator();
    ~SoulStoneUpgradeMediator() override;
    static host::InterestTable<SoulStoneUpgradeMediator> Interests();

    SoulStoneUpgradeView* view() const { return soulStoneUpgradeView.Get(); }
    // The cost fields keep their values until the next redraw.
    void Reset() override {}

    // The upgrade button: the material, the currency and the cap are checked in that order.
    void OnUpgrade();

    std::int32_t custMaterail = 0;
    std::int32_t custCount = 0;
    std::int32_t custPriceType = 0;
    std::int32_t custPriceNum = 0;
    // The amount as the cost row writes it.
    std::string custPriceText;

    // The cell id a cell object's name carries after "SoulStone_IconBg"; 0 when none.
    static std::int32_t CellIdOfName(const std::string& name);

private:
    void OnOpen(const host::Notification& n);
    void OnBag();
    void OnUpgraded(std::int32_t cellId);

    void bindEvent();
    void DrawCells();
    void DrawRight();
    void ReadCost();
    void DrawMaterial();
    void DrawDigits();

    SoulStoneProxy* soulStoneProxy = nullptr;
    ResourcePointProxy* resourceProxy = nullptr;
    ItemProxy* itemProxy = nullptr;
    host::Handle<SoulStoneUpgradeView> soulStoneUpgradeView;
    std::shared_ptr<SoulStoneUpgradeMediator*> self_;
};

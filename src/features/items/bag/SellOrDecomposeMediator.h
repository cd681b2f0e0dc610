#pragma once

#include <cstdint>
#include <memory>

#include "core/model/IDataModel.h"
#include "core/records/CommonEnum.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class ItemProxy;
class SellOrDecomposeView;

// The bag page's panel for bulk handling of bag equipment by quality: sells all white pieces or
// decomposes all green or blue ones at a press, and flips the server's automatic sale and
// decompositions. The switches show the server's stored flags when they are made, and again at
// the first opening after a logout, so the next role never sees the previous role's.
class SellOrDecomposeMediator : public host::TableMediator<SellOrDecomposeMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SellOrDecomposeMediator";
    using Type = CommonEnum::SellOrDecomposeType;
    // The guide's trigger that takes the panel away, and the one the white sale raises.
    static constexpr std::int32_t kNoviceHide = 28;
    static constexpr std::int32_t kNoviceSold = 31;

    SellOrDecomposeMediator();
    ~SellOrDecomposeMediator() override;
    static host::InterestTable<SellOrDecomposeMediator> Interests();

    void OnOpen(const host::Notification& n);
    void OnUpdateParcelItem();
    void OnNovice(std::int32_t trigger);
    // Logout: the switches are set again from the stored flags at the next opening.
    void Reset() override;

    // What the bag's equipment offers: the sale price of its white pieces, and whether a piece of
    // the quality (2 green, 3 blue) is there.
    std::int32_t SalePrice();
    bool HasQuality(std::int32_t quality);

    void BtnWhiteSell();
    void BtnGreenDecompose();
    void BtnBlueDecompose();
    void OnSwitch(Type type, bool on);
    void Close();

    SellOrDecomposeView* View() const { return view_.Get(); }

    ItemProxy* itemProxy = nullptr;

private:
    ItemProxy* Items();
    void showMarks();
    void makeSwitches();

    host::Handle<SellOrDecomposeView> view_;
    bool switchesFromFlags_ = false;
    std::shared_ptr<SellOrDecomposeMediator*> self_;
};

#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BaseUIView;
class MonthCardBuyView;

// The card purchase view of the HUD's card entry: loaded on each opening, it asks for the card
// state and shows each card on sale with its price in digits, or running with its days left and
// the takes waiting; it is destroyed when closed.
class MonthCardBuyMediator : public host::TableMediator<MonthCardBuyMediator> {
public:
    static constexpr const char* NAME = "MonthCardBuyMediator";
    static constexpr const char* kDigitAtlas = "SpriteSheet/MonthCard";
    static constexpr const char* kDigitPrefix = "A-";
    static constexpr float kDigitSpacing = -22;
    static constexpr float kPriceX = 30;

    MonthCardBuyMediator();
    ~MonthCardBuyMediator() override;
    static host::InterestTable<MonthCardBuyMediator> Interests();

    MonthCardBuyView* View() const { return view_.Get(); }

private:
    void OnOpen();
    void OnState();
    void Loaded(BaseUIView& shown);
    void Bind(MonthCardBuyView& view);
    void FillState();
    void FillPrices();
    void Close();

    host::Handle<MonthCardBuyView> view_;
    std::shared_ptr<MonthCardBuyMediator*> self_;
};

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "features/companions/window/culture/TovanCultureView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class TovanProxy;
struct HeroPo;
struct HeroTrainPo;
namespace host {
class Image;
class Notification;
class Text;
}  // namespace host

// The fostering tab of the companion window: re-rolls the window's companion's six aptitudes for
// an item and a currency, shows what changed after a foster, and once every aptitude stands at its
// cap with a breakthrough left, turns into the breakthrough panel with the raised caps and the
// fragments it asks for.
class TovanCultureViewMediator : public host::TableMediator<TovanCultureViewMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TovanCultureViewMediator";
    static constexpr float kBarWidth = 162;
    static constexpr float kBarHeight = 11;

    enum class AptitudeMode { BeforeFoster = 0, AfterFoster = 1, BreakPreview = 2 };

    TovanCultureViewMediator();
    ~TovanCultureViewMediator() override;
    static host::InterestTable<TovanCultureViewMediator> Interests();

    TovanCultureView* view() const { return view_.Get(); }
    void Reset() override { costItemId = 0; }

    // How many fosters the bag and the balance pay for; a price of 0 pays for none.
    static std::int32_t TimesAffordable(std::int32_t owned, std::int32_t itemEach, std::int32_t gold,
                                        std::int32_t priceEach);
    // A price in the dark colour while the balance is above it, red otherwise.
    static std::string PriceText(std::int32_t gold, std::int64_t price);
    // One aptitude row; a cap of 0 or less draws an empty bar.
    static void SetAptitude(host::Text* text, host::Image* bar, host::Image* background, std::int32_t cur,
                            std::int32_t last, std::int32_t max, AptitudeMode mode);

    std::int32_t costItemId = 0;
    const HeroPo* po = nullptr;
    const HeroTrainPo* heroTrainPo = nullptr;

private:
    void OnOpen(const host::Notification& n);
    void OnFostered();
    void OnRedraw();
    void OnBag();
    void OnPower();

    void bindEvent();
    void Redraw();
    void BeforeFoster();
    void AfterFoster();
    void BreachPanel();
    void RefreshCost();
    void ShowPanel(const char* title, bool culture, bool saved);
    void GetWay(std::int32_t itemId);

    TovanProxy* tovanProxy = nullptr;
    host::Handle<TovanCultureView> view_;
    std::shared_ptr<TovanCultureViewMediator*> self_;
};

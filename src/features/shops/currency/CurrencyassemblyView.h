#pragma once

#include <cstdint>
#include <string>

#include "host/scene/Component.h"

namespace host {
class Text;
}  // namespace host
class ResourcePointProxy;

// Which currency mirror a label shows.
enum class Currencytype : std::int32_t { goldCoin = 0, silverCoin = 1, goldBullion = 2, bindgoldBullion = 3 };

// A component on a text label that shows one currency's amount and rewrites it only when the
// amount changes. The currency model's mirrors are checked every frame.
class CurrencyassemblyView : public host::Component {
public:
    static constexpr const char* kType = "CurrencyassemblyView";

    explicit CurrencyassemblyView(Currencytype type = Currencytype::goldCoin) : currencyType(type) {}

    Currencytype currencyType;
    host::Text* TextCurrency = nullptr;
    ResourcePointProxy* resourceProxy = nullptr;
    // The value last written for each mirror; below any real amount so that the first check writes.
    std::int32_t LastGoldCoin = -100;
    std::int32_t LastSilverCoin = -100;
    std::int32_t LastGoldBullion = -100;
    std::int32_t LastbindgoldBullion = -100;

    // The template component "CurrencyassemblyView", its "currencyType" (0 to 3) read from the
    // screen element; a missing one shows the gold coins, one outside 0 to 3 shows nothing.
    static void RegisterComponent();

    void UpdateCurrencyText(const std::string& text);
    // Writes the mirror of currencyType when it differs from the value last written.
    void Refresh();

protected:
    void Awake() override;
    void Update() override;
};

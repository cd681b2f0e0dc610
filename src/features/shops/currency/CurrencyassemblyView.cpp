/*
 * Shows one currency amount on a text label by polling ResourcePointProxy. The template factory
 * creates the component with its currency type, Awake finds the label and the proxy, and Update
 * repeats the comparison with the last written value. The string is built only when the two
 * differ, which keeps the polling cheap.
 */
#include "features/shops/currency/CurrencyassemblyView.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"
#include "role/ResourcePointProxy.h"

void CurrencyassemblyView::RegisterComponent() {
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json& properties) {
        std::int32_t type = static_cast<std::int32_t>(Currencytype::goldCoin);
        if (const auto found = properties.find("currencyType"); found != properties.end()) {
            // A value that is no int32 is no currency either: the label then shows nothing.
            type = found->is_number_integer() && found->get<std::int64_t>() >= 0 &&
                           found->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()
                       ? found->get<std::int32_t>()
                       : -1;
        }
        // Made with its type, so that the first refresh at its creation already shows its mirror.
        object.AddComponent<CurrencyassemblyView>(static_cast<Currencytype>(type));
    });
}

void CurrencyassemblyView::Awake() {
    resourceProxy = ResourcePointProxy::Current();
    TextCurrency = GetGameObject().GetComponent<host::Text>();
    if (TextCurrency) Refresh();
}

void CurrencyassemblyView::Update() { Refresh(); }

void CurrencyassemblyView::UpdateCurrencyText(const std::string& text) {
    if (TextCurrency) TextCurrency->text = text;
}

void CurrencyassemblyView::Refresh() {
    // The proxy may not exist yet when the label awakes, so the lookup is repeated until it
    // succeeds.
    if (!resourceProxy) resourceProxy = ResourcePointProxy::Current();
    if (!resourceProxy) return;
    const std::int32_t* mirror = nullptr;
    std::int32_t* last = nullptr;
    switch (currencyType) {
        case Currencytype::goldCoin:
            mirror = &resourceProxy->goldCoin;
            last = &LastGoldCoin;
            break;
        case Currencytype::silverCoin:
            mirror = &resourceProxy->silverCoin;
            last = &LastSilverCoin;
            break;
        case Currencytype::goldBullion:
            mirror = &resourceProxy->goldBullion;
            last = &LastGoldBullion;
            break;
        case Currencytype::bindgoldBullion:
            mirror = &resourceProxy->bindgoldBullion;
            last = &LastbindgoldBullion;
            break;
    }
    // A null mirror means a currencyType outside the four cases; the test must come first, since
    // last is null then too.
    if (!mirror || *mirror == *last) return;
    UpdateCurrencyText(std::to_string(*mirror));
    *last = *mirror;
}

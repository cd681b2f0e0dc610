#include "features/shops/currency/CurrencyassemblyView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/ResourcePointProxy.h"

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
    if (!mirror || *mirror == *last) return;
    UpdateCurrencyText(std::to_string(*mirror));
    *last = *mirror;
}

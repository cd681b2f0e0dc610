// The stove page's material purchase.

#include "features/items/stove/StoveMediator.h"

void StoveMediator::ClearSums() {
    needCurrency10002 = 0;
    needCurrency10003 = 0;
    needCurrency10004 = 0;
    needCurrency10005 = 0;
}
void StoveMediator::AddToSum(std::int32_t, std::int64_t) {}
void StoveMediator::AutoAddToggleChanged(bool on) { autoAdd = on; }
void StoveMediator::queryBuyMaterial() {}
void StoveMediator::OneKeyAddBtnOnClick() {}
void StoveMediator::AutoFill() {}
void StoveMediator::UpdateOneKey() {}
bool StoveMediator::QueryCurrency() { return false; }
void StoveMediator::SendBuyMaterial() {}
void StoveMediator::HideOneKeyTip() {}

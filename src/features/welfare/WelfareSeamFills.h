#pragma once

// What the welfare and recharge models answer below them: the shops' month and week card state,
// and the items' question whether an item is still to be found back. The welfare registration
// calls both.
void FillCardShopSeams();
void FillItemAwardSeam();

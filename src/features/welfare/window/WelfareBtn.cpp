#include "features/welfare/window/WelfareBtn.h"

#include "host/widgets/Selectable.h"

void WelfareBtn::OnBound() {
    Btn->onClick.RemoveAllListeners();
    Btn->onClick.AddListener([this] {
        if (itemGotoOnClick) itemGotoOnClick(id);
    });
}

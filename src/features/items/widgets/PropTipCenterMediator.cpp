/*
 * Answers a compare notification by opening a small centre screen that anchors the shared item
 * tip. The record's table row gives the subType under which the worn piece is looked up, and the
 * screen's callback then chooses the compare or the plain form. Both forms end in PropTip::Show
 * with the view's own rectangle as anchor.
 */
#include "features/items/widgets/PropTipCenterMediator.h"

#include <optional>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/widgets/ItemTipModel.h"
#include "features/items/widgets/ItemTipViews.h"
#include "features/items/widgets/PropTip.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

namespace {
// Adds the rectangle when the view has none, so Show gets an anchor here rather than null.
host::RectTransform* OwnRect(PropTipCenterView& view) {
    return &view.GetGameObject().GetOrAddComponent<host::RectTransform>();
}
}  // namespace

void PropTipCenterView::showTips(const ItemVO& vo) { PropTip::Show(vo, OwnRect(*this), nullptr); }

void PropTipCenterView::showCompareTips(const ItemVO& vo1, const ItemVO& vo2) {
    PropTip::Show(vo1, OwnRect(*this), &vo2);
}

PropTipCenterMediator::PropTipCenterMediator() : TableMediator(NAME) { RegisterItemTipViews(); }

host::InterestTable<PropTipCenterMediator> PropTipCenterMediator::Interests() {
    return {{NotificationConstant::EQUIPMENT_TIPS_COMPARE, &PropTipCenterMediator::OnCompare}};
}

void PropTipCenterMediator::OnCompare(const ItemVO& record) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(record.itemId);
    // Stays empty when the item id has no row or nothing is worn there; the callback then takes
    // the plain form.
    const std::optional<ItemVO> worn = row ? ItemTipModel::WornBySlot(row->subType) : std::nullopt;
    OpenScreenFor<PropTipCenterView>(self_, PropTipCenterView::kPath, {},
                                     [record, worn](PropTipCenterMediator& m, PropTipCenterView& center) {
                                         m.view = &center;
                                         if (worn)
                                             center.showCompareTips(record, *worn);
                                         else
                                             center.showTips(record);
                                     });
}

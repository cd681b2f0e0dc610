/*
 * Fills one wedding cell from its list record: two name lines and two portraits, groom and bride
 * treated alike. ResetValue binds the widgets before it writes to them, so a cell can be filled
 * even if its Awake has not run yet.
 */
#include "features/marriage/weddinglist/WeddingCellView.h"

#include <stdexcept>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/widget/CommonWidget.h"
#include "util/string/StringUtil.h"

namespace {

void PlaceHead(host::Image* parent, std::int32_t clan, std::int32_t gender, std::int32_t level) {
    if (!parent) return;
    try {
        host::GameObject& head = CommonWidget::CreateHeadObj(clan, gender, level, false, false, false, 1);
        head.SetParent(&parent->GetGameObject(), false);
        head.GetTransform().SetLocalPosition(glm::vec3(0));
        head.GetTransform().SetLocalScale(glm::vec3(1));
    } catch (const std::invalid_argument&) {
        // A school the portraits do not know: the cell shows no portrait.
    }
}

}  // namespace

void WeddingCellView::ResetValue(const WeddingListVO& wlv) {
    Bind();
    // The names are escaped because the line is set as markup; a tag inside a name would otherwise
    // be read as formatting.
    m_textHusName->SetMarkup(host::Markup::Own("新郎：" + StringUtil::EscapeRichText(wlv.HusbandName)));
    m_textWifeName->SetMarkup(host::Markup::Own("新娘：" + StringUtil::EscapeRichText(wlv.WifeName)));
    PlaceHead(m_roleHeadHus, wlv.HusbandClan, wlv.HusbandGender, wlv.HusbandLv);
    PlaceHead(m_roleHeadWife, wlv.WifeClan, wlv.WifeGender, wlv.WifeLv);
}

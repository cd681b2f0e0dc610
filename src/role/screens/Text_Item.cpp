/*
 * Writes the two balances, 0 for each when there is no proxy, and then places the image and the
 * gold amount.
 */
#include "role/screens/Text_Item.h"

#include <string>

#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"

namespace {

void MoveX(host::Component& widget, float x) {
    host::Transform& transform = widget.GetGameObject().GetTransform();
    glm::vec3 position = transform.Position();
    position.x = x;
    transform.SetPosition(position);
}

}  // namespace

void Text_Item::PositionChange() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    if (!yuanbao || !yuanbao_Lock || !yuanbao_image) return;
    yuanbao->text = std::to_string(points ? points->getPoint(ResourcePointType::GOLDINGOT) : 0);
    yuanbao_Lock->text = std::to_string(points ? points->getPoint(ResourcePointType::JADE) : 0);
    // Measured after the jade text is set, because the width depends on it. A width of 60 puts the
    // image at x = -60 and the gold amount at -160.
    const float width = yuanbao_Lock->PreferredWidth();
    MoveX(*yuanbao_image, -width);
    MoveX(*yuanbao, -kGap - width);
}

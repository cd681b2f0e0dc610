/*
 * Gets or adds the row view on a game object and binds its texts.
 */
#include "features/dungeons/panels/ArrangeRewardItemView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

ArrangeRewardItemView& ArrangeRewardItemView::On(host::GameObject& row) {
    auto& view = row.GetOrAddComponent<ArrangeRewardItemView>();
    view.Bind();
    return view;
}

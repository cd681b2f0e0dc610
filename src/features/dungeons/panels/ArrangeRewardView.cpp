/*
 * Gets or adds the reward window's view on a game object and binds its widgets.
 */
#include "features/dungeons/panels/ArrangeRewardView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"

ArrangeRewardView& ArrangeRewardView::On(host::GameObject& window) {
    auto& view = window.GetOrAddComponent<ArrangeRewardView>();
    view.Bind();
    return view;
}

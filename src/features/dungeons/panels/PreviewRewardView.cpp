/*
 * Finds or adds the preview window's view and binds it before returning it.
 */
#include "features/dungeons/panels/PreviewRewardView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"

PreviewRewardView& PreviewRewardView::On(host::GameObject& window) {
    auto& view = window.GetOrAddComponent<PreviewRewardView>();
    view.Bind();
    return view;
}

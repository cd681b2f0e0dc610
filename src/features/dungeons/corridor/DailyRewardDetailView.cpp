/*
 * Gets or adds the view on the given object and binds it again on each call.
 */
#include "features/dungeons/corridor/DailyRewardDetailView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

DailyRewardDetailView& DailyRewardDetailView::On(host::GameObject& detail) {
    auto& view = detail.GetOrAddComponent<DailyRewardDetailView>();
    view.Bind();
    return view;
}

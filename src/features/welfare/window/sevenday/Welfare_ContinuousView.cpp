/*
 * Builds the seven day boxes, passes the tab's state on to them and lets a drag turn the previewed
 * model. BindParts fills list before setData walks it. The start of a drag looks the model up and
 * keeps it in obj, which the drag moves then rotate.
 */
#include "features/welfare/window/sevenday/Welfare_ContinuousView.h"

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/welfare/window/sevenday/Welfare_sevenDayView.h"
#include "host/scene/GameObject.h"
#include "ui/preview/RenderTextureKit.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// The mediator's ShowModel draws with the same parameter and size; change both together.
constexpr std::int32_t kMountParam = 305;
constexpr float kPreviewSize = 400;

}  // namespace

void Welfare_ContinuousView::BindParts() {
    DeclareWidgets();
    // A filled list means the boxes are bound, so repeated calls add no second set.
    if (!list.empty()) return;
    for (std::size_t k = 0; k < kDayBoxes.size(); ++k) {
        host::GameObject& box = CellObject(GetGameObject(), kDayBoxes[k]);
        auto& day = box.GetOrAddComponent<Welfare_sevenDayView>();
        day.myIndex = static_cast<std::int32_t>(k);
        day.Bind();
        list.push_back(&day);
    }
}

void Welfare_ContinuousView::setData(const SevenDayVo& vo) {
    BindParts();
    for (Welfare_sevenDayView* day : list) day->setData(vo);
}

void Welfare_ContinuousView::OnBeginDrag(host::PointerEventData&) {
    if (obj) return;
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    RenderTextureKit* kit = RenderTextureKit::GetInstance();
    const SystemParamPo* mount = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kMountParam);
    // With anything missing obj stays empty, and the next drag start tries again.
    if (!hero || !hero->characterVo || !kit || !mount) return;
    const CharacterVo& look = *hero->characterVo;
    if (SceneObjectRenderTexture* render = kit->GetRoleRenderObject(
            look.modelAvatar, mount->param, {kPreviewSize, kPreviewSize}, look.bodyDressId))
        obj = render->m_GO;
}

void Welfare_ContinuousView::OnDrag(host::PointerEventData& data) {
    host::GameObject* model = obj.Get();
    if (!model) return;
    host::Transform& turned = model->GetTransform();
    // Moving 10 to the right turns the model by -10 about its y axis.
    turned.Rotate({0, -data.delta.x, 0});
}

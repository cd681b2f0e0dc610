/*
 * Shows a guild plant as a model with a floating label that counts the waterings it needs.
 * SetPlant stores the flower and picks the model from its seed record; model and label template
 * both load asynchronously. Update places the label once its load is done, then keeps it at the
 * plant's screen position and visible only while water is needed. Clear removes flower, model and
 * label, after which SetPlant can start again.
 */
#include "features/guild/GuildPlantObject.h"

#include <string>
#include <utility>

#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "features/guild/plant/FlowerPlantSVO.h"
#include "features/guild/plant/GuildplantPo.h"
#include "host/physics/Colliders.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"
#include "ui/view/RowWidget.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "world/headbar/CharacterInfoLayer.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

// Off screen until the bar's first move.
constexpr glm::vec3 kHidden{1000, 1000, 0};

// An id without a row gives 0, which LoadModel takes as "show no model".
std::int32_t ModelOf(std::int32_t monsterId) {
    const NewMonsterPo* row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(monsterId);
    return row ? row->model : 0;
}

}  // namespace

void GuildPlantStateBar::Build() {
    m_TxtState = host::Handle<host::Text>(&RowWidget<host::Text>(GetGameObject(), "TxtState", "Text"));
}

void GuildPlantStateBar::SetState(std::int32_t watercount) {
    if (m_TxtState) m_TxtState->text = "需要浇水 " + std::to_string(watercount);
}

void GuildPlantStateBar::UpdatePos(const glm::vec3& world) {
    GetTransform().SetPosition(SceneObjectUtil::worldToUI(world));
}

void GuildPlantObject::Awake() {
    m_Collider = host::Handle<host::BoxCollider>(&GetGameObject().GetOrAddComponent<host::BoxCollider>());
    MakeStateBar();
}

void GuildPlantObject::MakeStateBar() {
    // A request still pending is kept, so Awake followed by SetPlant loads the template once.
    if (!barLoad_) barLoad_ = host::Resources::Instance().LoadTemplateAsync(kStateBarPath);
}

void GuildPlantObject::PlaceStateBar(const host::Template* shape) {
    CharacterInfoLayer* layer = CharacterInfoLayer::GetInfoLayer();
    host::GameObject* parent = layer && layer->plantLayer ? layer->plantLayer.Get() : nullptr;
    // A package without the bar's template still shows the count: the bar is one label.
    host::GameObject& bar =
        shape ? shape->Instantiate(parent) : host::GameObject::Create(kStateBarName, parent);
    if (shape) host::Template::StripClone(bar);
    bar.GetTransform().SetLocalPosition(kHidden);
    auto& state = bar.GetOrAddComponent<GuildPlantStateBar>();
    state.Build();
    m_InfoBar = host::Handle<GuildPlantStateBar>(&state);
}

void GuildPlantObject::Update() {
    if (barLoad_ && barLoad_->done) {
        // Moving the request out empties barLoad_, so this branch runs once per load, while the
        // local pointer keeps the request alive during placement.
        const std::shared_ptr<host::Resources::Request> load = std::move(barLoad_);
        if (!m_InfoBar) PlaceStateBar(load->failed ? nullptr : load->asset.get());
    }
    if (!m_InfoBar) return;
    m_InfoBar->UpdatePos(GetTransform().Position());
    SetStateInfo();
}

void GuildPlantObject::SetStateInfo() {
    // Needs a live m_InfoBar, which Update checks before calling. The flower is read anew here, so
    // a WaterStatus going from 2 to 0 hides the label without another SetPlant.
    const bool thirsty = m_PlantSvo && m_PlantSvo->WaterStatus > 0;
    m_InfoBar->GetGameObject().SetActive(thirsty);
    if (thirsty) m_InfoBar->SetState(m_PlantSvo->WaterStatus);
}

std::int32_t GuildPlantObject::GetModelID() const {
    if (!m_PlantSvo || !m_PlantSvo->PO()) return 0;
    const GuildplantPo& seed = *m_PlantSvo->PO();
    // A non-zero StartDttm selects the model of monsterId1, and 0 that of monsterId2.
    return ModelOf(m_PlantSvo->StartDttm != 0 ? seed.monsterId1 : seed.monsterId2);
}

void GuildPlantObject::LoadModel(std::int32_t modelID) {
    if (modelID == currentModelID) return;
    // Recorded before the load starts, so the callback can tell whether its model is still wanted.
    // If 12 is requested and then 15, the model for 12 is destroyed on arrival; asking for 15
    // again while it loads returns early.
    currentModelID = modelID;
    if (host::GameObject* old = m_GoModel.Get()) host::Engine::Destroy(*old);
    m_GoModel = {};
    if (modelID == 0) return;
    host::Handle<GuildPlantObject> self(this);
    SceneObjectFactory::createUINpc(modelID, [self, modelID](host::GameObject& model) {
        // A model that arrives after its point moved on to another, or was cleared, is not shown.
        if (!self || self->currentModelID != modelID) {
            host::Engine::Destroy(model);
            return;
        }
        model.SetParent(&self->GetGameObject(), false);
        model.GetTransform().SetLocalPosition(glm::vec3(0));
        model.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        model.GetTransform().SetLocalScale(glm::vec3(1));
        model.SetLayer(self->GetGameObject().Layer());
        self->m_GoModel = host::Handle<host::GameObject>(&model);
    });
}

void GuildPlantObject::SetPlant(std::shared_ptr<FlowerPlantSVO> flower) {
    m_PlantSvo = std::move(flower);
    // Clear destroys the label, so a point that is planted again has to request it anew.
    if (!m_InfoBar) MakeStateBar();
    LoadModel(GetModelID());
}

void GuildPlantObject::Clear() {
    // The reset to 0 also makes a model still loading fail the callback's check, so it can't
    // appear on the cleared point.
    currentModelID = 0;
    m_PlantSvo.reset();
    if (host::GameObject* model = m_GoModel.Get()) host::Engine::Destroy(*model);
    m_GoModel = {};
    if (GuildPlantStateBar* bar = m_InfoBar.Get()) host::Engine::Destroy(bar->GetGameObject());
    m_InfoBar = {};
}

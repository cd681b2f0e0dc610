/*
 * Binds the children plant_1 to plant_50 of the field's object to plant points, hands each flower
 * of the guild model to the point at its index, and turns a released tap into a harvest, steal or
 * water request. InitPlantPoints has to run first, because the other methods work on the list of
 * points it fills. After that, Update leads each release through RayControl to Tap, which sends a
 * request or shows a tip and changes no flower itself.
 */
#include "features/guild/GuildPlantScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/singleton/TestReset.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/UserItemVo.h"
#include "features/guild/GuildPlantObject.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/plant/FlowerPlantSVO.h"
#include "features/guild/plant/GuildplantPo.h"
#include "host/input/Input.h"
#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

namespace {

GuildPlantScene* current = nullptr;

[[maybe_unused]] const bool kGuildPlantSceneResetFiled = TestReset::File(&GuildPlantScene::ResetForTests);

glm::vec2 PointerPosition() {
    if (host::Input::touchCount() > 0) return host::Input::GetTouch(0).position;
    return host::Input::mousePosition();
}

// Only the left button and touch 0 count, and a canceled touch is taken as a release too.
bool PointerReleased() {
    if (host::Input::GetMouseButtonUp(0)) return true;
    if (host::Input::touchCount() == 0) return false;
    const host::TouchPhase phase = host::Input::GetTouch(0).phase;
    return phase == host::TouchPhase::Ended || phase == host::TouchPhase::Canceled;
}

}  // namespace

GuildPlantScene::GuildPlantScene() {
    // The first field constructed stays the instance; a second one made while it lives does not
    // replace it.
    if (!current) current = this;
}

GuildPlantScene::~GuildPlantScene() {
    // Only the registered field clears the pointer, so destroying another one leaves the instance
    // in place.
    if (current == this) current = nullptr;
}

GuildPlantScene* GuildPlantScene::GetInstance() { return current; }

GangProxy* GuildPlantScene::GetProxy() {
    // A null result is looked up again on the next call; once found, the pointer is kept and not
    // asked for again.
    if (!proxy) proxy = GangProxy::Current();
    return proxy;
}

RoleInfoProxy* GuildPlantScene::GetRoleProxy() {
    if (!roleInfoproxy) roleInfoproxy = RoleInfoProxy::Current();
    return roleInfoproxy;
}

void GuildPlantScene::InitPlantPoints() {
    m_Points.clear();
    host::GameObject& field = GetGameObject();
    for (int n = 1; n <= kPointCount; ++n) {
        // Names count from 1 and list positions from 0, so "plant_1" is position 0 and shows the
        // flower with Index 0.
        host::GameObject* child = field.FindChild("plant_" + std::to_string(n));
        if (!child) {
            // A point the scene lacks keeps its place, so that list positions stay flower indices.
            m_Points.push_back(nullptr);
            continue;
        }
        m_Points.push_back(&child->GetOrAddComponent<GuildPlantObject>());
    }
    // The map's keys are dropped here, since SetPlantInfos places each flower by its own Index.
    std::vector<std::shared_ptr<FlowerPlantSVO>> all;
    if (GangProxy* gang = GetProxy())
        for (const auto& [index, flower] : gang->m_DictFlower) all.push_back(flower);
    SetPlantInfos(all);
}

// Only adds or replaces: a point that no flower in the list names keeps what it shows.
void GuildPlantScene::SetPlantInfos(const std::vector<std::shared_ptr<FlowerPlantSVO>>& list) {
    for (const std::shared_ptr<FlowerPlantSVO>& flower : list) {
        // Indices outside the field have no point to show them.
        if (!flower || flower->Index < 0 || flower->Index >= static_cast<std::int32_t>(m_Points.size()))
            continue;
        GuildPlantObject* point = m_Points[static_cast<std::size_t>(flower->Index)];
        if (!point) continue;
        point->SetPlant(flower);
    }
}

void GuildPlantScene::ClearAllPlants() {
    for (GuildPlantObject* point : m_Points)
        if (point) point->Clear();
}

void GuildPlantScene::ClearPlant(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(m_Points.size())) return;
    if (GuildPlantObject* point = m_Points[static_cast<std::size_t>(index)]) point->Clear();
}

glm::vec3 GuildPlantScene::GetEmptyPos() const {
    for (const GuildPlantObject* point : m_Points)
        if (point && !point->m_PlantSvo) return point->GetTransform().Position();
    return glm::vec3(0);
}

void GuildPlantScene::OnFindPointFinish(const std::any& parameter) {
    // The pointer form of any_cast gives null for another type, where the reference form would
    // throw.
    if (const auto* use = std::any_cast<UserItemVo>(&parameter))
        NotifyFacade(NotificationConstant::SEND_USER_ITEM, *use);
}

void GuildPlantScene::Update() {
    if (host::Camera::main() && PointerReleased()) RayControl();
}

void GuildPlantScene::RayControl() {
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    const host::Ray ray = camera->ScreenPointToRay(PointerPosition());
    const int building = host::Layers::NameToLayer("Building");
    // A negative number means the layer does not exist, and no mask can be built from it.
    if (building < 0) return;
    const auto hit =
        host::Physics::Raycast(ray.origin, ray.direction, kRayLength, host::Physics::LayerMask(building));
    if (!hit || !hit->gameObject) return;
    const GuildPlantObject* point = hit->gameObject->GetComponent<GuildPlantObject>();
    if (point) Tap(*point);
}

void GuildPlantScene::Tap(const GuildPlantObject& point) {
    const std::shared_ptr<FlowerPlantSVO>& flower = point.m_PlantSvo;
    GangProxy* gang = GetProxy();
    RoleInfoProxy* role = GetRoleProxy();
    if (!flower || !gang || !role) return;
    const std::int64_t self = role->roleBaseInfo().roleid;
    // A start time of 0 marks a ripe flower. It is tested before the water status, so a ripe
    // flower is never watered.
    if (flower->StartDttm == 0) {
        if (flower->RoleID == self)
            gang->RequestHarvest(flower->Index);
        else if (!flower->HasStealInfo(self))
            gang->RequestSteal(flower->Index);
        else
            PopTips::ShowPopTips("同一植物只可偷取一次");
        return;
    }
    if (flower->WaterStatus < 1) {
        const double growTime = flower->PO() ? flower->PO()->growTime : 0;
        // With a start at 1000, a grow time of 600 and the server at 1450, 150 seconds are left;
        // at 1700 the result is -100, which the next line raises to 0.
        const double left = static_cast<double>(flower->StartDttm) + growTime - GameApp::serverSecond.load();
        const auto seconds = static_cast<std::int32_t>(std::max(0.0, left));
        PopTips::ShowPopTips(
            TextFormat::FormatPositional("距离成熟还有{0}", {KitLite::GetTimeFormatDHMS(seconds, 15)}));
        return;
    }
    // Owner and visitors alike may water, each role once per flower.
    if (!flower->HasWaterInfo(self))
        gang->RequestWater(flower->Index);
    else
        PopTips::ShowPopTips("同一植物只可浇水一次");
}

// Forgets the instance without destroying the component.
void GuildPlantScene::ResetForTests() { current = nullptr; }

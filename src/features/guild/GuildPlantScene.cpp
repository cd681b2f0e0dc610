#include "features/guild/GuildPlantScene.h"

#include <utility>

#include "base/singleton/TestReset.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/UserItemVo.h"

namespace {

GuildPlantScene* current = nullptr;

}  // namespace

namespace {

[[maybe_unused]] const bool kResetFiled = TestReset::File(&GuildPlantScene::ResetForTests);

}  // namespace

GuildPlantScene::GuildPlantScene(std::vector<PlantPoint> points) : points_(std::move(points)) {
    current = this;
}

GuildPlantScene::~GuildPlantScene() {
    if (current == this) current = nullptr;
}

GuildPlantScene* GuildPlantScene::GetInstance() { return current; }

glm::vec3 GuildPlantScene::GetEmptyPos() const {
    for (const PlantPoint& point : points_)
        if (!point.planted) return point.position;
    return glm::vec3(0);
}

void GuildPlantScene::SetPlanted(std::size_t point, bool planted) {
    if (point < points_.size()) points_[point].planted = planted;
}

void GuildPlantScene::OnFindPointFinish(const std::any& parameter) {
    if (const auto* use = std::any_cast<UserItemVo>(&parameter))
        NotifyFacade(NotificationConstant::SEND_USER_ITEM, *use);
}

void GuildPlantScene::ResetForTests() { current = nullptr; }

/*
 * Places monsters in the running scene and moves them to and from the scene's deployment file.
 * AddMonster checks the window's texts and probes the ground, ReadXML takes positions from the
 * file, and both hand each monster to place, which loads its model and attaches the texts as
 * MonsterInMapAttr. SaveXML goes the other way, from the children of the monster root through
 * WriteRecords to the file. Models arrive through a callback, so SaveXML sees only monsters whose
 * load has finished. The file name comes from the current scene's id, so the scene must be set
 * before reading or saving.
 */
#include "world/devtools/SetMonsterProxy.h"

#if CLIENT_DEV_TOOLS

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "base/random/RandomUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/data/XMLUtils.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewMonsterPo.h"
#include "host/nav/NavMeshAgent.h"
#include "host/scene/Application.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/tips/PopTips.h"
#include "util/math/PhysicsUtil.h"
#include "util/string/StringUtil.h"
#include "world/characters/Hero.h"
#include "world/characters/MonsterInMapAttr.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneItemRootController.h"
#include "world/scene/SceneObjectFactory.h"
#include "world/scene/WorldLayers.h"
#include "world/devtools/SafeFile.h"

namespace {

constexpr float kProbeHeight = 150;
// From height 150 a ray of 300 reaches down to y = -150.
constexpr std::int32_t kProbeLength = 300;
constexpr const char* kNoGround = "没有找到布置怪物的点，地图有问题！！！！！";

// A uniform float in [-range, range].
float Scatter(float range) {
    // With range 5, a draw of 0 gives -5, 500000 gives 0 and 750000 gives 2.5.
    constexpr std::int32_t kSteps = 1000000;
    return range * (2.0f * static_cast<float>(RandomUtil::getRandomInt(0, kSteps)) / kSteps - 1.0f);
}

// The ground under the point, none when there is none.
std::optional<glm::vec3> Ground(const glm::vec3& p) {
    // Only x and z of the point matter; the ray starts at the fixed height whatever p.y is.
    const glm::vec3 hit = PhysicsUtil::getPointByRayToGround(
        glm::vec3(p.x, kProbeHeight, p.z), glm::vec3(0, -1, 0), kProbeLength, WorldLayers::NAV);
    // The ray helper's zero vector is taken as a miss, so a hit at exactly the origin counts as
    // none too.
    if (hit == glm::vec3(0)) return std::nullopt;
    return hit;
}

// Without a current scene the id is 0 and the deployment file is 0.xml.
std::int32_t SceneId() { return SceneController::curScenePo ? SceneController::curScenePo->id : 0; }

std::string Attribute(rapidxml::xml_node<>& node, const char* name) {
    const rapidxml::xml_attribute<>* attribute = node.first_attribute(name);
    return attribute ? std::string(attribute->value(), attribute->value_size()) : std::string();
}

}  // namespace

SetMonsterProxy::SetMonsterProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

std::string SetMonsterProxy::FloatText(float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale, such as 0.1 for 0.1f.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::filesystem::path SetMonsterProxy::DeployFilePath() {
    return host::Application::DataPath() / "Kelvast" / "Config" / "SceneDeploy" /
           (std::to_string(SceneId()) + ".xml");
}

// The inputs are all checked before the first placement, so a rejected one leaves the scene
// unchanged.
void SetMonsterProxy::AddMonster(const std::string& Monsterid, const std::string& Priority,
                                 const std::string& DalayEnter, const std::string& DirectTrigger,
                                 const std::string& Groupid, const std::string& Interval,
                                 const std::string& Rotate, const std::string& MonsterNum,
                                 const std::string& MonsterRange, const std::string& Tag) {
    const std::optional<std::int32_t> monsterId = StringUtil::TryParseInt(Monsterid);
    if (!monsterId) return PopTips::ShowPopTips("请输入怪物ID");
    if (Groupid.empty()) return PopTips::ShowPopTips("请输入刷新组ID");
    if (Interval.empty()) return PopTips::ShowPopTips("请输入怪物刷新间隔时间");
    // A missing, unreadable, zero or negative count becomes 1.
    const int count = std::max(StringUtil::TryParseInt(MonsterNum).value_or(1), 1);
    const std::optional<float> range = StringUtil::TryParseFloat(MonsterRange);
    const std::optional<float> rotate = StringUtil::TryParseFloat(Rotate);
    // A group needs a range and takes random yaws; a single monster stands at the hero's x and z
    // and needs a yaw.
    if (count > 1 && !range) return PopTips::ShowPopTips("请输入怪物刷新范围");
    if (count == 1 && !rotate) return PopTips::ShowPopTips("请输入怪物朝向");
    const NewMonsterPo* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(*monsterId);
    if (!monster) return PopTips::ShowPopTips("请输入正确的怪物ID");
    SceneController* controller = SceneController::instance();
    const Hero* hero = controller ? controller->hero() : nullptr;
    if (!hero) return;
    const glm::vec3 heroAt = hero->Trans().Position();
    for (int i = 0; i < count; ++i) {
        glm::vec3 p = heroAt;
        float yaw = count == 1 ? *rotate : 0;
        if (count > 1) {
            yaw = static_cast<float>(RandomUtil::getRandomInt(0, 359));
            // x and z are drawn separately, so a group fills a square with sides of twice the
            // range, centred on the hero.
            p.x = heroAt.x + Scatter(*range);
            p.z = heroAt.z + Scatter(*range);
        }
        const std::optional<glm::vec3> hit = Ground(p);
        if (!hit) {
            PopTips::ShowPopTips(kNoGround);
            // A group skips the point and goes on, so it can end up with fewer monsters than asked
            // for.
            if (count == 1) return;
            continue;
        }
        // The object goes to the ground hit, while the texts keep p, whose y is the hero's height.
        // SaveXML later overwrites x, y, z and rotate with values from the object's own transform.
        place(*monster, *hit, yaw,
              Point{Groupid, Priority, DalayEnter, DirectTrigger, Monsterid, Rotate, Interval, Tag,
                    FloatText(p.x), FloatText(p.y), FloatText(p.z)});
    }
}

void SetMonsterProxy::place(const NewMonsterPo& monster, const glm::vec3& at, float yaw, const Point& point) {
    // The load can finish after the caller's record and point are gone, so the callback captures
    // copies and the two ids, not the references.
    const std::int32_t modelId = monster.model;
    const std::int32_t monsterId = monster.id;
    const bool avoids =
        monster.monsterType == RoleType::AIRWALL || monster.monsterType == RoleType::AIRWALL_FAKE;
    ResourcesMgr::getInstance().getTemplateAsync(modelId, [modelId, monsterId, avoids, at, yaw,
                                                           point](AssetObject asset) {
        host::GameObject* model = SceneObjectFactory::instantiateModel(asset, modelId);
        if (!model) {
            DebugUtil::log("NewMonsterPo id=" + std::to_string(monsterId) + "的数据出错了", DebugUtil::ERROR);
            return;
        }
        model->GetTransform().SetPosition(at);
        model->GetTransform().SetEulerAngles(glm::vec3(0, yaw, 0));
        model->AddComponent<MonsterInMapAttr>().setBaseAttr(
            point.groupId, point.priority, point.dalayEnter, point.directTrigger, point.monsterid,
            point.rotate, point.interval, point.tag, point.x, point.y, point.z);
        auto& agent = model->AddComponent<host::NavMeshAgent>();
        agent.obstacleAvoidanceType = avoids ? host::ObstacleAvoidance::High : host::ObstacleAvoidance::None;
        // SaveXML looks only at children of this root, so a monster that is not put under it is
        // not saved.
        if (host::GameObject* root = SceneItemRootController::getRootByType(SceneItemRootType::Monster))
            model->SetParent(root, false);
    });
}

// The text is taken by value because rapidxml parses in place: it changes the buffer and its nodes
// point into it. The caller's string stays intact, and the points copy their texts before the
// buffer goes.
std::optional<std::vector<SetMonsterProxy::Point>> SetMonsterProxy::ReadRecords(std::string text) {
    rapidxml::xml_document<> document;
    try {
        XMLUtils::Parse(document, text);
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("SetMonsterProxy.ReadXML: ") + error.what(), DebugUtil::ERROR);
        return std::nullopt;
    }
    rapidxml::xml_node<>* root = document.first_node("RECORDS");
    // A document without RECORDS gives none, while an empty RECORDS gives an empty list.
    if (!root) return std::nullopt;
    std::vector<Point> points;
    for (rapidxml::xml_node<>* node = root->first_node(); node; node = node->next_sibling()) {
        if (node->type() != rapidxml::node_element) continue;
        Point point{Attribute(*node, "groupId"),    Attribute(*node, "priority"),
                    Attribute(*node, "dalayEnter"), Attribute(*node, "directTrigger"),
                    Attribute(*node, "monsterid"),  Attribute(*node, "rotate"),
                    Attribute(*node, "interval"),   Attribute(*node, "tag"),
                    Attribute(*node, "x"),          Attribute(*node, "y"),
                    Attribute(*node, "z")};
        // A record that is not numbers where numbers belong stops the reading there.
        if (!StringUtil::TryParseInt(point.monsterid) || !StringUtil::TryParseFloat(point.rotate) ||
            !StringUtil::TryParseFloat(point.x) || !StringUtil::TryParseFloat(point.y) ||
            !StringUtil::TryParseFloat(point.z)) {
            DebugUtil::log("SetMonsterProxy.ReadXML: 无法读取的记录 monsterid=" + point.monsterid,
                           DebugUtil::ERROR);
            break;
        }
        points.push_back(std::move(point));
    }
    return points;
}

void SetMonsterProxy::ReadXML() {
    // Cleared first, so xml is left empty when there is no file. Monsters already under the root
    // stay, and the file's are added to them.
    xml.clear();
    const std::filesystem::path path = DeployFilePath();
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) return;
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    xml = text.str();
    const std::optional<std::vector<Point>> points = ReadRecords(xml);
    if (!points) return;
    for (const Point& point : *points) {
        // ReadRecords has already parsed the five numeric texts with success, so the optionals
        // dereferenced in this loop hold values.
        const std::int32_t monsterId = *StringUtil::TryParseInt(point.monsterid);
        const NewMonsterPo* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(monsterId);
        if (!monster) {
            DebugUtil::log("NewMonsterPo id=" + point.monsterid + "的数据出错了", DebugUtil::ERROR);
            // An unknown id ends the reading; monsters handed to place before it are not taken
            // back.
            return;
        }
        const glm::vec3 at(*StringUtil::TryParseFloat(point.x), *StringUtil::TryParseFloat(point.y),
                           *StringUtil::TryParseFloat(point.z));
        // The saved position is used as it stands, without a ground probe.
        place(*monster, at, *StringUtil::TryParseFloat(point.rotate), point);
    }
}

std::string SetMonsterProxy::WriteRecords(const std::vector<Record>& records) {
    rapidxml::xml_document<> document;
    rapidxml::xml_node<>* declaration = document.allocate_node(rapidxml::node_declaration);
    declaration->append_attribute(document.allocate_attribute("version", "1.0"));
    declaration->append_attribute(document.allocate_attribute("encoding", "UTF-8"));
    document.append_node(declaration);
    rapidxml::xml_node<>* root = document.allocate_node(rapidxml::node_element, "RECORDS");
    document.append_node(root);
    for (const Record& record : records) {
        const Point& p = record.point;
        rapidxml::xml_node<>* node = document.allocate_node(rapidxml::node_element, "RECORD");
        const std::pair<const char*, const std::string*> attributes[] = {
            {"groupId", &p.groupId},       {"priority", &p.priority},           {"onlyId", &record.onlyId},
            {"dalayEnter", &p.dalayEnter}, {"directTrigger", &p.directTrigger}, {"monsterid", &p.monsterid},
            {"rotate", &p.rotate},         {"interval", &p.interval},           {"tag", &p.tag},
        };
        // rapidxml keeps the pointers it is given, so the values are copied into the document's
        // own pool; the names are literals and outlive it.
        for (const auto& [name, value] : attributes)
            node->append_attribute(
                document.allocate_attribute(name, document.allocate_string(value->c_str())));
        // These four are fixed at 0, and ReadRecords does not read them or onlyId.
        for (const char* zero : {"activeRangeSize", "aiBehaviour", "pathName", "pathType"})
            node->append_attribute(document.allocate_attribute(zero, "0"));
        node->append_attribute(document.allocate_attribute("x", document.allocate_string(p.x.c_str())));
        node->append_attribute(document.allocate_attribute("y", document.allocate_string(p.y.c_str())));
        node->append_attribute(document.allocate_attribute("z", document.allocate_string(p.z.c_str())));
        root->append_node(node);
    }
    std::string out;
    rapidxml::print(std::back_inserter(out), document, 0);
    return out;
}

void SetMonsterProxy::SaveXML() {
    std::vector<Record> records;
    // Without a monster root the list stays empty, and the document written is an empty RECORDS.
    if (host::GameObject* root = SceneItemRootController::getRootByType(SceneItemRootType::Monster)) {
        const std::string scene = std::to_string(SceneId());
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            host::GameObject& child = root->GetChild(i);
            MonsterInMapAttr* attr = child.GetComponent<MonsterInMapAttr>();
            if (!attr) continue;
            const glm::vec3 at = child.GetTransform().Position();
            attr->x = FloatText(at.x);
            attr->y = FloatText(at.y);
            attr->z = FloatText(at.z);
            // The cast drops the fraction, so a yaw of 89.9 is saved as 89.
            attr->rotate = std::to_string(static_cast<std::int32_t>(child.GetTransform().EulerAngles().y));
            // onlyId joins two texts: in scene 12 the third child gets 123. The index also counts
            // children skipped for having no MonsterInMapAttr, so the numbers can have gaps.
            records.push_back(Record{
                Point{attr->groupId, attr->priority, attr->dalayEnter, attr->directTrigger, attr->monsterid,
                      attr->rotate, attr->interval, attr->tag, attr->x, attr->y, attr->z},
                scene + std::to_string(i + 1)});
        }
    }
    // xml holds the new document even when the write below fails.
    xml = WriteRecords(records);
    std::string error;
    if (!SafeFile::Replace(DeployFilePath(), xml, error))
        DebugUtil::log("SetMonsterProxy.SaveXML: " + error, DebugUtil::ERROR);
}

#endif

/*
 * Holds the settings of one number tip: where it appears, which sprite paths it uses, and how it
 * moves, scales and fades. The public fields carry defaults, so a caller sets just those that
 * differ. The object list sits behind a unique_ptr, which makes a description movable but not
 * copyable.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "ui/screen/CanvasLayerOption.h"

namespace host {
class GameObject;
}

enum class DynamicTipsType : std::int32_t {
    None = 0,
    Experience1 = 1,
    Experience2 = 2,
    SilverCoin = 3,
    GoldCoin = 4,
    GoldBullion = 5,
    Jade = 6,
    GangContriButton = 7,
    MilitaryExploits = 8,
    Chivalrous = 9,
    ClanContriButton = 10,
    Seal = 11,
    Energy = 12,
    Integral = 13,
};

// The description of a rising number tip (a gain of experience, coins or points).
class CommonDynamicTips {
public:
    DynamicTipsType m_type = DynamicTipsType::None;
    CanvasLayerOption m_canvasLayer = CanvasLayerOption::System;
    glm::vec2 m_parentNodePos{0, 0};
    std::string m_altasPath;
    std::string m_namePath;
    bool m_showPre = true;
    std::vector<std::string> m_pres{std::string(), std::string()};
    float m_showCdTime = 0.25f;
    // This delay and the move, scale and alpha times all start at 2 but are independent: changing
    // one leaves the others as they are.
    float m_delayDestroyTime = 2;
    bool m_doMove = true;
    float m_moveTime = 2;
    glm::vec2 m_moveDistance{0, 200};
    bool m_doScale = true;
    float m_scaleTime = 2;
    float m_targetScale = 0.5f;
    bool m_doAlpha = true;
    float m_alphaTime = 2;
    float m_targetAlpha = 0;
    std::int64_t m_value = -1;
    float m_spaceBetweenNumber = -2;
    // Null until a caller sets it, so test it before reading; holders of the same pointer see each
    // other's edits.
    std::shared_ptr<std::vector<std::string>> m_prePathList;

    // Made on first read.
    std::vector<host::GameObject*>& M_ObjList() {
        // The list holds plain pointers: it neither owns the objects nor notices when one is
        // destroyed.
        if (!m_objList) m_objList = std::make_unique<std::vector<host::GameObject*>>();
        return *m_objList;
    }
    void M_ObjList(std::vector<host::GameObject*> list) {
        // The old vector is freed here, so a reference taken earlier from the getter must not be
        // used after this call.
        m_objList = std::make_unique<std::vector<host::GameObject*>>(std::move(list));
    }
    // Nothing in this class copies the default into m_altasPath, which starts empty.
    const std::string& M_AltasPathDefault() const { return m_altasPathDefault; }
    const std::string& M_NamePathDefault() const { return m_namePathDefault; }

private:
    std::unique_ptr<std::vector<host::GameObject*>> m_objList;
    std::string m_altasPathDefault = "SpriteSheet/number";
    std::string m_namePathDefault = "SpriteSheet/experience";
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/data/TableRecord.h"

// A quick-time event: its buttons' sprites and places, the effects on and under them, the hint and
// the time limit in milliseconds (0 or less: none).
struct QtePo : TableRecord<QtePo> {
    static constexpr StaticDataMapping Mapping{"Qte"};

#define QTE_PO_COLUMNS(COLUMN)              \
    COLUMN(std::string, buttonClickUpPic)   \
    COLUMN(std::string, buttonClickDownPic) \
    COLUMN(std::string, buttonPos)          \
    COLUMN(std::string, buttonEffects)      \
    COLUMN(std::string, clickEffects)       \
    COLUMN(std::string, noticePic)          \
    COLUMN(std::string, picturePos)         \
    COLUMN(std::int32_t, time)              \
    COLUMN(std::int32_t, storyKeyId)        \
    COLUMN(std::string, cdPic)
    TABLE_COLUMNS(QTE_PO_COLUMNS)
#undef QTE_PO_COLUMNS

    // The button positions: entries separated by ',', each three integers separated by '|'.
    static std::vector<glm::vec3> getBtnPos(const std::string& str);
    // The hint's position, (0, 0, 0) for an empty text.
    static glm::vec3 getPosByStr(const std::string& str);
    // The number of buttons: the '|'-parts of the normal sprites (0 for none).
    std::size_t buttonCount() const;
};

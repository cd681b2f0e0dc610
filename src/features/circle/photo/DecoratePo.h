#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/data/TableRecord.h"

// One item the photo mode offers (a pose, an example template, a colour filter, an effect, a
// frame, stickers, a text mark): its kind (`type`, a TakePhotoType), its cell's picture in
// "SpriteSheet/takephotosnap_ui" and name, a text mark's starting words, and what it puts on
// screen (`trueP`, read after its kind).
struct DecoratePo : TableRecord<DecoratePo> {
    static constexpr StaticDataMapping Mapping{"Decorate"};

#define DECORATE_PO_COLUMNS(COLUMN) \
    COLUMN(std::int32_t, menu)      \
    COLUMN(std::int32_t, type)      \
    COLUMN(std::string, icon)       \
    COLUMN(std::string, effect)     \
    COLUMN(std::string, showname)   \
    COLUMN(std::string, colorP)     \
    COLUMN(std::string, colorW)     \
    COLUMN(std::string, words)      \
    COLUMN(std::string, position)   \
    COLUMN(std::string, size)       \
    COLUMN(std::string, trueP)
    TABLE_COLUMNS(DECORATE_PO_COLUMNS)
#undef DECORATE_PO_COLUMNS

    // The packaged resource of an example template row: "UI/TakePhoto/" + the part of `trueP`
    // before its first ".". None, logged, when that part is empty or no plain file name (a "/",
    // a "\" or ".."), so a table row cannot point the read anywhere else.
    std::optional<std::string> ExampleResource() const;

    // The row of an id, or nullptr.
    static const DecoratePo* Find(std::int32_t id);
};

#pragma once

#include <cstdint>
#include <memory>

#include "combat/BatController.h"

// The battle entity of one world character: its world id and its battle controller.
class CharacterWrap {
public:
    CharacterWrap(std::int32_t id, BatController::Control control)
        : id_(id), controller_(std::make_unique<BatController>(*this, control)) {}

    std::int32_t id() const { return id_; }
    BatController* BatCtrl() const { return controller_.get(); }

private:
    std::int32_t id_;
    std::unique_ptr<BatController> controller_;
};

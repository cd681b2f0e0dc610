/*
 * Declares the enemy count panel's widgets and their scene paths.
 */
#pragma once

#include <array>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The secret land's enemy count, out of the wave's twenty.
class EnemyCountView : public DeclaredView<EnemyCountView> {
public:
    static constexpr const char* kAssetName = "EnemyCount";

    // Parent of both texts by its path, so the mediator places the whole panel by moving this one
    // object.
    host::Image* m_positionTran = nullptr;
    host::Text* m_NameText = nullptr;
    host::Text* m_CountText = nullptr;

    static auto Widgets() {
        using V = EnemyCountView;
        return std::array{
            Widget<&V::m_positionTran>("Image"),
            Widget<&V::m_NameText>("Image/Name"),
            Widget<&V::m_CountText>("Image/Count"),
        };
    }
};

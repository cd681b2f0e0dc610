/*
 * Writes a whole number into the score label of its screen; SetScore binds the label itself, so
 * callers need no setup call before it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// The couple dungeon's score, shown until the next scene change.
class MarryScoreView : public DeclaredView<MarryScoreView> {
public:
    static constexpr const char* kAssetName = "MarryScoreView";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryScoreView";

    host::Text* m_textScore = nullptr;

    static auto Widgets() { return std::array{Widget<&MarryScoreView::m_textScore>("Node/Score")}; }

    void SetScore(std::int32_t score) {
        DeclareWidgets();
        // Without a label the score is silently not drawn.
        if (m_textScore) m_textScore->text = std::to_string(score);
    }
};

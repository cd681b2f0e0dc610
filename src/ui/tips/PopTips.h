#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredView.h"

// One queued tip: a text, or an item gained (itemId and itemNum).
struct PoptipData {
    std::string text;
    std::int32_t itemId = -1;
    std::int32_t itemNum = -1;
};

// One live tip; it fades out over 0.5 s starting 2 s after it was made.
class Poptip : public DeclaredView<Poptip> {
public:
    host::CanvasGroup* cg = nullptr;
    host::Text* text = nullptr;

    static auto Widgets() {
        return std::array{
            Widget<&Poptip::cg>(""),
            Widget<&Poptip::text>("Text"),
        };
    }

    // Lowers the alpha by 0.1.
    void fastFade();

protected:
    void Update() override;

private:
    double age_ = 0;
    float fadeFrom_ = -1;
};

// The floating tips: one-line texts on the System layer that rise, stack upwards and fade, fed
// through a queue of at most 20 and released one every 0.3 s of target frames. A tip of an item
// other than a point shows a half-size item cell to the left of its text. The user is told each
// tip as it comes up ("tip: " and its text as it reads).
class PopTips {
public:
    static constexpr float SPEED = 180;
    static constexpr float GAP = 54;
    static constexpr std::size_t kMaxWaiting = 20;
    static constexpr const char* kTemplatePath = "Template/Widget/PopTip";

    // Dropped while the tip cool-down (key 29) runs and when 20 tips are waiting.
    static void ShowPopTips(const std::string& text);
    // Dropped when 20 tips are waiting; the cool-down does not apply.
    static void ShowItems(std::int32_t itemId, std::int32_t amount);
    // The per-frame pump.
    static void update();

    // The text an item tip shows: the item table's name of the item in the colour of its quality,
    // counted in points for the currencies and points from 100001, by number for any other item.
    // An item the table does not know is named by its id.
    static std::string ItemText(std::int32_t itemId, std::int32_t amount);

    static const std::deque<PoptipData>& waiting();
    // The live-tip list, oldest first; an entry whose tip was destroyed reads as nullptr.
    static std::vector<Poptip*> live();
    static void ResetForTests();

private:
    static void Show(const PoptipData& data);
};

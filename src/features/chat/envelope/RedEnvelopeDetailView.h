#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/chat/envelope/RedEnvelopeVO.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace host

// Who sent an envelope and how much, the best and the worst share, the message or word, and
// every taker with the amount taken.
class RedEnvelopeDetailView : public DeclaredView<RedEnvelopeDetailView> {
public:
    static constexpr const char* kAssetName = "RedEnvelopeDetailTemplate";

    host::Text* txtOwnerName = nullptr;
    host::Text* txtOwnerValue = nullptr;
    host::Image* rewardIcon = nullptr;
    host::Text* txtBestName = nullptr;
    host::Text* txtBestValue = nullptr;
    host::Image* bestIcon = nullptr;
    host::Text* txtWorstName = nullptr;
    host::Text* txtWorstValue = nullptr;
    host::Image* worstIcon = nullptr;
    host::Text* txtK = nullptr;
    host::Text* txtKey = nullptr;
    host::Image* keyBG = nullptr;
    host::ScrollRect* scrrPlayers = nullptr;
    host::Image* content = nullptr;
    host::Button* btnClose = nullptr;

    static auto Widgets() {
        using V = RedEnvelopeDetailView;
        return std::array{
            Widget<&V::txtOwnerName>("TxtOwnerName"),
            Widget<&V::txtOwnerValue>("TxtOwnerValue"),
            Widget<&V::rewardIcon>("TxtOwnerValue/Coin"),
            Widget<&V::txtBestName>("TxtBestName"),
            Widget<&V::txtBestValue>("TxtBestValue"),
            Widget<&V::bestIcon>("TxtBestValue/Icon"),
            Widget<&V::txtWorstName>("TxtWorstName"),
            Widget<&V::txtWorstValue>("TxtWorstValue"),
            Widget<&V::worstIcon>("TxtWorstValue/Icon"),
            Widget<&V::txtK>("Txtk"),
            Widget<&V::txtKey>("TxtKey"),
            Widget<&V::keyBG>("KeyBG"),
            Widget<&V::scrrPlayers>("Scroll View"),
            Widget<&V::content>("Scroll View/Viewport/Content"),
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
        };
    }

    // Digits grouped by thousands, a minus for negatives, "0" for zero.
    static std::string Amount(std::int32_t value);
    void showDetail(const RedEnvelopDetailVo& vo);
    // The taker rows now shown (rows on their way out excluded).
    std::size_t RowCount() const;
};

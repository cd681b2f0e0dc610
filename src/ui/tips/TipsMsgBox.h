#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

// The main screen's notice box of the current map: one line per kind of notice that has any, shown
// only in the scenes the tuning table lists.
class TipsMsgBox : public host::Component {
public:
    static constexpr std::int32_t kScenesParam = 479;

    // Notice kind and count, in the map's order.
    using NoticeCounts = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // What the box reads of the world and of the notices; an empty reader answers none.
    struct Sources {
        std::function<std::optional<std::int32_t>()> currentSceneId;
        std::function<std::optional<NoticeCounts>()> mapNotices;
    };
    static void SetSources(Sources sources);

    host::Text* m_TxtMsg = nullptr;
    host::RectTransform* m_RectTxt = nullptr;
    host::RectTransform* m_RectTrans = nullptr;
    std::vector<std::string> scenes;
    std::vector<std::string> m_Titles;

protected:
    void Start() override;
    void Update() override;

private:
    // What the player last saw in the box (empty while it is hidden), told once when it changes.
    std::string seen_;
};

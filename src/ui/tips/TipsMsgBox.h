#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

// The main screen's notice box of the current map: one line per kind of notice that has any, shown
// only in the scenes the tuning table lists.
class TipsMsgBox : public host::Component {
public:
    static constexpr std::int32_t kScenesParam = 479;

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

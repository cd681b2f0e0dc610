#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Text;
}

// A cancel button's countdown: each time its object shows it counts 30 seconds down on
// "BG/BtnCancle/Text" as "取消(N)" and then hides the object.
class EnsureEnterView : public host::Component {
public:
    static constexpr const char* kType = "EnsureEnterView";
    static constexpr float kSeconds = 30;

    float RemainTime() const { return m_remainTime; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float m_remainTime = 0;
    host::Handle<host::Text> text_;
};

#pragma once

#include <cstdint>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {
class GameObject;
}

// A wave over a row of objects (the characters of a title): each in turn rises by m_Offset and
// falls back, then the row rests 0.5 s and the wave starts again, while the component is enabled.
class TxtAni : public host::Component {
public:
    std::vector<host::Handle<host::GameObject>> m_Objs;
    int32_t m_InitYPos = 0;
    int32_t m_Offset = 15;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Task Wave();

    host::Coroutine wave_;
};

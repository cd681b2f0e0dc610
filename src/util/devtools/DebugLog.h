#pragma once

#if CLIENT_DEV_TOOLS

#include <cstdint>
#include <string>

#include "host/scene/Component.h"

// A developer component: memory, processor and frame-rate figures in a corner text box. Its
// values are class-wide.
class DebugLog : public host::Component {
public:
    static inline float _uiSize = 1;
    static inline int32_t _fontSize = 14;
    static inline float _lastCalculateTime = 0;
    static inline uint32_t _tam = 0;
    static inline uint32_t _trm = 0;
    static inline float _fps = 0;
    static inline int32_t _gms = 0;
    static inline int32_t _sms = 0;
    static inline int32_t _pc = 0;

    // The box's text as the GUI event shows it.
    static std::string Figures();
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

#endif

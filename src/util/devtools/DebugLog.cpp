/*
 * Shows hardware, memory and frame-rate figures in a text field on screen. Start reads the fixed
 * hardware values and the scale once, Update refreshes the changing ones, and the drawer
 * registered in Awake formats whatever is stored. The values are static, so the drawer captures
 * nothing.
 */
#include "util/devtools/DebugLog.h"

#if CLIENT_DEV_TOOLS

#include <charconv>

#include "host/gui/Gui.h"
#include "host/scene/Engine.h"
#include "host/scene/Screen.h"
#include "host/system/SystemInfo.h"

namespace {

std::string Shortest(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string TwoDecimals(float value) {
    char buffer[64];
    // The largest float needs 39 digits before the point, so 64 characters are enough. to_chars
    // adds no terminator, hence the explicit end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

}  // namespace

void DebugLog::ResetForTests() {
    _uiSize = 1;
    _fontSize = 14;
    _lastCalculateTime = 0;
    _tam = _trm = 0;
    _fps = 0;
    _gms = _sms = _pc = 0;
}

std::string DebugLog::Figures() {
    return "系统显存:" + std::to_string(_gms) + " 系统内存:" + std::to_string(_sms) +
           " 核心数:" + std::to_string(_pc) + "\n总内存:" + std::to_string(_tam) +
           " 总保留内存:" + std::to_string(_trm) + "\nFPS: " + TwoDecimals(_fps) +
           "\ndpi:" + Shortest(host::Screen::dpi());
}

void DebugLog::Awake() {
    host::Gui::AddDrawer(*this, [] {
        host::Gui::textField().fontSize = _fontSize;
        host::Gui::button().fontSize = _fontSize;
        host::Gui::TextField({0, 0, _uiSize * 250, _uiSize * 70}, Figures());
    });
}

void DebugLog::Start() {
    _gms = host::SystemInfo::graphicsMemorySize();
    _sms = host::SystemInfo::systemMemorySize();
    _pc = host::SystemInfo::processorCount();
    if (host::Screen::IsMobilePlatform()) _uiSize = host::Screen::dpi() / 295;
    // Follows the scale, so it has to come after it: a mobile dpi of 590 gives scale 2, font size
    // 28 and a 500 by 140 field.
    _fontSize = static_cast<int32_t>(_uiSize * 14);
}

void DebugLog::Update() {
    const host::Engine& engine = host::Engine::Require();
    const float now = static_cast<float>(engine.RealtimeSinceStartup());
    // Refreshes at most twice a second, by real time.
    if (now - _lastCalculateTime < 0.5f) return;
    // Divides by 1,048,576 before narrowing to 32 bits.
    _tam = static_cast<uint32_t>(host::SystemInfo::TotalAllocatedMemory() >> 20);
    _trm = static_cast<uint32_t>(host::SystemInfo::TotalReservedMemory() >> 20);
    const double frame = engine.Time().unscaledDeltaTime;
    // Taken from the latest frame alone, not averaged: 0.02 s gives 50. A zero duration yields 0
    // instead of a division by zero.
    _fps = frame > 0 ? static_cast<float>(1.0 / frame) : 0;
    _lastCalculateTime = now;
}

#endif

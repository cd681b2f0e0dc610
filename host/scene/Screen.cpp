/*
 * Keeps one set of screen values for the whole process, built on first use, so reads made before
 * any setter see 1280 by 720 at 96 dpi on Desktop; a reset assigns those defaults again.
 */
#include "host/scene/Screen.h"

namespace host {
namespace {

struct State {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    RuntimePlatform platform = RuntimePlatform::Desktop;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
RuntimePlatform Screen::platform() { return S().platform; }
void Screen::SetResolution(int width, int height) {
    S().width = width;
    S().height = height;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::SetPlatform(RuntimePlatform platform) { S().platform = platform; }
void Screen::ResetForTests() { S() = State{}; }

}  // namespace host

#pragma once

namespace host {

enum class RuntimePlatform { Desktop, Android };

// The screen the client would draw on: its size in pixels, its dots per inch and the platform
// kind. There is no display; the executable and tests set them.
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static RuntimePlatform platform();
    static bool IsMobilePlatform() { return platform() == RuntimePlatform::Android; }

    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetPlatform(RuntimePlatform platform);
    // 1280 x 720 at 96 dpi on a desktop.
    static void ResetForTests();
};

}  // namespace host

/*
 * Turns a layer value into its fixed name; the strings are literals, so nobody has to free them.
 */
#include "ui/screen/CanvasLayerOption.h"

const char* CanvasLayerName(CanvasLayerOption option) {
    switch (option) {
        case CanvasLayerOption::CachePool:
            return "CachePool";
        case CanvasLayerOption::Dynamic:
            return "Dynamic";
        case CanvasLayerOption::Game:
            return "Game";
        case CanvasLayerOption::System:
            return "System";
        case CanvasLayerOption::Overlay:
            return "Overlay";
        case CanvasLayerOption::UIEffect:
            return "UIEffect";
        case CanvasLayerOption::UIMask:
            return "UIMask";
        case CanvasLayerOption::Loading:
            return "Loading";
    }
    // Only a value outside the enum, such as 8 cast to it, gets here, and it still prints.
    return "";
}

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/screen/CanvasLayerOption.h"

namespace host {
class Template;
}
class BaseUIView;

// One asynchronous screen open in progress.
struct LoadUIInfo {
    CanvasLayerOption m_LayerOption = CanvasLayerOption::Game;
    bool m_AddToNavigationHistory = false;
    bool m_PlayAni = false;
    bool m_ClearStack = false;
    std::string m_UIAssetPath;
    // The path's file name without extension; loaded templates are matched to entries by it.
    std::string m_UIName;
    std::function<void(BaseUIView&)> m_loadedAction;
    std::shared_ptr<const host::Template> LoadedUIObj;
    bool IsDone = false;
    // Set when the template was not found: the entry leaves the queue without opening anything.
    bool IsFailed = false;
};

#pragma once

#include <string>

#include "host/scene/Component.h"
#include "host/scene/Task.h"

// A development tool: walks the PNG files of a folder below the application's data path.
class SpriteAtlasAssetConfigCreater : public host::Component {
public:
    std::string m_FolderPath;

    // Starts the walk: every "*.png" of the data path + m_FolderPath is visited, "OK" goes to the
    // host's log and the task ends after the end of the frame. A folder that cannot be read is
    // walked as empty.
    void Generate();
    // How many files the last walk visited.
    int Visited() const { return visited_; }

private:
    host::Task Walk();
    int visited_ = 0;
};

// Scenes may carry it; it does nothing.
class ResetShaders : public host::Component {};

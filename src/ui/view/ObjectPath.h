#pragma once

#include <functional>
#include <string_view>

#include "host/scene/GameObject.h"

// The object at a slash-separated path below the root ("Panel/List/Item"). A node missing on the
// way is made there, and `made` dresses it before the walk goes on (`parent` is the node above).
host::GameObject& ObjectAtPath(
    host::GameObject& root, std::string_view path,
    const std::function<void(host::GameObject& made, host::GameObject& parent)>& made);

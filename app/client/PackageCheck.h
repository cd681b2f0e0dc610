#pragma once

#include <filesystem>
#include <string>

// What the application package must hold before a run starts from it. On a broken package the
// first-scene handler and the patcher stop without a word, and the game stays on its first scene;
// the headless run says instead what is wrong, with the file's path, and ends.
// Empty when the package can start; otherwise the line for the user.
std::string PackageFault(const std::filesystem::path& package);

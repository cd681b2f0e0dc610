#pragma once

#include <string>

// One recruit call the player sent, kept by its text.
struct TeamCallData {
    std::string m_CallValue;
};

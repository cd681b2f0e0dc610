#pragma once

#include <cstdint>
#include <string>

struct NewItemPo;
namespace host {
class Image;
class Text;
}  // namespace host

// What the gem cells draw alike: a gem's quality frame, icon and name, and a count in a
// coloured run.
namespace GemCellLook {

inline constexpr const char* kShort = "<color=#ca0f31>";
inline constexpr const char* kEnough = "<color=#1c2832>";

void Gem(const NewItemPo* row, host::Image* quality, host::Image* icon, host::Text* name);
// The tag, the value and "</color>": red when short.
std::string Coloured(std::int64_t value, bool isShort);
void Show(host::Image* image, bool shown);
void Show(host::Text* text, bool shown);

}  // namespace GemCellLook

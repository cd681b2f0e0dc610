#pragma once

#include "core/wire/ByteArray.h"

// What a player types goes to the server as one message text, which holds at most
// ByteArray::kMaxStringBytes UTF-8 bytes, and a character takes at most four of them: no input
// field holds more characters than this (host::SetDefaultCharacterLimit), so that no text a field
// holds is one its request cannot carry. A field's own limit, from its template or its screen,
// may be shorter.
inline constexpr int kDefaultInputCharacters = static_cast<int>(ByteArray::kMaxStringBytes / 4);

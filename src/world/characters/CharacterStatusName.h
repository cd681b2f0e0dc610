#pragma once

// The name of a key of the body or an AI machine, "?" for a key that has none.
const char* CharacterStatusName(int key);

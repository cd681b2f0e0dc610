#pragma once

// Tells the HUD's chat bar what the world built so far answers: the current scene and the hero's
// status, and the operation bar it closes.
void InstallChatBarStartup();

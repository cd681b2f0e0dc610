#pragma once

class ClassCatalog;

// Files the classes of this subsystem that the game facade registers.
void RegisterHudClasses(ClassCatalog& catalog);

// The chat bar's view as a template component, and the quiz questions into the HUD's notices.
void RegisterChatBarComponents();

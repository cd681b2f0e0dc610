#pragma once

class ClassCatalog;

// Files the classes of this subsystem that the game facade registers.
void RegisterHudClasses(ClassCatalog& catalog);

// The HUD screen's template components (its view and the joystick). Part of RegisterHudClasses;
// tests that build the screen without a facade call it alone.
void RegisterHudScreenComponents();

// The chat bar's view as a template component, and the quiz questions into the HUD's notices.
void RegisterChatBarComponents();

#pragma once

class ClassCatalog;

// Files the classes of this subsystem that the game facade registers.
void RegisterHudClasses(ClassCatalog& catalog);

// The HUD screen's template components (its view, the joystick and the scene notice box). Part of
// RegisterHudClasses; tests that build the screen without a facade call it alone.
void RegisterHudScreenComponents();

// The chat bar's view as a template component, and the quiz questions into the HUD's notices.
void RegisterChatBarComponents();

// The scene's map notices into the HUD's notices, which the scene notice box lists for the
// current scene.
void RegisterSceneNotices();

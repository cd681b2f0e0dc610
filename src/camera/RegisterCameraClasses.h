#pragma once

class ClassCatalog;

// Files the classes of this subsystem that the game facade registers.
void RegisterCameraClasses(ClassCatalog& catalog);

// Teaches scene and template content the camera's components: the screen effects a camera rig
// carries and the scene decorations. RegisterCameraClasses does it; calling it again changes
// nothing.
void RegisterCameraTemplateComponents();

#pragma once

// The camera answers the HUD's adjust-view button; the bag's medicine slots and the HUD's touch
// areas answer the camera. The HUD and the bag include the camera, so the registry joins them.
void InstallCameraSeams();

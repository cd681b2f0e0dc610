#pragma once

// The ways-to-obtain and quick-buy screens join the screen manager; their mediators call it.
void RegisterGetWayViews();

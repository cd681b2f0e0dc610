#pragma once

// The stove page joins the screen manager; its mediators call it.
void RegisterStoveViews();

#pragma once

// The bag window's screens join the screen manager; every mediator that opens one calls it.
void RegisterBagViews();

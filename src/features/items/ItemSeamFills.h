#pragma once

// What the item model answers the mail and gift windows (bag counts, attachment cells) and the
// camera (whether a medicine is equipped). The items' registration calls both.
void FillMailSeams();
void FillCameraMedicineSeam();

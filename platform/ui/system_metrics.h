// The mouse position and the few system measures the window code asks for, as the system answers
// them.
#pragma once

#include "platform/ui/geometry.h"

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CYCAPTION 4
#define SM_CYSMCAPTION 51

// The mouse position in screen coordinates.
BOOL GetCursorPos(POINT* point);
// The measure in pixels; 0 for a measure this layer does not know.
int GetSystemMetrics(int index);

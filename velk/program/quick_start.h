// What the program does first, before its application object, so that its windows are up sooner.
// - The system's font configuration is read on a thread of its own: reading it (every configuration
//   file and the font caches) is the largest single step before the main window measures its first
//   text, and it needs nothing of what starts meanwhile. The window layer's first font then finds it
//   loaded. The thread keeps off the main thread's processor, so that the two run side by side.
// - The image format plugins are loaded on a thread of their own once the application object is made:
//   the first picture read from a file (the tool bars' theme icons, at the main window's first paint)
//   asks every plugin whether it reads the picture, and loading them is the largest step of that read.
//   The window layer's first picture then finds them loaded.
// - Qt's raster engine hands a fill of many lines to the threads of the global thread pool, a wake-up
//   of each for every such fill; the terminal's windows are small and the program has no other use
//   for the pool, so the pool keeps one thread and the fills wake one thread at a time.
#pragma once

namespace velk::program
{

// Once per process, first in main.
void BeginQuickStart();
// Once per process, right after the application object is made.
void BeginImageFormats();
// Waits until the font configuration has been read; at once when that has ended or never began.
void AwaitFontConfiguration();
// Before the application object ends: waits for every reader that BeginQuickStart and
// BeginImageFormats began.
void EndQuickStart();

} // namespace velk::program

// The extension button of every menu bar and tool bar (the arrow a bar shows when it is too narrow for
// its items) asks the style for its icon as the bar is made, and the style reads the icon's pictures
// at once through the image reader, which at its first use loads and asks every image format plugin
// of the system. Most starts never show that button. Internal to platform/ui.
#pragma once

namespace velk::ui
{

// The application's style becomes the platform's own behind a proxy that hands those two icons out
// unread, read at their first use (paint, size or pixmap) with what the bar asked for. Once, on the
// application's thread, before the first bar.
void DeferBarExtensionIcons();

} // namespace velk::ui

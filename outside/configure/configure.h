// The installation library: where the terminal keeps its data files, which kind of terminal this
// installation is, and the installation's own values (revision text, settings base path).
// It stands apart from the system's own modules and uses only general's settings store. This header is its
// face: only what it declares is visible outside the library. No exception leaves these functions (the
// library does not use the class library, whose containers throw std::invalid_argument on purpose).
#pragma once

#include <cstddef>

#define VELK_CONFIGURE_API __attribute__((visibility("default")))

// Brackets the main window's life: the installation's values are read at InitInstall and held until
// ExitInstall. InitInstall also puts the terminal's settings keys into the machine's tree where they
// are missing, so that the settings written into them persist. Outside the bracket every query reads them
// afresh.
VELK_CONFIGURE_API void InitInstall();
VELK_CONFIGURE_API void ExitInstall();

// The data-files folder, ending with a separator; created when it is first asked for. It is
// VELK_DATA_DIR, else $XDG_DATA_HOME/velk, else ~/.local/share/velk. The text stays valid until
// ExitInstall.
VELK_CONFIGURE_API const char* GetVelkDataFilesPath();

// The terminal type: 0 local (serial line or PCM), 1 remote, 2 remote over IP.
VELK_CONFIGURE_API int CheckVelk_Type();

// Installation values by number. The text is cut to fit and always terminated; false, with an empty
// text, for a number the installation does not know or an area of no size.
#define VELK_INSTALL_REVISION_TEXT 6
#define VELK_INSTALL_REGISTRY_BASE_PATH 7
VELK_CONFIGURE_API bool GetFromFunc(int func, char* buffer, std::size_t size);

// The Wizards command needs this; every Linux the terminal runs on qualifies.
VELK_CONFIGURE_API bool IsWin2000OrLater();

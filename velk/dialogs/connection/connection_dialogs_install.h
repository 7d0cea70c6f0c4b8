// The program's connection dialogs for the connect operations: the PCM connect dialog and the IP
// connect dialog, installed at start-up.
#pragma once

void InstallConnectionDialogs();

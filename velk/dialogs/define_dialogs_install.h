// The program's define dialogs: each binds its InitOperations to its row of the operation manager's
// registration tables, installed at start-up before the manager is made.
#pragma once

void InstallDefineDialogs();

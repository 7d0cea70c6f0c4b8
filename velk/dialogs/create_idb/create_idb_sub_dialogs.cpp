/*
 * Keeps one set of Create-IDB dialog slots for the whole process; replacing it hands back the set
 * that was installed.
 */
#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"

#include <utility>

namespace
{

CreateIDB_SubDialogs& Installed()
{
    static CreateIDB_SubDialogs dialogs;
    return dialogs;
}

} // namespace

CreateIDB_SubDialogs SetCreateIDB_SubDialogs(CreateIDB_SubDialogs dialogs)
{
    return std::exchange(Installed(), std::move(dialogs));
}

const CreateIDB_SubDialogs& GetCreateIDB_SubDialogs()
{
    return Installed();
}

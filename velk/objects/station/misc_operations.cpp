/*
 * Constructs the operation host with a fixed name and no object type.
 */
#include "misc_operations.h"

CMisc_OperationsObj::CMisc_OperationsObj() : TOperTable("Misc Operation object", -1, -1, votNone) {}

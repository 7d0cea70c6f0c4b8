// Create Zip: the automation interface packs files into a new zip archive. Its hidden entry on the
// terminal object names the operation; the dispatcher calls OperateWizardCreate with the block.
#pragma once

#include "velk/automation/automation_blocks.h"

#include "general/general.h"

class CBaseObject;

class CZip_Operation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* object);
    // Each file under its bare name, in list order; a structure revision above 200 leaves
    // "support.dbt" out. False for incomplete parameters, an archive that cannot be made or a file
    // that cannot be added (the files after it are not added).
    static bool OperateWizardCreate(CBaseObject* terminal, const automation::ZipParameters& parameters);
    // An archive path and at least one file.
    static bool CheckParameters(const automation::ZipParameters& parameters);
};

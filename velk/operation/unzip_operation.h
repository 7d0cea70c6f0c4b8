// Unzip: the automation interface opens an archive, takes its entries' contents one by one in
// archive order, and closes it. The open archive stays between the calls, in the one instance.
#pragma once

#include "velk/automation/automation_blocks.h"
#include "velk/operation/operation_instance.h"

#include "general/general.h"

#include <memory>

class CBaseObject;
class CZlib_Manager;

class CUnzip_Operation : public COperationInstance<CUnzip_Operation>
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* object);
    // 0 open (the entry count out; with the client's password, else the installation's archive
    // password), 1 the next entry's content, 2 close; another code sets "Unknown operation". An open
    // while an archive is open closes that one first.
    static bool OperateWizard(automation::UnzipParameters& parameters);
    // Whether an open request made the instance (until the close).
    static bool IsOpen() { return IsRunning(); }

    ~CUnzip_Operation();

private:
    CUnzip_Operation();
    std::unique_ptr<CZlib_Manager> m_zip;
};

// An operation run as the automation interface runs a client's plain request: the row of the
// automation table for the command, on the object named, in the visual mode of a plain run.
#pragma once

#include "velk/operation/automation_dispatch.h"
#include "velk/operation/operation_manager.h"

#include <gtest/gtest.h>

namespace velk_test
{

inline bool RunByAutomation(CBaseObject* object, UINT commandId, const char* objectName)
{
    VelkRun block;
    block.operationIndex = AutomationOperationIndex(commandId);
    EXPECT_GE(block.operationIndex, 0) << commandId;
    block.objectName = objectName;
    block.runStyle = VELK_RUN_NORMAL;
    VelkResult result;
    const int visualMode = g_visualMode;
    g_visualMode = VELK_RUN_NORMAL;
    const bool ran = COperationManager::Get()->AutomationCommand(object, block, result);
    g_visualMode = visualMode;
    return ran;
}

} // namespace velk_test

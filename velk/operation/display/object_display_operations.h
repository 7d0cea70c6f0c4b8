// The object display operations: Information, Faulty RUs, Status, SFP Information, Software
// Information, TEI and TNOM values, Hub Position. Each registers its entries in the object classes' tables
// and opens, or brings to the front, the display frame of its view for the picked object; the views are the
// display views' own (installed by kind with SetDisplayViewClass, display_operation.h).
#pragma once

#include "velk/operation/display/display_operation.h"

#include "general/general.h"

class CDisplayInfoOperation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* object);
};

class CDisplayFaultyRU_Operation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* object);
};

class CDisplayStatusOperation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    // The status entry of the transceivers and the cabinet sub-objects, by the cabinet type loaded.
    static void InitTRU_Operations();
    static void InitTRU_Operations(int) { InitTRU_Operations(); }
    static void Operate(CBaseObject* object);
};

class CDisplaySfpInfoOperation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* object);
};

class CDisplaySW_InformationOperation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void OperateOnKolm(CBaseObject* object);
    static void OperateOnKolm_Micro(CBaseObject* object);
    // Gives the automation entry its callback in the station's table; it does nothing itself.
    static void Operate(CBaseObject* object);
    // 28 while connected to a station that gives its software information on request, else 16.
    static UINT EntryMask();

    // The automation's software-information log (display_sw_information_operation.cpp): the load-module
    // container list of every radio unit into one numbered file; 1 with its path out, 0 when no file
    // could be made (the path left as it was).
    static BYTE OperateListLoadModuleContainersLog(CString& path);
    static bool PrepareGetLog(const CString& name, bool cancelEnabled);
    static ProgressRptResponse ProgressRpt(BYTE percent, CString& text);
    static void FinishGetLog(ServiceResult result);
};

class CDisplayTEI_Operation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* object);
};

class CDisplayTNOM_Operation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* object);
    // Revision 14 on, without TCP/IP transmission (or Qorv equipment from revision 168).
    static bool Offered();
};

class CDisplayHubPostion_Operation
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* object);
};

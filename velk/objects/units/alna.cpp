#include "alna.h"

#include "velk/objects/object_call.h"

#include <cctype>

void FindTMA_Port(CApp& app, FuncType funcType, int instance, int& port, int& cmInstance)
{
    VELK_TRACE_FUNCTION("FindTMA_Port()");
    port = 0;
    cmInstance = 0;
    CArray<FuncId, FuncId> trxs;
    CArray<FuncId, FuncId> prepared;
    if (app.GetFuncs(FuncType(1), 3, trxs, "") != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (app.GetFuncs(FuncType(1), 2, prepared, "") != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    trxs.Append(prepared);
    for (BYTE way = 1; way <= 3; ++way)
        for (INT_PTR t = 0; t < trxs.GetSize(); ++t)
        {
            CArray<FuncId, FuncId> units;
            const ServiceResult result = app.GetDependencyWay(FuncType(1), trxs[t].instance, way, units);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            if (result != srOK)
                continue;
            bool found = false;
            for (INT_PTR u = 0; u < units.GetSize() && !found; ++u)
                found = units[u].funcType == funcType && units[u].instance == instance;
            if (!found)
                continue;
            CString portName;
            int cm = 0;
            app.GetTMAPortInfo(FuncType(1), trxs[t].instance, funcType, instance, portName, cm);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            cmInstance = cm;
            const int at = portName.Find("TMA");
            if (at >= 0)
            {
                // The number at the start of the name from its fourth character on.
                int number = 0;
                for (int c = 3;
                     c < portName.GetLength() && std::isdigit(static_cast<unsigned char>(portName[c])); ++c)
                    number = number * 10 + (portName[c] - '0');
                port = number;
            }
            VELK_RETURN();
        }
    VELK_RETURN();
}

void CALNA_A_Obj::GetTMAPortInfo(int& port, int& cmInstance)
{
    FindTMA_Port(*m_pApp, FuncType(20), m_index, port, cmInstance);
}

void CALNA_B_Obj::GetTMAPortInfo(int& port, int& cmInstance)
{
    FindTMA_Port(*m_pApp, FuncType(21), m_index, port, cmInstance);
}

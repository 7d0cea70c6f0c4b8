// SCC_Data: one site cell configuration as the create-IDB dialogs offer it: its name, a remark, the
// basic configuration of every slot of the six antenna sectors, the largest numbers of TRX and
// antennas of each slot, and a short antenna-count text such as "2x4" or "2 + 4 + 2".
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/export.h"

class VELK_GENERAL_API SCC_Data
{
public:
    static constexpr int NO_OF_SECTORS = 6;
    static constexpr int NO_OF_SLOTS = 4;

    // Every cell -1 (an empty slot), every text empty.
    SCC_Data();
    // basicConfigs points to six rows of four BasicConfigType ids; -1 is an empty slot.
    SCC_Data(CString name, const int (*basicConfigs)[NO_OF_SLOTS], CString remark);
    SCC_Data(const SCC_Data& other);
    SCC_Data& operator=(const SCC_Data& other);
    virtual ~SCC_Data();

    CString m_name;
    CString m_noOfAntString;
    CString m_remark;
    int m_maxNrTRX[NO_OF_SECTORS][NO_OF_SLOTS];
    int m_maxNrAntennas[NO_OF_SECTORS][NO_OF_SLOTS];
    int m_basicConfig[NO_OF_SECTORS][NO_OF_SLOTS];

private:
    void SetNoOfAnt_String();
    void CopyFrom(const SCC_Data& other);
};

#include "general/scc_data.h"

#include "general/basic_config_info.h"
#include "general/trace.h"
#include "general/user_info.h"

#include <algorithm>

// The record belongs to the library's general helpers, and its trace entries say so.
#undef VELK_SOURCE_FILE
#define VELK_SOURCE_FILE "general.cpp"

SCC_Data::SCC_Data()
{
    std::fill(&m_maxNrTRX[0][0], &m_maxNrTRX[0][0] + NO_OF_SECTORS * NO_OF_SLOTS, -1);
    std::fill(&m_maxNrAntennas[0][0], &m_maxNrAntennas[0][0] + NO_OF_SECTORS * NO_OF_SLOTS, -1);
    std::fill(&m_basicConfig[0][0], &m_basicConfig[0][0] + NO_OF_SECTORS * NO_OF_SLOTS, -1);
}

SCC_Data::SCC_Data(CString name, const int (*basicConfigs)[NO_OF_SLOTS], CString remark)
    : m_name(name), m_remark(remark)
{
    CBasicConfig_Info info;
    for (int sector = 0; sector < NO_OF_SECTORS; ++sector)
        for (int slot = 0; slot < NO_OF_SLOTS; ++slot)
        {
            m_basicConfig[sector][slot] = basicConfigs[sector][slot];
            const BasicConfigType id = static_cast<BasicConfigType>(basicConfigs[sector][slot]);
            m_maxNrTRX[sector][slot] = info.GetMaxNrTRX(id);
            m_maxNrAntennas[sector][slot] = info.GetMaxNrAntennas(id);
        }
    SetNoOfAnt_String();
}

SCC_Data::SCC_Data(const SCC_Data& other)
{
    CopyFrom(other);
}

SCC_Data& SCC_Data::operator=(const SCC_Data& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

SCC_Data::~SCC_Data()
{
    VELK_TRACE_FUNCTION("SCC_Data::~SCC_Data()");
}

void SCC_Data::CopyFrom(const SCC_Data& other)
{
    m_name = other.m_name;
    m_noOfAntString = other.m_noOfAntString;
    m_remark = other.m_remark;
    std::copy(&other.m_maxNrTRX[0][0], &other.m_maxNrTRX[0][0] + NO_OF_SECTORS * NO_OF_SLOTS,
              &m_maxNrTRX[0][0]);
    std::copy(&other.m_maxNrAntennas[0][0], &other.m_maxNrAntennas[0][0] + NO_OF_SECTORS * NO_OF_SLOTS,
              &m_maxNrAntennas[0][0]);
    std::copy(&other.m_basicConfig[0][0], &other.m_basicConfig[0][0] + NO_OF_SECTORS * NO_OF_SLOTS,
              &m_basicConfig[0][0]);
}

void SCC_Data::SetNoOfAnt_String()
{
    VELK_TRACE_FUNCTION("SCC_Data::SetNoOfAnt_String()");
    int sum[NO_OF_SECTORS] = {};
    int usedSectors = 0;
    for (int sector = 0; sector < NO_OF_SECTORS; ++sector)
    {
        bool used = false;
        for (int slot = 0; slot < NO_OF_SLOTS; ++slot)
        {
            const int id = m_basicConfig[sector][slot];
            if (id == -1 || id == bcNoRadioConfiguration)
                continue;
            sum[sector] += m_maxNrAntennas[sector][slot];
            used = true;
        }
        if (used)
            ++usedSectors;
    }

    // The text shows the sums of the first sectors by position, as many as are used: site
    // configurations fill their sectors from the first one on.
    CString sums[NO_OF_SECTORS];
    for (int sector = 0; sector < NO_OF_SECTORS; ++sector)
        sums[sector].Format("%i", sum[sector]);

    switch (usedSectors)
    {
    case 0:
        DisplayUserInfo("Invalid configuration, SetNoOfAnt_String()", 0, 0, false);
        break;
    case 1:
        m_noOfAntString.Format("1x%i", sum[0]);
        break;
    case 2:
        if (sums[0] == sums[1])
            m_noOfAntString = "2x" + sums[0];
        else
            // A configuration of sectors 0 and 2 has nothing in sector 1.
            m_noOfAntString = sums[0] + "+" + (sum[1] == 0 ? sums[2] : sums[1]);
        break;
    default:
    {
        bool allEqual = true;
        for (int sector = 1; sector < usedSectors; ++sector)
            allEqual = allEqual && sums[sector] == sums[0];
        if (allEqual)
            m_noOfAntString.Format("%dx%s", usedSectors, sums[0].GetString());
        else
        {
            m_noOfAntString = sums[0];
            for (int sector = 1; sector < usedSectors; ++sector)
                m_noOfAntString += " + " + sums[sector];
        }
        break;
    }
    }
    VELK_RETURN();
}

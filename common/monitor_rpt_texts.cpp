#include "common/monitor_rpt_texts.h"

CTableOfMonitorRptInTxt* CTableOfMonitorRptInTxt::m_mySelf = nullptr;

CTableOfMonitorRptInTxt::CTableOfMonitorRptInTxt() = default;

CTableOfMonitorRptInTxt::~CTableOfMonitorRptInTxt()
{
    if (m_mySelf == this)
        m_mySelf = nullptr;
}

CTableOfMonitorRptInTxt* CTableOfMonitorRptInTxt::Create()
{
    if (m_mySelf == nullptr)
        m_mySelf = new CTableOfMonitorRptInTxt();
    return m_mySelf;
}

bool CTableOfMonitorRptInTxt::InTable(int moType, int mapType, int faultNumber)
{
    return moType >= 0 && moType < kMoTypes && mapType >= 0 && mapType < kMapTypes && faultNumber >= 0 &&
           faultNumber < kFaultNumbers;
}

CString& CTableOfMonitorRptInTxt::Cell(int moType, int mapType, int faultNumber)
{
    std::unique_ptr<CString[]>& cells = m_cells[moType * kMapTypes + mapType];
    if (!cells)
        cells = std::make_unique<CString[]>(kFaultNumbers);
    return cells[faultNumber];
}

CString CTableOfMonitorRptInTxt::CellText(int moType, int mapType, int faultNumber) const
{
    const std::unique_ptr<CString[]>& cells = m_cells[moType * kMapTypes + mapType];
    return cells ? cells[faultNumber] : CString();
}

void CTableOfMonitorRptInTxt::StoreMonitorRpt(MO_Type moType, FaultMapType mapType, CArray<CString>& texts)
{
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
    {
        if (!InTable(moType, mapType, static_cast<int>(i)))
            return;
        Cell(moType, mapType, static_cast<int>(i)) = texts[i].IsEmpty() ? CString("Unknown") : texts[i];
    }
}

CString CTableOfMonitorRptInTxt::TranslateHexToTxt(MO_Type moType, FaultMapType mapType, BYTE faultNumber)
{
    if (!InTable(moType, mapType, faultNumber))
        return "Unknown fault name";
    return CellText(moType, mapType, faultNumber);
}

CString CTableOfMonitorRptInTxt::TranslateHexToTxt(MO_Type moType, FaultMapType mapType,
                                                   const CArray<BYTE, BYTE>& bits)
{
    CString result;
    for (INT_PTR byte = 0; byte < bits.GetSize(); ++byte)
    {
        for (int bit = 0; bit < 8; ++bit)
        {
            if ((bits[byte] & (1u << bit)) == 0)
                continue;
            const int number = static_cast<int>(byte) * 8 + bit;
            result.AppendFormat("%4d", number);
            result += ": ";
            result += InTable(moType, mapType, number) ? CellText(moType, mapType, number)
                                                       : CString("Unknown fault name");
            result += "\r\n";
        }
    }
    return result;
}

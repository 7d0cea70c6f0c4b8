#include "general/conv_table.h"

#include "general/conv_tables.h"
#include "general/trace.h"

#include <vector>

namespace
{

const char* const kUnknown = "Unknown";

// A code carried in a signed byte arrives negative; its row is that of the unsigned value.
int Mask(int id)
{
    return id < 0 ? (id & 255) : id;
}

// The power-system texts that some cabinets show whatever the table holds.
bool HasCabinetOverride(int id, int cabinet)
{
    switch (cabinet)
    {
    case ctDuvi:
        return id == 14;
    case ctDezu:
        return id != 0;
    case ctDoka:
    case ctDokaV2:
        return id == 19;
    default:
        return false;
    }
}

constexpr int kNoPart = -1;
constexpr int kLastPart = -2;

// Which part of a port-code text names the port for a CDU type or a unit's FuncType. Only the
// passive unit kind 107 and the splitter depend on the variant, which the caller derives from the
// cabinet type.
int PortCodePart(int selector, int variant)
{
    switch (selector)
    {
    case cduMF:
        return 16;
    case cduK:
    case cduJ:
    case cduG:
        return 2;
    case cduMA:
        return 11;
    case cduT:
    case cduN:
        return 4;
    case cduF:
        return 1;
    case cduL:
        return 9;
    case ftCXU:
        return 3;
    case ftASU:
        return 6;
    case ftMCPA:
        return 10;
    case 107:
        switch (variant)
        {
        case 0:
            return 5;
        case 1:
            return 7;
        case 2:
            return kLastPart;
        default:
            return kNoPart;
        }
    case ftSplitter:
        switch (variant)
        {
        case 0:
            return 0;
        case 1:
            return 8;
        case 2:
        case 3:
            return kLastPart;
        default:
            return kNoPart;
        }
    default:
        return 0;
    }
}

// "A - B - C" gives A, B and C, each trimmed; a part may be empty.
std::vector<CString> SplitPortNames(const CString& text)
{
    std::vector<CString> parts;
    CString rest = text;
    int dash;
    while ((dash = rest.Find("- ")) >= 0)
    {
        CString part = rest.Left(dash);
        parts.push_back(part.Trim());
        rest = rest.Mid(dash + 1);
    }
    parts.push_back(rest.Trim());
    return parts;
}

} // namespace

CConversionTable::CConversionTable()
    : m_pElements(std::make_unique<CArray<ElementType>>()),
      m_pClimateElements(std::make_unique<CArray<ClimateElementType>>())
{
    VELK_TRACE_FUNCTION("CConversionTable::CConversionTable()");
}

CConversionTable::~CConversionTable()
{
    VELK_TRACE_FUNCTION("CConversionTable::~CConversionTable()");
}

void CConversionTable::AddElement(const ElementType& element)
{
    VELK_TRACE_FUNCTION("CConversionTable::AddElement()");
    m_pElements->Add(element);
    m_firstRowOfID.try_emplace(element.id, static_cast<int>(m_pElements->GetSize()) - 1);
}

void CConversionTable::AddElement(const ClimateElementType& element)
{
    VELK_TRACE_FUNCTION("CConversionTable::AddElement()");
    m_pClimateElements->Add(element);
}

void CConversionTable::AddAlternativeText(CabinetType id, const CString& text)
{
    VELK_TRACE_FUNCTION("CConversionTable::AddAlternativeText()");
    // An id that the table lacks lands on the last row, like any lookup; an empty table has no row
    // to change.
    const int index = ID_ToIndex(id);
    if (index >= 0)
        m_pElements->ElementAt(index).altText = text;
}

void CConversionTable::AddAlternativeGI_Text(CabinetType id, const CString& text)
{
    VELK_TRACE_FUNCTION("CConversionTable::AddAlternativeGI_Text()");
    // The fallback row keeps its unit name alone, so a name it lacks cannot be made to lead there.
    const int index = ID_ToIndex(id);
    if (index >= 0 && index != m_pElements->GetSize() - 1)
        m_pElements->ElementAt(index).altGiText = text;
}

int CConversionTable::GetSize(GetSizeType type)
{
    VELK_TRACE_FUNCTION("CConversionTable::GetSize()");
    const int rows = static_cast<int>(m_pElements->GetSize());
    if (type == withoutLastRow)
        VELK_RETURN(rows - 1);
    if (type == allRows)
        VELK_RETURN(rows);
    VELK_RAISE("Invalid inparameter to CConvertionTable::GetSize()");
    VELK_ERROR_RETURN(0);
}

// Choice boxes pass -1 when nothing is selected, so a negative index takes the fallback row like an
// index past the end, and an empty table answers -1 or "Unknown"; neither throws.
int CConversionTable::IndexToID(int index)
{
    VELK_TRACE_FUNCTION("CConversionTable::IndexToID()");
    const int rows = static_cast<int>(m_pElements->GetSize());
    if (rows == 0)
        VELK_RETURN(-1);
    if (index < 0 || index >= rows)
        index = rows - 1;
    VELK_RETURN(m_pElements->GetAt(index).id);
}

CString CConversionTable::IndexToText(int index)
{
    VELK_TRACE_FUNCTION("CConversionTable::IndexToText()");
    const int rows = static_cast<int>(m_pElements->GetSize());
    if (rows == 0)
        VELK_RETURN(CString(kUnknown));
    if (index < 0 || index >= rows)
        index = rows - 1;
    VELK_RETURN(m_pElements->GetAt(index).text);
}

int CConversionTable::FindIndexOfID(int id) const
{
    const auto found = m_firstRowOfID.find(id);
    return found != m_firstRowOfID.end() ? found->second : static_cast<int>(m_pElements->GetSize()) - 1;
}

const ElementType* CConversionTable::RowOfMaskedID(int id) const
{
    const int index = FindIndexOfID(Mask(id));
    return index < 0 ? nullptr : &m_pElements->GetAt(index);
}

int CConversionTable::ID_ToIndex(int id)
{
    VELK_TRACE_FUNCTION("CConversionTable::ID_ToIndex()");
    VELK_RETURN(FindIndexOfID(id));
}

int CConversionTable::TextToIndex(const CString& text)
{
    VELK_TRACE_FUNCTION("CConversionTable::TextToIndex()");
    const auto& rows = m_pElements->vector();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].text == text)
            VELK_RETURN(static_cast<int>(i));
    VELK_RETURN(static_cast<int>(rows.size()) - 1);
}

int CConversionTable::TextToID(const CString& text)
{
    VELK_TRACE_FUNCTION("CConversionTable::TextToID()");
    const auto& rows = m_pElements->vector();
    if (rows.empty())
        VELK_RETURN(-1);
    if (!text.IsEmpty())
        for (const ElementType& row : rows)
            if (row.altText == text || row.text == text)
                VELK_RETURN(row.id);
    VELK_RETURN(rows.back().id);
}

int CConversionTable::GI_TextToID(const CString& text)
{
    VELK_TRACE_FUNCTION("CConversionTable::GITextToID()");
    const auto& rows = m_pElements->vector();
    if (rows.empty())
        VELK_RETURN(-1);
    // Unit names come from IDB files, whose text format keeps them in upper case, and from the
    // station: a name matches its row whatever its case.
    if (!text.IsEmpty())
        for (const ElementType& row : rows)
            if ((!row.altGiText.IsEmpty() && text.CompareNoCase(row.altGiText.GetString()) == 0) ||
                (!row.giText.IsEmpty() && text.CompareNoCase(row.giText.GetString()) == 0))
                VELK_RETURN(row.id);
    if (text.GetLength() == kUnitNameWidth)
    {
        auto cut_to = [&text](const CString& gi) {
            return gi.GetLength() > kUnitNameWidth &&
                   text.CompareNoCase(gi.Left(kUnitNameWidth).GetString()) == 0;
        };
        for (const ElementType& row : rows)
            if (cut_to(row.altGiText) || cut_to(row.giText))
                VELK_RETURN(row.id);
    }
    VELK_RETURN(rows.back().id);
}

CString CConversionTable::ID_ToText(int id, CabinetType cabinet)
{
    VELK_TRACE_FUNCTION("CConversionTable::ID_ToText()");
    if (HasCabinetOverride(id, cabinet))
        VELK_RETURN(CString("120 - 250 VAC"));
    const int index = FindIndexOfID(id);
    if (index < 0)
        VELK_RETURN(CString(kUnknown));
    VELK_RETURN(m_pElements->GetAt(index).text);
}

CString CConversionTable::ID_ToText2(int id)
{
    VELK_TRACE_FUNCTION("CConversionTable::ID_ToText2()");
    const ElementType* row = RowOfMaskedID(id);
    if (!row)
        VELK_RETURN(CString(kUnknown));
    // The fallback row answers with its text, even when it has an alternative one.
    if (row->id == Mask(id) && !row->altText.IsEmpty())
        VELK_RETURN(row->altText);
    VELK_RETURN(row->text);
}

CString CConversionTable::ID_ToGI_Text(int id)
{
    VELK_TRACE_FUNCTION("CConversionTable::ID_ToGI_Text()");
    const ElementType* row = RowOfMaskedID(id);
    if (!row)
        VELK_RETURN(CString(kUnknown));
    VELK_RETURN(row->giText);
}

CString CConversionTable::ID_ToGI_Text2(int id)
{
    VELK_TRACE_FUNCTION("CConversionTable::ID_ToGI_Text2()");
    const ElementType* row = RowOfMaskedID(id);
    if (!row)
        VELK_RETURN(CString(kUnknown));
    if (row->id == Mask(id) && !row->altGiText.IsEmpty())
        VELK_RETURN(row->altGiText);
    VELK_RETURN(row->giText);
}

CString CConversionTable::ID_ToText(int selector, int id, const int& variant)
{
    VELK_TRACE_FUNCTION("CConversionTable::ID_ToText()");
    const ElementType* row = RowOfMaskedID(id);
    const CString text = row ? row->text : CString(kUnknown);
    if (text.Find("- ") < 0)
        VELK_RETURN(text);

    const std::vector<CString> parts = SplitPortNames(text);
    int part = PortCodePart(selector, variant);
    if (part == kLastPart)
        part = static_cast<int>(parts.size()) - 1;
    if (part == kNoPart || part >= static_cast<int>(parts.size()))
        VELK_RETURN(CString(kUnknown));
    VELK_RETURN(parts[static_cast<size_t>(part)]);
}

CString CConversionTable::ID_ToText(int& position, const ClimateSystemType& climateSystem)
{
    VELK_TRACE_FUNCTION("CConversionTable::ID_ToText()");
    const auto& rows = m_pElements->vector();
    for (size_t i = 0; i < rows.size(); ++i)
        if (static_cast<int>(i) > position && rows[i].id == climateSystem)
        {
            position = static_cast<int>(i);
            VELK_RETURN(rows[i].text);
        }
    VELK_RETURN(CString(kUnknown));
}

CString CConversionTable::ID_ToText(int& position, const ClimateSystemType& climateSystem, const CString& key)
{
    VELK_TRACE_FUNCTION("CConversionTable::ID_ToText()");
    const auto& rows = m_pClimateElements->vector();
    for (size_t i = 0; i < rows.size(); ++i)
        if (static_cast<int>(i) > position && rows[i].id == climateSystem && rows[i].key == key)
        {
            position = static_cast<int>(i);
            VELK_RETURN(rows[i].text);
        }
    VELK_RETURN(CString(kUnknown));
}

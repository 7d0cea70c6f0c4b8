#include "general/conv_table.h"

#include "general/conv_tables.h"
#include "general/trace.h"
#include "platform/core/case_1252.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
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

// A unit name as CompareNoCase compares it: in lower case, up to its first NUL.
std::string Folded(const CString& text)
{
    std::string folded;
    for (const char* c = text.GetString(); *c != '\0'; ++c)
        folded += velk::ToLower1252(*c);
    return folded;
}

// A key's row stays the earliest of the rows that carry it, as a scan in row order would find it.
template <class Key> void KeepFirst(std::unordered_map<Key, int>& rows, const Key& key, int row)
{
    const auto [at, added] = rows.try_emplace(key, row);
    if (!added && row < at->second)
        at->second = row;
}

template <class Key> int RowOf(const std::unordered_map<Key, int>& rows, const Key& key)
{
    const auto found = rows.find(key);
    return found == rows.end() ? -1 : found->second;
}

// The key of the id index: a row's id, read back from the rows.
template <class Rows> auto IdOf(const Rows& rows)
{
    return [&rows](int row) { return rows[static_cast<size_t>(row)].id; };
}

// The earlier of two rows found, either of which may be -1.
int Earlier(int a, int b)
{
    return a < 0 ? b : b < 0 ? a : std::min(a, b);
}

// The text of a row that has none of the rare texts; the library's own, not a part of its face.
const CString& NoText()
{
    static const CString none;
    return none;
}

} // namespace

// A row as the table keeps it: the GI text and the alternative texts, which the rows of most tables
// lack, apart, made only for a row that has one.
struct CConversionTable::StoredRow
{
    struct RareTexts
    {
        CString giText;
        CString altText;
        CString altGiText;
    };
    int id = 0;
    CString text;
    std::unique_ptr<RareTexts> rare;

    const CString& GiText() const { return rare ? rare->giText : NoText(); }
    const CString& AltText() const { return rare ? rare->altText : NoText(); }
    const CString& AltGiText() const { return rare ? rare->altGiText : NoText(); }
    RareTexts& RareToSet()
    {
        if (!rare)
            rare = std::make_unique<RareTexts>();
        return *rare;
    }
};

struct CConversionTable::TextIndex
{
    // The rows' texts and alternative texts, read back from the rows themselves.
    velk::FirstRowIndex<CString> text;
    velk::FirstRowIndex<CString> altText;
    // The GI texts and alternative GI texts, folded, and the first kUnitNameWidth characters of those
    // that are longer, folded.
    std::unordered_map<std::string, int> unitName;
    std::unordered_map<std::string, int> cutUnitName;

    static auto TextOf(const std::vector<StoredRow>& rows)
    {
        return [&rows](int row) -> const CString& { return rows[static_cast<size_t>(row)].text; };
    }
    static auto AltTextOf(const std::vector<StoredRow>& rows)
    {
        return [&rows](int row) -> const CString& { return rows[static_cast<size_t>(row)].AltText(); };
    }

    void AddAltText(const std::vector<StoredRow>& rows, int index)
    {
        const CString& alt = rows[static_cast<size_t>(index)].AltText();
        if (!alt.IsEmpty())
            altText.Add(index, alt, AltTextOf(rows));
    }

    void AddUnitName(const CString& name, int index)
    {
        if (name.IsEmpty())
            return;
        KeepFirst(unitName, Folded(name), index);
        if (name.GetLength() > kUnitNameWidth)
            KeepFirst(cutUnitName, Folded(name.Left(kUnitNameWidth)), index);
    }

    // Indexes the last of `rows`, at `index`.
    void Add(const std::vector<StoredRow>& rows, int index)
    {
        const StoredRow& row = rows[static_cast<size_t>(index)];
        text.Add(index, row.text, TextOf(rows));
        AddAltText(rows, index);
        AddUnitName(row.GiText(), index);
        AddUnitName(row.AltGiText(), index);
    }

    // An alternative text replaces the row's earlier one, which may have been the first of its
    // text: the alternative texts are indexed anew.
    void ReindexAltTexts(const std::vector<StoredRow>& rows)
    {
        altText.Clear();
        for (size_t i = 0; i < rows.size(); ++i)
            AddAltText(rows, static_cast<int>(i));
    }

    void ReindexUnitNames(const std::vector<StoredRow>& rows)
    {
        unitName.clear();
        cutUnitName.clear();
        for (size_t i = 0; i < rows.size(); ++i)
        {
            AddUnitName(rows[i].GiText(), static_cast<int>(i));
            AddUnitName(rows[i].AltGiText(), static_cast<int>(i));
        }
    }
};

CConversionTable::CConversionTable()
    : m_pElements(std::make_unique<std::vector<StoredRow>>()), m_texts(std::make_unique<TextIndex>()),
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
    StoredRow row{element.id, element.text, nullptr};
    if (!element.giText.IsEmpty() || !element.altText.IsEmpty() || !element.altGiText.IsEmpty())
        row.rare = std::make_unique<StoredRow::RareTexts>(
            StoredRow::RareTexts{element.giText, element.altText, element.altGiText});
    m_pElements->push_back(std::move(row));
    const int index = static_cast<int>(m_pElements->size()) - 1;
    const std::vector<StoredRow>& rows = *m_pElements;
    m_firstRowOfID.Add(index, element.id, IdOf(rows));
    m_texts->Add(rows, index);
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
    {
        (*m_pElements)[static_cast<size_t>(index)].RareToSet().altText = text;
        m_texts->ReindexAltTexts(*m_pElements);
    }
}

void CConversionTable::AddAlternativeGI_Text(CabinetType id, const CString& text)
{
    VELK_TRACE_FUNCTION("CConversionTable::AddAlternativeGI_Text()");
    // The fallback row keeps its unit name alone, so a name it lacks cannot be made to lead there.
    const int index = ID_ToIndex(id);
    if (index >= 0 && index != static_cast<int>(m_pElements->size()) - 1)
    {
        (*m_pElements)[static_cast<size_t>(index)].RareToSet().altGiText = text;
        m_texts->ReindexUnitNames(*m_pElements);
    }
}

void CConversionTable::FillAtFirstUse(void (*fill)())
{
    m_fillAtFirstUse.store(fill, std::memory_order_release);
}

void CConversionTable::FillIfPending() const
{
    if (void (*fill)() = m_fillAtFirstUse.load(std::memory_order_acquire)) [[unlikely]]
        fill();
}

int CConversionTable::GetSize(GetSizeType type)
{
    VELK_TRACE_FUNCTION("CConversionTable::GetSize()");
    FillIfPending();
    const int rows = static_cast<int>(m_pElements->size());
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
    VELK_TRACE_LOOKUP("CConversionTable::IndexToID()");
    FillIfPending();
    const int rows = static_cast<int>(m_pElements->size());
    if (rows == 0)
        VELK_RETURN(-1);
    if (index < 0 || index >= rows)
        index = rows - 1;
    VELK_RETURN((*m_pElements)[static_cast<size_t>(index)].id);
}

CString CConversionTable::IndexToText(int index)
{
    VELK_TRACE_LOOKUP("CConversionTable::IndexToText()");
    FillIfPending();
    const int rows = static_cast<int>(m_pElements->size());
    if (rows == 0)
        VELK_RETURN(CString(kUnknown));
    if (index < 0 || index >= rows)
        index = rows - 1;
    VELK_RETURN((*m_pElements)[static_cast<size_t>(index)].text);
}

int CConversionTable::FindIndexOfID(int id) const
{
    const int found = m_firstRowOfID.Find(id, IdOf(*m_pElements));
    return found >= 0 ? found : static_cast<int>(m_pElements->size()) - 1;
}

const CConversionTable::StoredRow* CConversionTable::RowOfMaskedID(int id) const
{
    const int index = FindIndexOfID(Mask(id));
    return index < 0 ? nullptr : &(*m_pElements)[static_cast<size_t>(index)];
}

int CConversionTable::ID_ToIndex(int id)
{
    VELK_TRACE_LOOKUP("CConversionTable::ID_ToIndex()");
    FillIfPending();
    VELK_RETURN(FindIndexOfID(id));
}

int CConversionTable::TextToIndex(const CString& text)
{
    VELK_TRACE_LOOKUP("CConversionTable::TextToIndex()");
    FillIfPending();
    const int index = m_texts->text.Find(text, TextIndex::TextOf(*m_pElements));
    VELK_RETURN(index >= 0 ? index : static_cast<int>(m_pElements->size()) - 1);
}

ElementType CConversionTable::Row(int index) const
{
    FillIfPending();
    if (index < 0 || index >= static_cast<int>(m_pElements->size()))
        throw std::invalid_argument("CConversionTable::Row out of range");
    const StoredRow& row = (*m_pElements)[static_cast<size_t>(index)];
    return ElementType{row.id, row.text, row.GiText(), row.AltText(), row.AltGiText()};
}

int CConversionTable::TextToID(const CString& text)
{
    VELK_TRACE_LOOKUP("CConversionTable::TextToID()");
    FillIfPending();
    const auto& rows = *m_pElements;
    if (rows.empty())
        VELK_RETURN(-1);
    // Each row is tried on its alternative text and its text, so the earlier row of the two wins.
    const int index = text.IsEmpty() ? -1
                                     : Earlier(m_texts->altText.Find(text, TextIndex::AltTextOf(rows)),
                                               m_texts->text.Find(text, TextIndex::TextOf(rows)));
    VELK_RETURN(index >= 0 ? rows[static_cast<size_t>(index)].id : rows.back().id);
}

int CConversionTable::GI_TextToID(const CString& text)
{
    VELK_TRACE_LOOKUP("CConversionTable::GITextToID()");
    FillIfPending();
    const auto& rows = *m_pElements;
    if (rows.empty())
        VELK_RETURN(-1);
    // Unit names come from IDB files, whose text format keeps them in upper case, and from the
    // station: a name matches its row whatever its case.
    const std::string folded = Folded(text);
    int index = text.IsEmpty() ? -1 : RowOf(m_texts->unitName, folded);
    if (index < 0 && text.GetLength() == kUnitNameWidth)
        index = RowOf(m_texts->cutUnitName, folded);
    VELK_RETURN(index >= 0 ? rows[static_cast<size_t>(index)].id : rows.back().id);
}

CString CConversionTable::ID_ToText(int id, CabinetType cabinet)
{
    VELK_TRACE_LOOKUP("CConversionTable::ID_ToText()");
    FillIfPending();
    if (HasCabinetOverride(id, cabinet))
        VELK_RETURN(CString("120 - 250 VAC"));
    const int index = FindIndexOfID(id);
    if (index < 0)
        VELK_RETURN(CString(kUnknown));
    VELK_RETURN((*m_pElements)[static_cast<size_t>(index)].text);
}

CString CConversionTable::ID_ToText2(int id)
{
    VELK_TRACE_LOOKUP("CConversionTable::ID_ToText2()");
    FillIfPending();
    const StoredRow* row = RowOfMaskedID(id);
    if (!row)
        VELK_RETURN(CString(kUnknown));
    // The fallback row answers with its text, even when it has an alternative one.
    if (row->id == Mask(id) && !row->AltText().IsEmpty())
        VELK_RETURN(row->AltText());
    VELK_RETURN(row->text);
}

CString CConversionTable::ID_ToGI_Text(int id)
{
    VELK_TRACE_LOOKUP("CConversionTable::ID_ToGI_Text()");
    FillIfPending();
    const StoredRow* row = RowOfMaskedID(id);
    if (!row)
        VELK_RETURN(CString(kUnknown));
    VELK_RETURN(row->GiText());
}

CString CConversionTable::ID_ToGI_Text2(int id)
{
    VELK_TRACE_LOOKUP("CConversionTable::ID_ToGI_Text2()");
    FillIfPending();
    const StoredRow* row = RowOfMaskedID(id);
    if (!row)
        VELK_RETURN(CString(kUnknown));
    if (row->id == Mask(id) && !row->AltGiText().IsEmpty())
        VELK_RETURN(row->AltGiText());
    VELK_RETURN(row->GiText());
}

CString CConversionTable::ID_ToText(int selector, int id, const int& variant)
{
    VELK_TRACE_LOOKUP("CConversionTable::ID_ToText()");
    FillIfPending();
    const StoredRow* row = RowOfMaskedID(id);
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
    VELK_TRACE_LOOKUP("CConversionTable::ID_ToText()");
    FillIfPending();
    const auto& rows = *m_pElements;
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
    FillIfPending();
    const auto& rows = m_pClimateElements->vector();
    for (size_t i = 0; i < rows.size(); ++i)
        if (static_cast<int>(i) > position && rows[i].id == climateSystem && rows[i].key == key)
        {
            position = static_cast<int>(i);
            VELK_RETURN(rows[i].text);
        }
    VELK_RETURN(CString(kUnknown));
}

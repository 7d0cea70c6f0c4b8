// CConversionTable: the rows that turn the values of one enumeration into their display texts and
// back. Every lookup answers as a scan of the rows in the order they were added would: the first match
// wins; a value, index or text that the table lacks gives the last row, the fallback, so no lookup
// reports a miss. Ids and texts are kept indexed as rows are added, since the lists look them up per
// unit and per cable.
#pragma once

#include "platform/core/containers.h"
#include "platform/core/cstring.h"
#include "platform/core/export.h"
#include "platform/core/first_row_index.h"

#include <atomic>
#include <memory>
#include <vector>

// Both are defined with their tables in general/conv_tables.h.
enum CabinetType : int;
enum ClimateSystemType : int;

// The cabinet type that asks ID_ToText for the plain lookup, without cabinet overrides.
inline constexpr CabinetType CT_PLAIN_LOOKUP = static_cast<CabinetType>(-2);

// One row. The table keeps a copy, so one record may be reused for every row.
struct ElementType
{
    int id = 0;
    CString text;
    CString giText;    // the name in the IDB's configuration data; cabinet table only
    CString altText;   // set by AddAlternativeText
    CString altGiText; // set by AddAlternativeGI_Text
};

// One climate row: a parameter (id or value) of one climate control of a climate system.
struct ClimateElementType
{
    int id = 0;
    CString key;
    CString text;
};

enum GetSizeType : int
{
    withoutLastRow = 0,
    allRows = 1,
};

class VELK_GENERAL_API CConversionTable
{
public:
    CConversionTable();
    ~CConversionTable();

    CConversionTable(const CConversionTable&) = delete;
    CConversionTable& operator=(const CConversionTable&) = delete;

    // Filling
    void AddElement(const ElementType& element);
    void AddElement(const ClimateElementType& element);
    void AddAlternativeText(CabinetType id, const CString& text);
    void AddAlternativeGI_Text(CabinetType id, const CString& text);
    // Rows that come from elsewhere, added when the table is first looked up: every lookup calls
    // `fill` first for as long as it is set, and `fill` adds the rows and clears it (nullptr), so
    // that a table the program's start does not need costs the start nothing.
    void FillAtFirstUse(void (*fill)());

    // Sizes and indexes. GetSize(withoutLastRow) leaves the fallback row out of choice boxes.
    int GetSize(GetSizeType type);
    int IndexToID(int index);
    CString IndexToText(int index);
    int ID_ToIndex(int id);
    int TextToIndex(const CString& text);
    // One row as it was added, with the alternative texts set since; an index out of range throws
    // std::invalid_argument.
    ElementType Row(int index) const;

    // Text to id: each row is tried on its alternative text first, then on its text.
    int TextToID(const CString& text);
    // A unit name exactly as wide as the IDB's unit-name field that matches no row is a longer GI text
    // cut to the field, and finds the first row whose text it begins.
    int GI_TextToID(const CString& text);
    static constexpr int kUnitNameWidth = 12;

    // Id to text. Pass CT_PLAIN_LOOKUP as the cabinet for the plain lookup; a real cabinet type brings
    // in the power-system overrides. The other three take a negative id as its low byte.
    virtual CString ID_ToText(int id, CabinetType cabinet);
    CString ID_ToText2(int id);
    CString ID_ToGI_Text(int id);
    CString ID_ToGI_Text2(int id);

    // The port-code lookup: one part of the row text, chosen by a CDU type or a unit's FuncType.
    CString ID_ToText(int selector, int id, const int& variant);

    // Climate enumeration: start with position -1 and call again until "Unknown" comes back; each
    // answer moves the position to the row it came from.
    CString ID_ToText(int& position, const ClimateSystemType& climateSystem);
    CString ID_ToText(int& position, const ClimateSystemType& climateSystem, const CString& key);

private:
    // Calls the fill set by FillAtFirstUse, if any.
    void FillIfPending() const;

    // The index of the row of an id (first match), the last row's index when there is none, -1
    // for an empty table.
    int FindIndexOfID(int id) const;
    // A row as the table keeps it (conv_table.cpp).
    struct StoredRow;
    const StoredRow* RowOfMaskedID(int id) const;

    std::unique_ptr<std::vector<StoredRow>> m_pElements;
    // The first row of every id, kept as rows are added.
    velk::FirstRowIndex<int> m_firstRowOfID;
    // The first row of every text, alternative text and unit name (conv_table.cpp).
    struct TextIndex;
    std::unique_ptr<TextIndex> m_texts;
    std::unique_ptr<CArray<ClimateElementType>> m_pClimateElements;
    // Atomic, as tables are looked up from more than one thread.
    std::atomic<void (*)()> m_fillAtFirstUse{nullptr};
};

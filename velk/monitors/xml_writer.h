// Builds an XML document element by element, in document order, and saves it: a stack of the open
// elements (the root and 15 levels below it), so that a caller writes a nested document with a few
// calls per element and never handles a node, and the indentation as it goes: every element starts on
// a new line, one tab deeper than its parent; closing tags get nothing before them.
//
// Texts come in code page 1252 and are written as UTF-8, with no declaration. A call that needs the
// document before CreateDocument, or an element where the current level has none (before CreateRoot),
// throws CXmlWriterError with E_POINTER; a save that fails throws it with E_FAIL and leaves the file
// that was there as it was. Two writers joined by CopyTo share one document.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/win_types.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

// The result code of a pointer that is not there.
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);

class CXmlWriterError : public std::runtime_error
{
public:
    explicit CXmlWriterError(HRESULT code);
    HRESULT Code() const { return m_code; }

private:
    HRESULT m_code;
};

class CXmlWriter
{
public:
    static constexpr int kLevels = 16;

    CXmlWriter() = default;

    // False only when no document can be made; the writer stays empty then.
    bool CreateDocument();
    // `other` takes this writer's depth, document and open elements.
    void CopyTo(CXmlWriter& other) const;
    // At depth 0 only.
    void CreateRoot(const CString& name);
    void AddAttribute(const CString& name, const CString& value);
    // Opens a child of the current element, after a line feed and one tab per level. Below the 15th
    // level the element is neither kept nor added (only the depth is counted, so that EndElement stays
    // balanced); there AddAttribute and SetText have no element and do nothing.
    void AddElement(const CString& name);
    // EndElement, then AddElement: a sibling of the current element.
    void NextElement(const CString& name);
    // Replaces what the current element holds; nothing at depth 0.
    void SetText(const CString& text);
    void EndElement();
    HRESULT Save(const CString& path);

    int Depth() const { return m_depth; }

    // For tests: the document cannot be made.
    static void SetDocumentUnavailable(bool unavailable);

private:
    pugi::xml_document& Document() const;
    // The current element; null below the 15th level.
    pugi::xml_node Current() const;

    int m_depth = 0;
    std::shared_ptr<pugi::xml_document> m_document;
    std::array<pugi::xml_node, kLevels> m_elements{};
};

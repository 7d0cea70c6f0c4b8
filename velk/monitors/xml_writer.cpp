#include "velk/monitors/xml_writer.h"

#include "platform/core/safe_save.h"
#include "platform/core/text_1252.h"

#include <new>
#include <sstream>
#include <string>

namespace
{

bool g_documentUnavailable = false;

std::string Utf8(const CString& text)
{
    return velk::cp1252::ToUtf8(std::string_view(text.GetString(), std::size_t(text.GetLength())));
}

} // namespace

CXmlWriterError::CXmlWriterError(HRESULT code) : std::runtime_error("XML writer failed"), m_code(code) {}

void CXmlWriter::SetDocumentUnavailable(bool unavailable)
{
    g_documentUnavailable = unavailable;
}

bool CXmlWriter::CreateDocument()
{
    if (g_documentUnavailable)
        return false;
    try
    {
        m_document = std::make_shared<pugi::xml_document>();
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    return true;
}

void CXmlWriter::CopyTo(CXmlWriter& other) const
{
    other.m_depth = m_depth;
    other.m_document = m_document;
    other.m_elements = m_elements;
}

pugi::xml_document& CXmlWriter::Document() const
{
    if (m_document == nullptr)
        throw CXmlWriterError(E_POINTER);
    return *m_document;
}

pugi::xml_node CXmlWriter::Current() const
{
    if (m_depth >= kLevels)
        return pugi::xml_node();
    const pugi::xml_node current = m_elements[m_depth];
    if (!current)
        throw CXmlWriterError(E_POINTER);
    return current;
}

void CXmlWriter::CreateRoot(const CString& name)
{
    pugi::xml_document& document = Document();
    if (m_depth != 0)
        return;
    // A document holds one root element.
    if (document.document_element())
        throw CXmlWriterError(E_FAIL);
    m_elements[0] = document.append_child(Utf8(name).c_str());
}

void CXmlWriter::AddAttribute(const CString& name, const CString& value)
{
    Document();
    pugi::xml_node element = Current();
    if (!element)
        return;
    const std::string key = Utf8(name);
    pugi::xml_attribute attribute = element.attribute(key.c_str());
    if (!attribute)
        attribute = element.append_attribute(key.c_str());
    attribute.set_value(Utf8(value).c_str());
}

void CXmlWriter::AddElement(const CString& name)
{
    Document();
    const int depth = m_depth;
    if (depth >= kLevels)
    {
        ++m_depth;
        return;
    }
    pugi::xml_node current = Current();
    current.append_child(pugi::node_pcdata)
        .set_value(("\n" + std::string(std::size_t(depth + 1), '\t')).c_str());
    if (depth + 1 < kLevels)
        m_elements[depth + 1] = current.append_child(Utf8(name).c_str());
    ++m_depth;
}

void CXmlWriter::NextElement(const CString& name)
{
    EndElement();
    AddElement(name);
}

void CXmlWriter::SetText(const CString& text)
{
    Document();
    if (m_depth == 0)
        return;
    pugi::xml_node element = Current();
    if (!element)
        return;
    while (element.first_child())
        element.remove_child(element.first_child());
    element.append_child(pugi::node_pcdata).set_value(Utf8(text).c_str());
}

void CXmlWriter::EndElement()
{
    if (m_depth > 0)
        --m_depth;
}

HRESULT CXmlWriter::Save(const CString& path)
{
    pugi::xml_document& document = Document();
    std::ostringstream bytes;
    document.save(bytes, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    if (!velk::SaveWholeFile(std::filesystem::path(path.GetString()), bytes.str()))
        throw CXmlWriterError(E_FAIL);
    return S_OK;
}

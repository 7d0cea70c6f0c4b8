/*
 * Turns a fault code and a cabinet type into readable text by running XPath queries over an XML
 * description file held in memory. Init has to succeed first: it parses the file into m_document,
 * and until then GetDescription answers null. GetDescription splits the code string into four
 * parts, maps the cabinet type to a family name, finds the first fault whose code matches, and
 * fills a new object from the elements of that fault marked with the family. The text itself is
 * laid out by GetTextItem and GetListText, which call each other for nested lists.
 */
#include "common/fault_code_parser.h"
#include "platform/core/file.h"
#include "platform/core/read_bounds.h"
#include "platform/core/text_1252.h"

#include "general/trace.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>

namespace
{

// A node's text: all the character data below it, in document order.
CString NodeText(const pugi::xml_node& node)
{
    std::string text;
    struct Collector : pugi::xml_tree_walker
    {
        std::string* out;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
                *out += n.value();
            return true;
        }
    } collector;
    collector.out = &text;
    // traverse is not a const method, so it needs a node of its own; an xml_node is only a handle,
    // and copying it copies no part of the tree.
    pugi::xml_node copy = node;
    copy.traverse(collector);
    // The document comes to us as UTF-8; the system's texts are code page 1252.
    return CString(velk::cp1252::FromUtf8(text));
}

// Lists nest a few levels deep in a description; laying a text out walks them by recursion, so a file
// that nests its elements deeper than this is refused when it is loaded.
constexpr int kMaxNesting = 256;

// The deepest element of the document, found without recursion.
int NestingDepth(pugi::xml_document& document)
{
    struct Walker : pugi::xml_tree_walker
    {
        int deepest = 0;
        bool for_each(pugi::xml_node& node) override
        {
            // depth() is 0 for the document's root element, hence the + 1: a root with one child
            // inside gives 2.
            if (node.type() == pugi::node_element)
                deepest = std::max(deepest, depth() + 1);
            // Returning false ends the walk, so a file nested far too deep costs no full pass; the
            // result is then 257, just enough for the caller to refuse it.
            return deepest <= kMaxNesting;
        }
    } walker;
    document.traverse(walker);
    return walker.deepest;
}

// The flag is only ever lowered, so one flag can be passed through several calls and at the end
// tells whether each child existed. A child that exists but holds no text leaves it as it was.
CString ChildText(const pugi::xml_node& node, const char* name, bool& present)
{
    const pugi::xml_node child = node.child(name);
    present = present && !child.empty();
    return child ? NodeText(child) : CString();
}

} // namespace

CFaultCodeParser::CFaultCodeParser() = default;

CFaultCodeParser::~CFaultCodeParser() = default;

int CFaultCodeParser::Init(const char* path)
{
    VELK_TRACE_FUNCTION("CFaultCodeParser::Init()");
    // The old document is dropped before anything can fail, so a failed second Init does not leave
    // the first file answering queries.
    m_document.reset();
    m_loaded = 0;
    if (path == nullptr)
        VELK_RETURN(0);
    std::string bytes;
    if (velk::ReadRegularFile(path, velk::ReadBound(velk::ReadKind::FaultDescriptions), bytes) !=
        velk::FileReadResult::Read)
        VELK_RETURN(0);
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer parses a copy of the bytes, so the document does not depend on the local string
    // after this method returns.
    if (!document->load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto))
        VELK_RETURN(0);
    if (NestingDepth(*document) > kMaxNesting)
    {
        const std::string text = "The fault code description file nests its elements deeper than " +
                                 std::to_string(kMaxNesting) + " levels; it is not loaded.";
        VELK_DATA_ERROR(text.c_str());
        VELK_RETURN(0);
    }
    m_document = std::move(document);
    m_loaded = 1;
    VELK_RETURN(1);
}

// The names returned are compared with the type elements of the file, so they must match its
// spelling exactly. A number outside the ranges, such as 0, 8 or 61, gives "unidentified", on
// which GetDescription gives up.
CString CFaultCodeParser::GetCabinetType(CabinetType cabinet)
{
    const int c = cabinet;
    if ((c >= 1 && c <= 4) || (c >= 9 && c <= 11) || c == 13 || c == 14 || (c >= 17 && c <= 33) ||
        (c >= 36 && c <= 40) || (c >= 42 && c <= 46))
        return "Macro";
    if ((c >= 5 && c <= 7) || c == 12 || c == 15 || c == 16 || c == 34 || c == 35 || c == 47)
        return "Micro";
    if (c == 41)
        return "Pico";
    if (c >= 48 && c <= 60)
        return "KolmMevu";
    return "unidentified";
}

// "SO TRXC I1A:5" gives "SO", "TRXC", "I1A" and "5", and the result 4. With fewer tokens the
// remaining parts stay empty, and a fifth token is not read.
int CFaultCodeParser::GetCodeParts(CString codeString, CString& category, CString& function, CString& map,
                                   CString& id)
{
    CString* parts[4] = {&category, &function, &map, &id};
    for (CString* part : parts)
        part->Empty();
    int found = 0;
    int position = 0;
    while (found < 4)
    {
        const CString token = codeString.Tokenize(" :", position);
        if (position < 0)
            break;
        *parts[found++] = token;
    }
    return found;
}

CString CFaultCodeParser::GetCodeString(const pugi::xml_node& code)
{
    bool present = true;
    const CString category = ChildText(code, "category", present);
    const CString function = ChildText(code, "function", present);
    const CString map = ChildText(code, "map", present);
    const CString id = ChildText(code, "id", present);
    const CString text = category + " " + function + " " + map + ":" + id;
    // The separators alone make three characters, so a length below 4 means that the four elements
    // exist but are all empty.
    if (!present || text.GetLength() < 4)
        return CString();
    return text;
}

CFaultCodeDescription* CFaultCodeParser::GetDescription(const char* key, const char* /*label*/,
                                                        const char* codeString, CabinetType cabinet)
{
    VELK_TRACE_FUNCTION("CFaultCodeParser::GetDescription()");
    // The key is only tested for null; the search below uses the code string alone.
    if (key == nullptr || codeString == nullptr || cabinet == 64 || m_loaded == 0 || !m_document)
        VELK_RETURN(nullptr);
    CString category, function, map, id;
    GetCodeParts(codeString, category, function, map, id);
    const CString family = GetCabinetType(cabinet);
    if (family == "unidentified")
        VELK_RETURN(nullptr);

    // The station's values enter the query only as variables, never as query text.
    pugi::xpath_variable_set variables;
    variables.set("category", category.GetString());
    variables.set("function", function.GetString());
    variables.set("map", map.GetString());
    variables.set("id", id.GetString());
    const pugi::xpath_query query("/faultcodedescription/fault[code[category=$category and "
                                  "function=$function and map=$map and id=$id]]",
                                  &variables);
    // Should several faults carry the same code, the first in document order is taken.
    const pugi::xml_node fault = query.evaluate_node(*m_document).node();
    if (!fault)
        VELK_RETURN(nullptr);

    auto* description = new CFaultCodeDescription;
    GetRelatedFaults(family, fault, description);
    description->m_description = GetTextField(family, "description", fault);
    description->m_action = GetTextField(family, "action", fault);
    VELK_RETURN(description);
}

// The query runs relative to the given fault, so codes of other faults are not found. A code that
// lacks one of its four elements is left out and not counted.
int CFaultCodeParser::GetRelatedFaults(const char* family, const pugi::xml_node& fault,
                                       CFaultCodeDescription* description)
{
    pugi::xpath_variable_set variables;
    variables.set("family", family);
    const pugi::xpath_query query("relatedfault[type=$family]/code", &variables);
    int added = 0;
    for (const pugi::xpath_node& code : query.evaluate_node_set(fault))
    {
        const CString text = GetCodeString(code.node());
        if (!text.IsEmpty())
        {
            description->m_relatedFaults.Add(text);
            ++added;
        }
    }
    return added;
}

// The element name becomes part of the query text, unlike the family, so it must be a fixed name
// from the code, as both callers pass. Several fields for the same family are joined in document
// order.
CString CFaultCodeParser::GetTextField(const char* family, const char* elementName,
                                       const pugi::xml_node& fault)
{
    pugi::xpath_variable_set variables;
    variables.set("family", family);
    const std::string path = std::string(elementName) + "[type=$family]";
    const pugi::xpath_query query(path.c_str(), &variables);
    CString text;
    for (const pugi::xpath_node& field : query.evaluate_node_set(fault))
        text += GetTextItem(field.node(), 0);
    return text;
}

// Only p and list elements count; text lying directly in the node is dropped. Level 0 is plain
// text, and each list inside raises the level by one. The recursion goes no deeper than the
// nesting Init accepts.
CString CFaultCodeParser::GetTextItem(const pugi::xml_node& node, int level)
{
    CString text;
    for (const pugi::xml_node& child : node.children())
    {
        if (child.type() != pugi::node_element)
            continue;
        const std::string name = child.name();
        if (name == "list")
            text += GetListText(child, level + 1);
        else if (name == "p")
            text += GetTabs(level) + NodeText(child) + "\r\n";
    }
    return text;
}

// The level is passed on unchanged, since GetTextItem has already raised it for this list.
CString CFaultCodeParser::GetListText(const pugi::xml_node& node, int level)
{
    CString text;
    for (const pugi::xml_node& item : node.children("li"))
        text += GetTextItem(item, level);
    return text;
}

// Level 0 gives nothing, level 1 gives "  - ", and level 2 puts four more spaces before that mark.
CString CFaultCodeParser::GetTabs(int level)
{
    CString tabs;
    if (level <= 0)
        return tabs;
    for (int i = 0; i < level - 1; ++i)
        tabs += "    ";
    tabs += "  - ";
    return tabs;
}

// The fault-code descriptions: for one fault code and one cabinet family, the description of the
// fault, the action to take and the related fault codes, read from the description XML file.
#pragma once

#include "common/export.h"
#include "general/conv_tables.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

#include <memory>

namespace pugi
{
class xml_document;
class xml_node;
} // namespace pugi

class VELK_COMMON_API CFaultCodeDescription
{
public:
    CFaultCodeDescription() = default;
    virtual ~CFaultCodeDescription() = default;

    CString m_description;
    CString m_action;
    CArray<CString> m_relatedFaults; // one code string each, as SO TRXC I1A:5
};

class VELK_COMMON_API CFaultCodeParser
{
public:
    CFaultCodeParser();
    virtual ~CFaultCodeParser();
    CFaultCodeParser(const CFaultCodeParser&) = delete;
    CFaultCodeParser& operator=(const CFaultCodeParser&) = delete;

    // Loads the description file: 1 on success, 0 on failure (then nothing is loaded).
    int Init(const char* path);
    // The description of a code string such as "SO TRXC I1A:5" for a cabinet type; null when the file
    // has none, the cabinet's family is not known, or nothing is loaded. The caller deletes it.
    CFaultCodeDescription* GetDescription(const char* key, const char* label, const char* codeString,
                                          CabinetType cabinet);

private:
    static CString GetCabinetType(CabinetType cabinet);
    static int GetCodeParts(CString codeString, CString& category, CString& function, CString& map,
                            CString& id);
    static CString GetCodeString(const pugi::xml_node& code);
    int GetRelatedFaults(const char* family, const pugi::xml_node& fault, CFaultCodeDescription* description);
    CString GetTextField(const char* family, const char* elementName, const pugi::xml_node& fault);
    CString GetTextItem(const pugi::xml_node& node, int level);
    CString GetListText(const pugi::xml_node& node, int level);
    static CString GetTabs(int level);

    std::unique_ptr<pugi::xml_document> m_document;
    int m_loaded = 0;
};

// The hardware variants of the main unit. The product numbers of each variant come from the data file
// beside the program, or are set by whoever knows them; a main unit whose product number cannot be
// read is taken for the older variants.
#include "dxu.h"

#include "velk/objects/object_call.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace
{

constexpr const char* kVariantsFile = "dxu_variants.txt";
constexpr const char* kVariantNames[CDXU_Obj::kVariantCount] = {"zaq_zyq", "zeq", "ziq", "zuq", "zoq"};

bool g_numbersGiven = false;

CStringArray& VariantNumbers(CDXU_Obj::Variant variant)
{
    static CStringArray numbers[CDXU_Obj::kVariantCount];
    return numbers[variant];
}

} // namespace

void CDXU_Obj::SetVariantProductNumbers(Variant variant, const CStringArray& numbers)
{
    g_numbersGiven = true;
    VariantNumbers(variant).Copy(numbers);
}

bool CDXU_Obj::LoadVariantProductNumbers(const char* path)
{
    CStringArray numbers[kVariantCount];
    std::ifstream file(path);
    if (!file)
        return false;
    for (std::string line; std::getline(file, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        for (int v = 0; v < kVariantCount; ++v)
            if (line.compare(0, tab, kVariantNames[v]) == 0 && tab + 1 < line.size())
                numbers[v].Add(CString(line.substr(tab + 1).c_str()));
    }
    for (int v = 0; v < kVariantCount; ++v)
        SetVariantProductNumbers(Variant(v), numbers[v]);
    return true;
}

bool CDXU_Obj::IsVariant(Variant variant)
{
    VELK_TRACE_FUNCTION("CDXU_Obj::IsVariant()");
    const bool onError = variant == kZaqZyq;
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN(onError);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(onError);
    CString productNo, revision, serialNo, freeText, name;
    const ServiceResult result = m_pApp->GetHW_Info(m_funcIdList[0].funcType, m_funcIdList[0].instance,
                                                    productNo, revision, serialNo, freeText, name);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(onError);
    if (result != srOK)
        VELK_RETURN(false);
    if (!g_numbersGiven)
    {
        // The shipped file, read once beside the program; without it no unit is a variant.
        char program[4096] = {};
        const DWORD length = GetModuleFileName(nullptr, program, sizeof program);
        std::string folder(program, std::min<DWORD>(length, sizeof program - 1));
        folder = folder.substr(0, folder.find_last_of('/') + 1);
        g_numbersGiven = true;
        if (!LoadVariantProductNumbers((folder + kVariantsFile).c_str()))
            WriteLog(1, VELK_SOURCE_FILE, __LINE__,
                     CString("The main unit variants file cannot be read: ") +
                         (folder + kVariantsFile).c_str());
    }
    const CStringArray& numbers = VariantNumbers(variant);
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i)
        if (numbers[i] == productNo)
            VELK_RETURN(true);
    VELK_RETURN(false);
}

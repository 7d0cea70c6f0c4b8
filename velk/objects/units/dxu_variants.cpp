// The hardware variants of the main unit. The product numbers of each variant are set by whoever
// knows them; a main unit whose product number cannot be read is taken for the older variants.
#include "dxu.h"

#include "velk/objects/object_call.h"

namespace
{

CStringArray& VariantNumbers(CDXU_Obj::Variant variant)
{
    static CStringArray numbers[CDXU_Obj::kVariantCount];
    return numbers[variant];
}

} // namespace

void CDXU_Obj::SetVariantProductNumbers(Variant variant, const CStringArray& numbers)
{
    VariantNumbers(variant).Copy(numbers);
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
    const CStringArray& numbers = VariantNumbers(variant);
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i)
        if (numbers[i] == productNo)
            VELK_RETURN(true);
    VELK_RETURN(false);
}

// Run-time class information, as the class library gives it: a class declares itself with
// DECLARE_DYNAMIC (or DECLARE_DYNCREATE when it can be made by its class record alone, as the frames
// make their views) and implements it with IMPLEMENT_DYNAMIC / IMPLEMENT_DYNCREATE in its .cpp;
// IsKindOf(RUNTIME_CLASS(CFrameWnd)) then answers for it and every class derived from it.
#pragma once

namespace velk::ui
{

class CObject;

struct CRuntimeClass
{
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)();

    // Null for a class without DECLARE_DYNCREATE.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const
    {
        for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
            if (c == base)
                return true;
        return false;
    }
};

class CObject
{
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
    bool IsKindOf(const CRuntimeClass* runtimeClass) const
    {
        return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
    }
    static constexpr CRuntimeClass classCObject{"CObject", nullptr, nullptr};
};

} // namespace velk::ui

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static const ::velk::ui::CRuntimeClass class##class_name;                                                \
    const ::velk::ui::CRuntimeClass* GetRuntimeClass() const override;                                       \
    using RuntimeClassOwner = class_name; /* the registries' rows read the name through it */                \
    static const ::velk::ui::CRuntimeClass* ThisRuntimeClass()                                               \
    {                                                                                                        \
        return &class##class_name;                                                                           \
    }

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static ::velk::ui::CObject* CreateObject();

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    const ::velk::ui::CRuntimeClass class_name::class##class_name                                            \
    {                                                                                                        \
#class_name, RUNTIME_CLASS(base_class_name), nullptr                                                 \
    };                                                                                                       \
    const ::velk::ui::CRuntimeClass* class_name::GetRuntimeClass() const                                     \
    {                                                                                                        \
        return &class_name::class##class_name;                                                               \
    }

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    ::velk::ui::CObject* class_name::CreateObject()                                                          \
    {                                                                                                        \
        return new class_name;                                                                               \
    }                                                                                                        \
    const ::velk::ui::CRuntimeClass class_name::class##class_name                                            \
    {                                                                                                        \
#class_name, RUNTIME_CLASS(base_class_name), &class_name::CreateObject                               \
    };                                                                                                       \
    const ::velk::ui::CRuntimeClass* class_name::GetRuntimeClass() const                                     \
    {                                                                                                        \
        return &class_name::class##class_name;                                                               \
    }

// What other modules and tools find in general's symbol table.
#include "general/internal/basic_config_names.h"
#include "general/error_handler.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace
{

// The library that holds a function of general, opened again by its own path.
void* OpenGeneral()
{
    Dl_info info{};
    // Looks up which loaded file contains the function's address.
    if (dladdr(reinterpret_cast<void*>(&ErrorHandlerCreate), &info) == 0 || info.dli_fname == nullptr)
        return nullptr;
    // Gives up when the function is not in the shared library, for instance when it was linked
    // into the test program itself.
    if (std::string(info.dli_fname).find("libgeneral") == std::string::npos)
        return nullptr;
    // RTLD_NOLOAD returns the copy already in memory and never loads a second one, whose addresses
    // would differ. The handle still counts as a reference, so the tests close it.
    return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
}

} // namespace

TEST(GeneralExports, ErrorHandlerOperationsHavePlainNames)
{
    void* general = OpenGeneral();
    ASSERT_NE(general, nullptr);
// Takes the text and the address from one identifier, so the two cannot drift apart.
#define VELK_PLAIN(name)                                                                                     \
    {                                                                                                        \
#name, reinterpret_cast < void*>(&name)                                                              \
    }
    const struct
    {
        const char* name;
        void* address;
    } names[] = {
        VELK_PLAIN(ErrorHandlerCreate),  VELK_PLAIN(ErrorHandlerDelete),
        VELK_PLAIN(ErrorHandlerExists),  VELK_PLAIN(GetErrorHandlerType),
        VELK_PLAIN(StoreEnter),          VELK_PLAIN(StoreReturn),
        VELK_PLAIN(StoreError),          VELK_PLAIN(IncreaseLevel),
        VELK_PLAIN(DecreaseLevel),       VELK_PLAIN(GetErrorStatus),
        VELK_PLAIN(ClearErrorStatus),    VELK_PLAIN(RaiseError),
        VELK_PLAIN(RaiseInternalError),  VELK_PLAIN(LogError),
        VELK_PLAIN(LogInternalError),    VELK_PLAIN(LogStoredMessages),
        VELK_PLAIN(LogErrorWithOnlyMsg), VELK_PLAIN(LogResultAndReason),
        VELK_PLAIN(EnableVelkTraces),    VELK_PLAIN(IsVelkTracesEnabled),
        VELK_PLAIN(EnableTraces),        VELK_PLAIN(TracesEnabled),
        VELK_PLAIN(BuildString),
    };
#undef VELK_PLAIN
    // Each plain name is the very function that C++ callers reach.
    for (const auto& n : names)
        EXPECT_EQ(dlsym(general, n.name), n.address) << n.name;
    dlclose(general);
}

TEST(GeneralExports, BasicConfigFillerIsInitBasicConfigTable)
{
    void* general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    // This function keeps its C++ name: 20 is the length of the identifier and the final v means
    // no parameters. Renaming it or adding a parameter changes the symbol and breaks the lookup.
    EXPECT_EQ(dlsym(general, "_Z20InitBasicConfigTablev"), reinterpret_cast<void*>(&InitBasicConfigTable));
    dlclose(general);
}

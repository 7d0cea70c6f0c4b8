// The tables of general are filled once per process, as the main program does at start-up; every test
// of general_tests runs with them filled. Tests that need an empty table make one of their own.
#include "general/conv_tables.h"

#include <gtest/gtest.h>

namespace
{

class InitGeneralEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { InitGeneral(); }
};

::testing::Environment* const g_initGeneral = ::testing::AddGlobalTestEnvironment(new InitGeneralEnvironment);

} // namespace

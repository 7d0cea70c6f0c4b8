// Binding a class's InitOperations to its rows by name: both tables keep their rows and order, the
// bound function runs where its row stands (once at the manager's start, or at every update), a
// "Class::Function" row binds alone, a stand-in gives way, and a name no row has is refused.
#include "operation_fixture.h"

#include "velk/operation/registrations.h"
#include "velk/operation/display/object_display_operations.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace
{

using operation_test::OperationTest;

std::vector<std::string> g_calls;

void ConstructionInit(int)
{
    g_calls.emplace_back("construction");
}
void UpdateInit(int)
{
    g_calls.emplace_back("update");
}
void FunctionRowInit(int)
{
    g_calls.emplace_back("function row");
}

// Each table's rows as "name=bound function" (the function as a number: unbound 0).
std::vector<std::string> Rows(std::span<const operation::Registrant> table)
{
    std::vector<std::string> rows;
    for (const operation::Registrant& row : table)
        rows.push_back(std::string(row.className) + "=" +
                       std::to_string(reinterpret_cast<std::uintptr_t>(row.init)));
    return rows;
}

// The update row that the library fills with an operation of its own.
constexpr void (*kTnomInit)(int) = &CDisplayTNOM_Operation::InitOperations;

const operation::Registrant* Row(std::span<const operation::Registrant> table, const char* name)
{
    for (const operation::Registrant& row : table)
        if (std::string(row.className) == name)
            return &row;
    return nullptr;
}

class BindRegistrantTest : public OperationTest
{
protected:
    void TearDown() override
    {
        // The rows as the library has them, whatever a test bound.
        operation::BindRegistrant("CDefineTEI_Dialog", nullptr);
        operation::BindRegistrant("CDisplayTNOM_Operation", kTnomInit);
        operation::BindRegistrant("CMonitorSetupDialog::InitDXU_Operations", nullptr);
        g_calls.clear();
        OperationTest::TearDown();
    }
};

TEST_F(BindRegistrantTest, BindsByRowNameInBothTablesAndRunsWhereTheRowStands)
{
    const auto construction = operation::ConstructionRegistrants();
    const auto update = operation::UpdateRegistrants();
    const std::vector<std::string> constructionBefore = Rows(construction);
    const std::vector<std::string> updateBefore = Rows(update);

    EXPECT_FALSE(operation::BindRegistrant("CNoSuchDialog", &ConstructionInit));
    EXPECT_FALSE(operation::BindRegistrant("CMonitorSetupDialog::InitNothing", &ConstructionInit));
    EXPECT_EQ(Rows(construction), constructionBefore) << "a refused name binds nothing";
    EXPECT_EQ(Rows(update), updateBefore);

    ASSERT_EQ(Row(update, "CDisplayTNOM_Operation")->init, kTnomInit) << "the stand-in";
    EXPECT_TRUE(operation::BindRegistrant("CDefineTEI_Dialog", &ConstructionInit));
    EXPECT_TRUE(operation::BindRegistrant("CDisplayTNOM_Operation", &UpdateInit));
    EXPECT_TRUE(operation::BindRegistrant("CMonitorSetupDialog::InitDXU_Operations", &FunctionRowInit));

    EXPECT_EQ(Row(construction, "CDefineTEI_Dialog")->init, &ConstructionInit);
    EXPECT_EQ(Row(update, "CDisplayTNOM_Operation")->init, &UpdateInit) << "the stand-in replaced";
    EXPECT_EQ(Row(update, "CMonitorSetupDialog::InitDXU_Operations")->init, &FunctionRowInit);
    EXPECT_EQ(Row(construction, "CMonitorSetupDialog")->init, nullptr)
        << "the class's own row is another row";
    EXPECT_EQ(Row(update, "CMonitorSetupDialog::InitTRU_Operations")->init, nullptr);
    // Same rows, same order: only the three bound functions differ.
    std::size_t changed = 0;
    for (const auto& [before, after] :
         {std::pair{constructionBefore, Rows(construction)}, std::pair{updateBefore, Rows(update)}})
    {
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i)
        {
            EXPECT_EQ(before[i].substr(0, before[i].find('=')), after[i].substr(0, after[i].find('=')));
            changed += before[i] != after[i] ? 1 : 0;
        }
    }
    EXPECT_EQ(changed, 3u);

    BuildStation({{0, 0, 'E'}}, 2);
    COperationManager* const manager = MakeManagers();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"construction", "update", "function row"}))
        << "the constructor's rows, then its first update";
    g_calls.clear();
    manager->Update();
    manager->Update();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"update", "function row", "update", "function row"}))
        << "a construction row never again";
}

} // namespace

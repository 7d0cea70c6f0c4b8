#include "view_bar_fixture.h"

#include "platform/ui/list_ctrl.h"
#include "velk/shell/object_list_sort.h"

#include <string>

namespace
{

using namespace velk::ui;
using velk::shell::SortObjectRowsByClick;

class ObjectListSort : public shell_test::ViewBarTest
{
protected:
    void SetUp() override
    {
        shell_test::ViewBarTest::SetUp();
        frame = Start(false);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SORTASCENDING, CRect(0, 0, 300, 200),
                                frame, 1000));
        list.InsertColumn(0, "Name");
        list.InsertColumn(1, "Type");
        list.InsertColumn(2, "Present");
    }
    void TearDown() override
    {
        list.DestroyWindow();
        shell_test::ViewBarTest::TearDown();
    }
    // Rows "name/type/present", inserted by name as the lists do; each row's data is its number.
    void Rows(std::initializer_list<const char*> rows)
    {
        int n = 0;
        for (std::string row : rows)
        {
            const std::size_t a = row.find('/');
            const std::size_t b = row.find('/', a + 1);
            const int at = list.InsertItem(99, row.substr(0, a).c_str());
            list.SetItemText(at, 1, row.substr(a + 1, b - a - 1).c_str());
            list.SetItemText(at, 2, row.substr(b + 1).c_str());
            list.SetItemData(at, static_cast<DWORD_PTR>(++n));
        }
    }
    // The rows as "name/type/present#data" lines.
    std::string Text()
    {
        std::string text;
        for (int i = 0; i < list.GetItemCount(); ++i)
            text += std::string(list.GetItemText(i, 0).GetString()) + "/" +
                    list.GetItemText(i, 1).GetString() + "/" + list.GetItemText(i, 2).GetString() + "#" +
                    std::to_string(list.GetItemData(i)) + "\n";
        return text;
    }
    CMainFrame* frame = nullptr;
    CListCtrl list;
};

TEST_F(ObjectListSort, TheFirstClickSortsDescendingAndTheNextAscending)
{
    Rows({"TRU 1/RU/Yes", "dxu 0/RU/No", "CDU 2/Passive/Yes", "ANTENNA 3/Misc/No"});
    bool ascending = true;
    SortObjectRowsByClick(list, 0, ascending);
    EXPECT_FALSE(ascending);
    EXPECT_EQ(Text(), "TRU 1/RU/Yes#1\ndxu 0/RU/No#2\nCDU 2/Passive/Yes#3\nANTENNA 3/Misc/No#4\n");
    SortObjectRowsByClick(list, 0, ascending);
    EXPECT_EQ(Text(), "ANTENNA 3/Misc/No#4\nCDU 2/Passive/Yes#3\ndxu 0/RU/No#2\nTRU 1/RU/Yes#1\n");

    // Another column: its texts, ties by name, the state moving with its row.
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    bool typeAscending = false;
    SortObjectRowsByClick(list, 1, typeAscending);
    EXPECT_EQ(Text(), "ANTENNA 3/Misc/No#4\nCDU 2/Passive/Yes#3\ndxu 0/RU/No#2\nTRU 1/RU/Yes#1\n");
    SortObjectRowsByClick(list, 1, typeAscending);
    EXPECT_EQ(Text(), "TRU 1/RU/Yes#1\ndxu 0/RU/No#2\nCDU 2/Passive/Yes#3\nANTENNA 3/Misc/No#4\n");
    EXPECT_EQ(list.GetItemState(3, LVIS_SELECTED), LVIS_SELECTED);
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), 0u);
}

TEST_F(ObjectListSort, EmptyTextsComeFirstAndOnly49CharactersCount)
{
    const std::string prefix(49, 'x');
    const std::string longB = prefix + "b/RU/";
    const std::string longA = prefix + "a/RU/";
    Rows({longB.c_str(), "beta/RU/", longA.c_str(), "alpha//Yes"});
    // Names alike in their first 49 characters compare equal.
    int first = -1;
    int second = -1;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (list.GetItemText(i, 0).Left(49) == prefix.c_str())
            (first < 0 ? first : second) = i;
    ASSERT_GE(second, 0);
    EXPECT_EQ(velk::shell::CompareObjectRows(list, first, second, 0), 0);

    // By Present, ascending: the empty texts first (by name), "Yes" last.
    bool ascending = false;
    SortObjectRowsByClick(list, 2, ascending);
    ASSERT_TRUE(ascending);
    EXPECT_EQ(list.GetItemText(0, 0), "beta");
    EXPECT_EQ(list.GetItemText(1, 0).Left(49), prefix.c_str());
    EXPECT_EQ(list.GetItemText(2, 0).Left(49), prefix.c_str());
    EXPECT_EQ(list.GetItemText(3, 0), "alpha");
    // By Type, ascending: the empty type first.
    ascending = false;
    SortObjectRowsByClick(list, 1, ascending);
    EXPECT_EQ(list.GetItemText(0, 0), "alpha");
}

} // namespace

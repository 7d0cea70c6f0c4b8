// Feeds text IDB input to the reader: the struct-revision search, the file head and a block of
// elements that file every field kind, a counted list, a record of variable length and a test
// information. What reads is saved as text again, bound as an image and compared with itself.
#include "kolm/dbh/dbh_framing_obj.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/file_com.h"
#include "kolm/dbh/storage.h"
#include "general/error_handler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{

const DBH_FieldDef g_allFields[] = {
    {dbh_Value, 3, 1, "V1"},
    {dbh_Value, 4, 2, "V2"},
    {dbh_Value, 6, 4, "V4"},
    {dbh_SignedValue, 10, 3, "S3"},
    {dbh_Ascii, 13, 7, "A7"},
    {dbh_Ascii, 20, 40, "A40"},
    {dbh_Date, 60, 3, "Date"},
    {dbh_Time, 63, 2, "Time"},
    {dbh_ParameterId, 65, 4, "Par Id"},
    {dbh_RU_ItemId, 69, 2, "Item Id"},
    {dbh_Parameter, 71, 2, "P2"},
    {dbh_Parameter, 73, 20, "P20", oms_kolm_struct_rev_7_0},
};
const DBH_SizeGate g_allGates[] = {{oms_kolm_struct_rev_7_0, 93}};
const DBH_ElementDef g_allDef = {"Fuzz All Kinds", 73, g_allFields, g_allGates};

class CFuzz_All : public CDBH_Record_Element
{
public:
    using CDBH_Record_Element::CDBH_Record_Element;
    const DBH_ElementDef& Def() const override { return g_allDef; }
};

const DBH_FieldDef g_listHead[] = {{dbh_Value, 3, 1, "No of Entries"}};
const DBH_FieldDef g_listEntry[] = {{dbh_Value, 0, 1, "Id"}, {dbh_SignedValue, 1, 3, "Delay"}};
const DBH_ListDef g_list = {3, 1, 4, 4, 3, g_listEntry, "Too many entries.", "noOfEntries <= MAX_NO_ENTRIES"};
const DBH_ElementDef g_listDef = {"Fuzz List", 16, g_listHead};

class CFuzz_List : public CDBH_Record_Element
{
public:
    using CDBH_Record_Element::CDBH_Record_Element;
    const DBH_ElementDef& Def() const override { return g_listDef; }

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type rev) override
    {
        return FileFields(file, g_listHead, 0, mode, rev) && FileList(file, g_list, 0, mode, rev);
    }
};

const DBH_FieldDef g_varEntry[] = {{dbh_Value, 0, 2, "Value"}};
const DBH_ListDef g_varList = {3, 1, 4, 2, 8, g_varEntry, "Too many values.", "noOfValues <= MAX_NO_VALUES"};
const DBH_ElementDef g_varDef = {"Fuzz Variable", 20, g_listHead, {}, 20};

class CFuzz_Variable : public CDBH_Record_Element
{
public:
    using CDBH_Record_Element::CDBH_Record_Element;
    const DBH_ElementDef& Def() const override { return g_varDef; }

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type rev) override
    {
        return FileFields(file, g_listHead, 0, mode, rev) && FileList(file, g_varList, 0, mode, rev);
    }
    DWORD UsedLength(OMS_kolm_struct_rev_type) const override { return 4 + 2 * GetValue(3, 1); }
};

const DBH_ElementDef g_testDef = {"Fuzz Test", 3, {}, {}, 4096};

class CFuzz_Test : public CDBH_Record_Element
{
public:
    using CDBH_Record_Element::CDBH_Record_Element;
    const DBH_ElementDef& Def() const override { return g_testDef; }

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type) override
    {
        BYTE* cursor = m_bound.data + 3;
        if (!FileTestInfo(file, &cursor, m_bound.data + m_bound.length, mode))
            return false;
        m_used = static_cast<DWORD>(cursor - m_bound.data);
        return true;
    }
    DWORD UsedLength(OMS_kolm_struct_rev_type) const override { return m_used; }

private:
    DWORD m_used = 3;
};

class CFuzz_Block : public CDBH_IDB_Element
{
public:
    using CDBH_IDB_Element::CDBH_IDB_Element;

    bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type rev, bool) override
    {
        CDBH_Cursor local = *cursor;
        return AssignChild(&m_length, &local, rev, true) && AssignChild(&m_all, &local, rev, false) &&
               AssignChild(&m_list, &local, rev, false) && AssignChild(&m_var, &local, rev, false) &&
               AssignChild(&m_test, &local, rev, false) && VerifyBodyLength(m_length, local, rev, &m_unknown);
    }
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type rev) override
    {
        if (!FileDB_Start(file, "Fuzz Block", mode) || !CreateChild(&m_length, file, base, mode, rev))
            return false;
        *base = m_length->Bound().data;
        if (!CreateChild(&m_all, file, base, mode, rev) || !CreateChild(&m_list, file, base, mode, rev) ||
            !CreateChild(&m_var, file, base, mode, rev) || !CreateChild(&m_test, file, base, mode, rev))
            return false;
        if (mode == DBH_WRITE_MODE)
            return true;
        return FileVerifyBodyLength(file, StorageGetNextFreePos(*base), m_length->Bound().data, rev, mode);
    }
    bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override
    {
        return CDBH_IDB_Element::CompareElement(*other, diffs, funcType);
    }

    CDBH_Length_Obj* m_length = nullptr;
    CFuzz_All* m_all = nullptr;
    CFuzz_List* m_list = nullptr;
    CFuzz_Variable* m_var = nullptr;
    CFuzz_Test* m_test = nullptr;
    CDBH_UnknownData_Obj* m_unknown = nullptr;
};

std::string g_inputPath;

void RemoveInput()
{
    unlink(g_inputPath.c_str());
}

// The reader takes a file, so each input is written to one file of this process, removed at exit.
const std::string& InputPath()
{
    if (g_inputPath.empty())
    {
        char pattern[] = "/tmp/fuzz_idb_text_XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd >= 0)
            close(fd);
        g_inputPath = pattern;
        atexit(RemoveInput);
    }
    return g_inputPath;
}

void RunOne(const std::string& path)
{
    FilehObj* file = nullptr;
    if (PrepareFileRead(&file, path.c_str()) != oms_kolm_result_ok)
        return;
    OMS_kolm_struct_rev_type rev = FileGetKolm_DB_StructRev(file);
    ExitFile(&file);
    if (rev == oms_kolm_struct_rev_unknown)
        rev = oms_kolm_struct_rev_55_0;

    if (PrepareFileRead(&file, path.c_str()) != oms_kolm_result_ok)
        return;
    CDBH_IDB_Obj idb;
    CFuzz_Block block(&idb);
    BYTE* base = nullptr;
    const bool read = FileIDB_FileHead(file, DBH_READ_MODE) && block.Open(file, &base, rev);
    if (read)
        IsEmptyFile(file);
    ExitFile(&file);
    if (!read || base == nullptr)
        return;

    if (PrepareFileWrite(&file, "/dev/null") == oms_kolm_result_ok)
    {
        FileIDB_FileHead(file, DBH_WRITE_MODE);
        block.Save(file, &base, rev);
        ExitFile(&file);
    }
    CFuzz_Block bound(&idb);
    CDBH_Cursor cursor{base, StorageGetNextFreePos(base)};
    if (bound.Assign(&cursor, rev, false))
    {
        DBH_DiffList diffs;
        block.CompareElement(&bound, diffs, static_cast<FuncType>(6));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Handler type 2: a raised error (a programming fault reached by input) ends the run at once.
    // VELK_FUZZ_ERROR_FILE names an error file to look into when a seed does not read as expected.
    static const bool created = []
    {
        const char* errorFile = getenv("VELK_FUZZ_ERROR_FILE");
        ErrorHandlerCreate(2, errorFile != nullptr ? errorFile : "/dev/null");
        EnableVelkTraces(errorFile != nullptr ? 1 : 0);
        return true;
    }();
    (void)created;
    const std::string& path = InputPath();
    FILE* out = fopen(path.c_str(), "wb");
    if (out == nullptr)
        return 0;
    fwrite(data, 1, size, out);
    fclose(out);
    DBH_ResetModuleState();
    RunOne(path);
    DBH_ResetModuleState();
    return 0;
}

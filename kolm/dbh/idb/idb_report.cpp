// The site-specific data report: what in an IDB belongs to one site, as text for the technician, in a
// fixed order of sections, each gated by the struct revision, the station family and, for the
// "Define" dialogs, whether the main program offers that operation. The report only reads the IDB;
// every value comes from the accessors. A failed read ends it with 12 and what was written stays.
#include "general/conv_tables.h"
#include "general/general.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_internal.h"

#include <ostream>

namespace
{

// Handed to the progress callback as the text of every step, so the steps differ in their
// percentage alone.
const CString g_saveSiteSpecificDataText = velk::constants::kSavingSiteSpecificData;

// The "Define" operations that gate sections.
const char kDefineTF_Compensation[] = "Define T&F Compensation...";
// This and the other kDefine texts are compared whole, dots included. A spelling that differs from
// the one in the caller's list silently drops the section.
const char kDefineNodeParameters[] = "Node Parameters...";
const char kDefineCPRI[] = "CPRI...";
const char kDefineGPS[] = "Define GPS Parameters...";
const char kDefineHoldover[] = "Define TF Holdover Mode...";
const char kDefineIdentity[] = "Define Kolm Identity...";

// Looks for the exact text in the caller's list. The result is a plain yes or no, so an operation
// that is not offered skips its section without an error.
bool Offered(const CList<CString, CString>& operations, const char* text)
{
    return operations.Find(CString(text)) != nullptr;
}

} // namespace

// Adds the sizes of two lists, the expected and the prepared units of one type. A failed read
// gives -1, which a caller must sort out before using the number, since 0 is a valid count.
int CDBH_IDB_Obj::ExpectedAndPreparedCount(FuncType unit)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ExpectedAndPreparedCount()");
    DBH_FuncIdList list;
    GetExpectedFuncs(unit, list);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(-1);
    // The first size has to be taken here, because the same list is handed to the next getter.
    int count = int(list.GetSize());
    GetPreparedFuncs(unit, list);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(-1);
    VELK_RETURN(count + int(list.GetSize()));
}

// Tells whether some expected cabinet has another type than the given one. The question is put for
// ctHami and ctHeko; other types get false without a read. Example: with ctHami and cabinets of
// types ctHami, ctHami and ctHeko the answer is true.
bool CDBH_IDB_Obj::MixedCabinets(CabinetType cabinetType)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::MixedCabinets()");
    if (cabinetType != ctHami && cabinetType != ctHeko)
        VELK_RETURN(false);
    DBH_FuncIdList cabinets;
    GetExpectedFuncs(ftCABINET, cabinets);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    bool mixed = false;
    // The loop goes on after the first difference, so a failed read of a later cabinet still ends
    // the call with the failure and false.
    for (INT_PTR i = 0; i < cabinets.GetSize(); ++i)
    {
        const CabinetType type = GetCabinetType(cabinets[i].instance);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        mixed = mixed || type != cabinetType;
    }
    VELK_RETURN(mixed);
}

// Chooses the family that gates the sections. Below revision 3.0 the answer is kfOlderSeries
// whatever the cabinet type. A failed read gives the same value, so the value alone does not show
// a failure; SaveSiteSpecificData tests the status right after the call.
Kolm_Family CDBH_IDB_Obj::ReportFamily(CabinetType cabinetType)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ReportFamily()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(kfOlderSeries);
    VELK_RETURN(rev < oms_kolm_struct_rev_3_0 ? kfOlderSeries : GetKolm_Family(cabinetType));
}

// Runs the section writers one after the other on the same stream. A first block reads what the
// gates need (revision, cabinet type, family, unit counts) into a DBH_ReportContext, which some
// writers take along. After each writer the failure status is tested, so a new section needs its
// own DBH_REPORT_STEP. A cancel and a failed read both return oms_kolm_result_not_ok.
OMS_kolm_result_type CDBH_IDB_Obj::SaveSiteSpecificData(std::ostream& out,
                                                        const CList<CString, CString>& defineOperations,
                                                        const CArray<CString, CString>& extraTexts,
                                                        CUIntArray& alnaSystemTypes,
                                                        const Kolm_ProgressCallback& progress,
                                                        int includePowerData, int includeBatteryTest)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveSiteSpecificData()");
    // The lambda below captures this by reference, so it reports the value that the progress macro
    // has just set.
    int percent = 0;
    // A cancel is an ordinary outcome: logged, not raised, and no catch-all.
    auto cancelled = [&](int line)
    {
        // Without a callback the report cannot be cancelled. With one, a return of 0 means cancel
        // and any other value means go on.
        if (!progress || progress(g_saveSiteSpecificDataText, percent) == 0)
            return false;
        DBH_LogCancel(line);
        return true;
    };
// These are macros because they must return from the method itself; a return inside a lambda would
// leave just the lambda. The do/while form makes each use a single statement, also after an if
// without braces.
#define DBH_REPORT_STEP()                                                                                    \
    do                                                                                                       \
    {                                                                                                        \
        if (VELK_FAILED())                                                                                   \
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);                                                      \
    } while (0)
// The new percentage is stored before the callback runs, and __LINE__ expands at the place of use,
// so the cancel log tells which step was stopped.
#define DBH_REPORT_PROGRESS(value)                                                                           \
    do                                                                                                       \
    {                                                                                                        \
        percent = (value);                                                                                   \
        if (cancelled(__LINE__))                                                                             \
            VELK_RETURN(oms_kolm_result_not_ok);                                                             \
    } while (0)

    // A scratch read: an IDB that cannot be read ends the report before anything is written. A raised
    // gate's status is gone once the getter's frame has closed (that exit tells the application to
    // quit), so the state itself says whether the IDB could be read.
    OMS_kolm_transmission_interf_conf_type scratch;
    GetTransmissionInterfConf(&scratch);
    // Two kinds of state pass: idle, and the range from read_Kolm to read_finished with both ends
    // included. The test relies on the order of the IDB_State values.
    const IDB_State state = GetIDB_State();
    if (state != idle && (state < read_Kolm || state > read_finished))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    DBH_REPORT_STEP();

    DBH_ReportContext report{};
    report.voltageListCount = -1;
    // One list serves both counts, so each size is copied into the report before the list is
    // filled again.
    DBH_FuncIdList units;
    GetExpectedFuncs(ftCABINET, units);
    DBH_REPORT_STEP();
    report.cabinetCount = int(units.GetSize());
    GetExpectedFuncs(ftCABINET_SUB, units);
    DBH_REPORT_STEP();
    report.cabinetSubCount = int(units.GetSize());

    // Up to here nothing has gone to the stream. A failure from now on leaves the lines already
    // written in place.
    out << "Site Specific Data" << std::endl;
    out << "--------------------------------------" << std::endl;

    report.rev = GetStructRev();
    DBH_REPORT_STEP();
    const OMS_kolm_struct_rev_type rev = report.rev;
    SaveTransmissionInterface(out);
    DBH_REPORT_STEP();
    DBH_REPORT_PROGRESS(10);

    // The order matters: the family is worked out from the main cabinet's type, and the gates
    // below use both.
    report.cabinetType = GetCabinetType(kMainCabinet);
    DBH_REPORT_STEP();
    report.family = ReportFamily(report.cabinetType);
    DBH_REPORT_STEP();

    if (rev >= oms_kolm_struct_rev_23_0 && report.cabinetType != ctHodu)
    {
        Qorv_EquipmentType qorv = Qorv_EquipmentType(0);
        GetQorv_Equipment(qorv);
        DBH_REPORT_STEP();
        out << "Qorv Equipment:" << std::endl;
        out << g_qorvEquipment_ConvTableObj.ID_ToText(qorv, CT_PLAIN_LOOKUP) << std::endl << std::endl;
    }
    // One operation gates two sections with different first revisions. With revision 12.0, for
    // example, the compensation is written and the ESB delay list is left out.
    if (Offered(defineOperations, kDefineTF_Compensation))
    {
        if (rev >= oms_kolm_struct_rev_7_0)
        {
            SaveTF_Compensation(report, out);
            DBH_REPORT_STEP();
        }
        if (rev >= oms_kolm_struct_rev_19_0)
        {
            SaveESB_DelayList(out);
            DBH_REPORT_STEP();
        }
    }

    DBH_SaveExternalAlarms(out);
    DBH_REPORT_STEP();
    DBH_REPORT_PROGRESS(20);
    // Below revision 4.0 both sections and their progress steps are skipped, so the percentage
    // stays at 20 instead of reaching 40.
    if (rev >= oms_kolm_struct_rev_4_0)
    {
        DBH_SaveARAE_Faults(out);
        DBH_REPORT_STEP();
        DBH_REPORT_PROGRESS(30);
        DBH_SaveTNOM_Information(out);
        DBH_REPORT_STEP();
        DBH_REPORT_PROGRESS(40);
    }

    if (rev >= oms_kolm_struct_rev_9_0)
    {
        // The index runs over the expected CABINET_SUB units from 0. A unit without a name gets no
        // lines, and the heading is repeated for each one that has a name.
        for (int i = 0; i < report.cabinetSubCount; ++i)
        {
            CString name;
            GetClimateName(name, i);
            DBH_REPORT_STEP();
            if (!name.IsEmpty())
            {
                out << "Climate Name:" << std::endl;
                out << "  CABINET_SUB " << i << ": " << name << std::endl;
            }
        }
        out << std::endl;
        // Raises the percentage without a call to the callback; the sum shows at the next progress
        // step, after the RU information.
        percent += 10;
    }

    // The newer family has its own power section from revision 26.0; the rest get the system
    // voltage list, which adds 10 when it returns true without a failure. Example for an older
    // family site at revision 12.0: 40, then 50 after the climate names, 60 after the list, and 70
    // reported after the RU information.
    if (rev >= oms_kolm_struct_rev_11_0 && includePowerData != 0)
    {
        if (rev >= oms_kolm_struct_rev_26_0 && report.family == kfNewerSeries)
            SaveNewerFamilyPower(report, out);
        else if (SaveSystemVoltageList(report, out) && !VELK_FAILED())
            percent += 10;
        DBH_REPORT_STEP();
    }
    if (Offered(defineOperations, kDefineNodeParameters))
    {
        SaveNodeParameters(report, out);
        DBH_REPORT_STEP();
    }
    if (Offered(defineOperations, kDefineCPRI))
    {
        SaveCPRI_Characteristics(extraTexts, out);
        DBH_REPORT_STEP();
    }
    // The older family needs the caller's flag for its battery section. The newer family's battery
    // section below depends on the revision alone.
    if (report.family == kfOlderSeries && rev >= oms_kolm_struct_rev_12_0 && includeBatteryTest != 0)
    {
        SaveBatteryBackupTimeTest(report, out);
        DBH_REPORT_STEP();
    }
    if (report.family == kfNewerSeries && rev >= oms_kolm_struct_rev_33_0)
    {
        SaveBatteryTestParameters(out);
        DBH_REPORT_STEP();
    }
    if (rev >= oms_kolm_struct_rev_13_0 && Offered(defineOperations, kDefineGPS))
    {
        SaveGPS_Data(report, out);
        DBH_REPORT_STEP();
    }
    if (rev >= oms_kolm_struct_rev_14_0 && Offered(defineOperations, kDefineHoldover))
    {
        SaveTF_HoldoverMode(out);
        DBH_REPORT_STEP();
    }
    if (rev >= oms_kolm_struct_rev_16_0 && Offered(defineOperations, kDefineIdentity))
    {
        SaveKolm_Identity(out);
        DBH_REPORT_STEP();
    }
    if (rev >= oms_kolm_struct_rev_24_0)
    {
        SaveAntennaSupervision(out);
        DBH_REPORT_STEP();
    }
    // This section and the next two need both the newer family and their own first revision, so a
    // site at revision 48.0 gets ALD and MCBS data but no NGS configuration.
    if (report.family == kfNewerSeries && rev >= oms_kolm_struct_rev_39_0)
    {
        SaveALD_Data(out);
        DBH_REPORT_STEP();
    }
    if (report.family == kfNewerSeries && rev >= oms_kolm_struct_rev_48_0)
    {
        SaveMCBS_Configuration(out);
        DBH_REPORT_STEP();
    }
    if (report.family == kfNewerSeries && rev >= oms_kolm_struct_rev_54_0)
    {
        SaveNGS_Configuration(out);
        DBH_REPORT_STEP();
    }

    // Written for every revision and family, as is the passive RU information further down.
    SaveRU_Info(out);
    DBH_REPORT_STEP();
    DBH_REPORT_PROGRESS(percent + 10);
    if (report.family == kfNewerSeries)
    {
        SaveRU_Position(out);
        DBH_REPORT_STEP();
        DBH_REPORT_PROGRESS(percent + 10);
    }
    DBH_SavePassiveRU_HW_Information(alnaSystemTypes, out);
    DBH_REPORT_STEP();
    {
        // The last call reports one step more without keeping it.
        const int kept = percent;
        // All sections are written by now, yet a cancel at this call still makes the result
        // oms_kolm_result_not_ok.
        DBH_REPORT_PROGRESS((kept + 10) % 256);
        percent = kept;
    }
#undef DBH_REPORT_PROGRESS
#undef DBH_REPORT_STEP
    VELK_RETURN(oms_kolm_result_ok);
}

// The transmission interface and TNOM sections of the site-specific data report. Which lines a
// transmission line gets follows its interface type: E1 (0) and the second internal type (3) have
// spare bits, CRC-4 and receiver sensitivities, E1 and T1 (1) the synchronisation sources and the
// network topology, T1 its line build-outs and FDL use; the first internal type (2) names itself only.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <ostream>

namespace
{

// "PX0001" of the main unit: its first byte says that the station runs over IP.
const BYTE kIpEnabledParameter[4] = {'P', 'X', 0x00, 0x01};

} // namespace

// The revision, the interface data and the cabinet type are all read before the first line goes
// out, so a failure in one of them leaves the report untouched. The later reads come between
// output lines, and a failure there ends the section part-way.
void CDBH_IDB_Obj::SaveTransmissionInterface(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveTransmissionInterface()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    OMS_kolm_transmission_interf_conf_type conf;
    GetTransmissionInterfConf(&conf);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const CabinetType cabinetType = GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();

    out << "TEI                     : " << unsigned(conf.tei) << std::endl;
    out << "Transmission Interface  : "
        << g_transmissionInterfTypeConvTableObj.ID_ToText(conf.interfaceType, CT_PLAIN_LOOKUP) << std::endl;
    // This cabinet gets the TEI and the interface type only, and the blank line that ends the
    // section is written here because the method returns early.
    if (cabinetType == ctHodu)
    {
        out << std::endl;
        VELK_RETURN();
    }
    const int type = conf.interfaceType;
    // The capability is asked for from revision 10:0 on; below that the && stops first and fourPcm
    // is false. The check that follows catches a failure inside the capability call.
    const bool fourPcm = rev >= oms_kolm_struct_rev_10_0 && IsKolm_4_PCM_Capable();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    PCM_C_D_Parameters pcmCD;
    // Refreshes the shared pcmCD for each block that prints PCM C or D values. It is reset first
    // so that nothing from an earlier read remains. The lambda reports failure as a bool because a
    // return inside it would leave only the lambda, not the method.
    auto readPcmCD = [&]
    {
        pcmCD = PCM_C_D_Parameters();
        GetPCM_C_D_Element(&pcmCD);
        return !VELK_FAILED();
    };

    // The test is by exclusion: types 0 and 1 get these lines, and so would a value above 3.
    if (type != 2 && type != 3)
    {
        out << "Available Synch. Source : ";
        if (conf.pcmA == 1)
            out << "PCM A  ";
        if (conf.pcmB == 1)
            out << "PCM B ";
        if (fourPcm)
        {
            // The C and D sources are kept apart from the interface data, so they need this extra
            // read. PCM A and B are already on the line if it fails.
            if (!readPcmCD())
                DBH_FAILURE_RETURN();
            if (pcmCD.pcmC != 0)
                out << "PCM C  ";
            if (pcmCD.pcmD != 0)
                out << "PCM D";
        }
        // The line is ended here whether or not a source was printed, so a station without one
        // shows the label alone.
        out << std::endl;
        if (rev >= oms_kolm_struct_rev_2_1)
            out << "Network Topology        : "
                << g_networkTopologyTypeConvTableObj.ID_ToText(conf.networkTopology, CT_PLAIN_LOOKUP)
                << std::endl;
    }
    // Types 0 and 3 are handled in two blocks, this one and the receiver sensitivities further
    // down. The second depends on the revision as well, while these lines are printed at every
    // revision.
    if (type == 0 || type == 3)
    {
        out << "Sparebits               : ";
        for (char bit : conf.spareBits)
            out << bit;
        out << std::endl;
        out << "CRC-4                   : " << g_CRC_4_TypeConvTableObj.ID_ToText(conf.crc4, CT_PLAIN_LOOKUP)
            << std::endl;
    }
    if (type == 1)
    {
        // The line build-outs share the revision limit of the network topology. C and D are nested
        // here but need fourPcm too, so in effect they start at revision 10:0.
        if (rev >= oms_kolm_struct_rev_2_1)
        {
            out << "LBO-A                   : "
                << g_LBO_T1_TypeConvTableObj.ID_ToText(conf.lboA, CT_PLAIN_LOOKUP) << std::endl;
            out << "LBO-B                   : "
                << g_LBO_T1_TypeConvTableObj.ID_ToText(conf.lboB, CT_PLAIN_LOOKUP) << std::endl;
            if (fourPcm)
            {
                if (!readPcmCD())
                    DBH_FAILURE_RETURN();
                out << "LBO-C                   : "
                    << g_LBO_T1_TypeConvTableObj.ID_ToText(int(pcmCD.lboC), CT_PLAIN_LOOKUP) << std::endl;
                out << "LBO-D                   : "
                    << g_LBO_T1_TypeConvTableObj.ID_ToText(int(pcmCD.lboD), CT_PLAIN_LOOKUP) << std::endl;
            }
        }
        if (rev >= oms_kolm_struct_rev_3_0)
        {
            BYTE fdlUse = 0;
            GetFDL_Use(&fdlUse);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            out << "FDL use:                " << g_fdlUseTypeConvTableObj.ID_ToText(fdlUse, CT_PLAIN_LOOKUP)
                << std::endl;
        }
    }
    // At revision 6:0 an E1 line shows sensitivities A and B; C and D join them from 10:0 on a
    // station that can take four PCM lines. On a T1 line the whole block is skipped.
    if ((type == 0 || type == 3) && rev >= oms_kolm_struct_rev_6_0)
    {
        BYTE aUse = 0;
        BYTE bUse = 0;
        GetReceiver_Sensitivity(&aUse, &bUse);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        CConversionTable& sensitivity = g_Receiver_Sensitivity_TypeConvTableObj;
        out << "Receiver Sensitivity A  : " << sensitivity.ID_ToText(aUse, CT_PLAIN_LOOKUP) << std::endl;
        out << "Receiver Sensitivity B  : " << sensitivity.ID_ToText(bUse, CT_PLAIN_LOOKUP) << std::endl;
        if (fourPcm)
        {
            if (!readPcmCD())
                DBH_FAILURE_RETURN();
            out << "Receiver Sensitivity C  : "
                << sensitivity.ID_ToText(int(pcmCD.rxSensitivityC), CT_PLAIN_LOOKUP) << std::endl;
            out << "Receiver Sensitivity D  : "
                << sensitivity.ID_ToText(int(pcmCD.rxSensitivityD), CT_PLAIN_LOOKUP) << std::endl;
        }
    }
    out << std::endl;
    VELK_RETURN();
}

// Decides first whether the TNOM lines apply to this station, then reads and prints them. When
// they do not apply, the method returns normally and writes nothing, not even a heading.
void CDBH_IDB_Obj::DBH_SaveTNOM_Information(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SaveTNOM_Information()");
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    CByteArray parameter;
    parameter.SetSize(1);
    // Below revision 20:0 neither question is asked and the TNOM lines are printed. At 22:0 only
    // the IP byte decides: 0 prints the lines, 1 leaves them out. From 23:0 a non-zero Qorv
    // equipment value leaves them out as well.
    if (rev >= oms_kolm_struct_rev_20_0)
    {
        GetFD_DataParameter(ftDX, 0, kIpEnabledParameter, parameter);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        // The accessor leaves the buffer empty when the unit has no such parameter: not enabled.
        const BYTE ipEnabled = parameter.GetSize() > 0 ? parameter[0] : 0;
        if (rev >= oms_kolm_struct_rev_23_0)
        {
            Qorv_EquipmentType qorv = Qorv_EquipmentType(0);
            GetQorv_Equipment(qorv);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            if (qorv != 0)
                VELK_RETURN();
        }
        if (ipEnabled != 0)
            VELK_RETURN();
    }
    OMS_kolm_TNOM_element_type tnom;
    GetTNOM_Element(&tnom);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "TNOM Usage: " << g_TNOM_TypeConvTableObj.ID_ToText(tnom.tnomUse, CT_PLAIN_LOOKUP) << std::endl;
    CString line;
    // The width of 2 keeps one- and two-digit numbers aligned: slot 5 is printed with an extra
    // blank before it, slot 12 without.
    line.Format("Time slot : %2d", tnom.tnomTimeslot);
    out << line << std::endl;
    line.Format("Node ID   : %2d  ", tnom.tnomNodeId);
    out << line << std::endl;
    VELK_RETURN();
}

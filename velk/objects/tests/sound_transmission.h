// A test station whose IDB passes the PCM check of the read, the open and the install: the builder
// leaves the transmission records zeroed, which hold unknown values.
#pragma once

#include "objects_fixture.h"

#include <cstring>

namespace objects_test
{

// The transmission parameters of the IDB in memory made sound.
inline void MakeTransmissionSound()
{
    OMS_kolm_transmission_interf_conf_type conf;
    Kolm_GetTransInterf(&conf);
    std::memcpy(conf.spareBits, "11111", 5);
    ASSERT_EQ(Kolm_SetTransInterf(&conf, 1), oms_kolm_result_ok);
    OMS_kolm_Receiver_Sensitivity_element_type sensitivity{1, 1};
    ASSERT_EQ(Kolm_SetReceiver_Sensitivity_Element(&sensitivity, 1), oms_kolm_result_ok);
    PCM_C_D_Parameters cd;
    Kolm_GetPCM_C_D_Element(cd);
    cd.rxSensitivityC = 1;
    cd.rxSensitivityD = 1;
    ASSERT_EQ(Kolm_SetPCM_C_D_Element(cd, 1), oms_kolm_result_ok);
}

// The IDB in memory as a station holds it: its image, the transmission element under the number the
// station reads it by.
inline idb_builder::Bytes StationImageOfTheIdb()
{
    idb_builder::Bytes image(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size());
    const BYTE* transmission = global_IDB->GetCDB()->m_data.kolm_Transm_Interf_Conf->Bound().data;
    EXPECT_TRUE(transmission >= global_IDB->GetImage() &&
                transmission < global_IDB->GetImage() + global_IDB->GetIDB_Size());
    image[static_cast<std::size_t>(transmission - global_IDB->GetImage())] = 31;
    return image;
}

} // namespace objects_test
